/*
 * Runs bash and sqlite3 as child processes and turns their exit code and output into strings a
 * test can compare: empty for success, otherwise the tool's name and its messages.
 */
#include "DatabaseLocaleProva.h"

#include "ServerProva.h"

#include <QProcess>

namespace {

struct Uscita {
    int codice = -1;
    QString testo;
    QString errori;
};

Uscita avvia(const QString& programma, const QStringList& argomenti, const QByteArray& ingresso = {}) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForStarted()) return {-1, {}, programma + " did not start"};
    p.write(ingresso);
    // Signals end of input: sqlite3 reads the SQL of `esegui` from its standard input and would
    // otherwise wait for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

QString DatabaseLocaleProva::crea(const QString& percorso, const QString& sqlAggiuntivo) {
    const Uscita u = avvia("bash", {ServerProva::cartellaSorgenti() + "/tools/nuovo-db-locale.sh", percorso});
    if (u.codice != 0) return "nuovo-db-locale.sh: " + u.errori + u.testo;
    return sqlAggiuntivo.isEmpty() ? QString() : esegui(percorso, sqlAggiuntivo);
}

QString DatabaseLocaleProva::esegui(const QString& percorso, const QString& sql) {
    // With -bail sqlite3 stops at the first statement that fails, so the ones after it do not run.
    const Uscita u = avvia("sqlite3", {"-bail", percorso}, sql.toUtf8());
    return u.codice == 0 ? QString() : "sqlite3: " + u.errori;
}

QString DatabaseLocaleProva::valore(const QString& percorso, const QString& sql) {
    const Uscita u = avvia("sqlite3", {"-bail", percorso, sql});
    // Output "12\n15\n" gives "12"; a query without rows gives an empty string.
    return u.testo.section('\n', 0, 0);
}
