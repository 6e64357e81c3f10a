#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

// The measure the benchmarks compare with: the best of `giri` runs of the mariadb command-line client
// with compression (unless `compresso` is false) and the options `altre` running `sql` as the account
// dblucenta (its output thrown away), in nanoseconds; -1 when the client fails (its message on stderr).
inline qint64 MigliorTempoClienteMariadb(const QString& host, const QString& password, const QString& sql,
                                         int giri, bool compresso = true, const QStringList& altre = {}) {
    qint64 migliore = -1;
    for (int i = 0; i < giri; ++i) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        QStringList argomenti{"--no-defaults", "-h",        host, "-u", "dblucenta",
                              "-p" + password, "dblucenta", "-e", sql};
        if (compresso) argomenti.insert(1, "--compress");
        for (const QString& a : altre)
            argomenti.insert(1, a);
        p.start("mariadb", argomenti);
        p.waitForFinished(-1);
        const qint64 ns = t.nsecsElapsed();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "mariadb client failed: %s\n", p.readAllStandardError().constData());
            return -1;
        }
        if (migliore < 0 || ns < migliore) migliore = ns;
    }
    return migliore;
}
