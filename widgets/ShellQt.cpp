#include "ShellQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// How long the client waits for xdg-open's answer, in milliseconds. xdg-open answers at once when it has
// nothing to open the file or address with (status 3; 2 for a file that is not there) and when the
// desktop's own opener (gio, kde-open, exo-open) has started the program (status 0). Without a desktop it
// runs the program it found in the foreground and answers only when that program ends: still running
// after this wait, it has found one. Only that case keeps the window waiting the whole time.
constexpr int AttesaXdgOpen = 2000;

// The xdg-opens still running after the wait, each until it ends. The list and what it holds are never
// destroyed: the client's end neither ends the program showing a file nor leaves them unreachable.
QList<QProcess*>& lasciati() {
    static auto* elenco = new QList<QProcess*>;
    return *elenco;
}

// True when xdg-open opened `argomento` (a local path or an encoded address) or is still showing it.
bool apriConXdgOpen(const QString& xdgOpen, const QString& argomento) {
    // Owned by the call while it waits, then by `lasciati` while it runs.
    auto* processo = new QProcess;
    processo->setProgram(xdgOpen);
    processo->setArguments({argomento});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    processo->start();
    if (!processo->waitForStarted()) {
        delete processo;
        return false;
    }
    if (processo->waitForFinished(AttesaXdgOpen)) {
        const bool aperto = processo->exitStatus() == QProcess::NormalExit && processo->exitCode() == 0;
        delete processo;
        return aperto;
    }
    lasciati().append(processo);
    QObject::connect(processo, &QProcess::finished, processo, [processo] {
        lasciati().removeOne(processo);
        processo->deleteLater();
    });
    return true;
}
#endif

} // namespace

bool ShellQt::apri(const QString& fileOIndirizzo) {
    // A full path is a local file even when it is not there (xdg-open says so then).
    const bool locale = QFileInfo::exists(fileOIndirizzo) || QDir::isAbsolutePath(fileOIndirizzo);
    const QUrl url = locale ? QUrl::fromLocalFile(fileOIndirizzo) : QUrl::fromUserInput(fileOIndirizzo);
    if (!url.isValid() || url.isEmpty()) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands the address to xdg-open without waiting, and takes its start for an opening.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return apriConXdgOpen(xdgOpen, locale ? QFileInfo(fileOIndirizzo).absoluteFilePath()
                                              : QString::fromUtf8(url.toEncoded()));
#endif
    return QDesktopServices::openUrl(url);
}

bool ShellQt::avvia(const QString& programma, const QStringList& argomenti) {
    QFile f(programma);
    if (f.exists()) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return QProcess::startDetached(programma, argomenti, QFileInfo(programma).absolutePath());
}
