#pragma once

// The time from starting a program to its first painted window on an X display, watched from outside
// the program: every window made on the display gets a DAMAGE object (the X extension that reports
// drawing), and a window counts as painted at the first drawing after which it is shown and no longer
// one flat colour (a window's first drawing may be the server filling its background).
#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

class PrimoDisegno {
public:
    explicit PrimoDisegno(const QByteArray& display);
    ~PrimoDisegno();
    PrimoDisegno(const PrimoDisegno&) = delete;
    PrimoDisegno& operator=(const PrimoDisegno&) = delete;

    bool aperto() const;

    // Starts `p` (program and arguments already set) and waits, at most `limiteMs`, for its first painted
    // window; the nanoseconds from the start, -1 when none came (or the program ended first). When it
    // came, `dipinto` is called with the program's process id and the window's title while it still runs. The
    // program is ended afterwards, and its windows are gone when this returns.
    qint64 misura(QProcess& p, int limiteMs,
                  const std::function<void(qint64 pid, const QString& titolo)>& dipinto);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
