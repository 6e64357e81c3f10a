#include "ShellQt.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool ShellQt::apri(const QString& fileOIndirizzo) {
    const QUrl url = QFileInfo::exists(fileOIndirizzo) ? QUrl::fromLocalFile(fileOIndirizzo)
                                                       : QUrl::fromUserInput(fileOIndirizzo);
    return QDesktopServices::openUrl(url);
}

bool ShellQt::avvia(const QString& programma, const QStringList& argomenti) {
    QFile f(programma);
    if (f.exists()) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return QProcess::startDetached(programma, argomenti, QFileInfo(programma).absolutePath());
}
