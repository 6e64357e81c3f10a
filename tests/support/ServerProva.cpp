/*
 * Drives the tests' MariaDB server from outside: administrator SQL goes through the mariadb
 * command-line client on the server's socket, a restart through tools/mariadb.sh, and a test's own
 * reads through ConnessioneServer. The state folder comes from the environment, and the host and
 * mode are read again from its files at each call, so nothing is kept here between calls.
 * Functions that run SQL or scripts report by text, where empty means success.
 */
#include "ServerProva.h"

#include "Avvio.h"
#include "EsecuzioneServer.h"
#include "ProfiloPrivato.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// A file that cannot be opened gives the same empty string as an empty one; trimming drops the
// line end that would otherwise end up inside addresses and arguments.
QString leggiFile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool avviaClient(QProcess& p, const QByteArray& ingresso) {
    // The client accepts --no-defaults only as its first argument.
    p.start("mariadb", {"--no-defaults", "--socket=" + ServerProva::cartella() + "/sock", "-uroot",
                        "--default-character-set=utf8mb4"});
    if (!p.waitForStarted()) return false;
    p.write(ingresso);
    // The end of input is what makes the client finish; with the channel left open it would wait
    // for more statements after the last one.
    p.closeWriteChannel();
    return true;
}

QString client(const QByteArray& ingresso) {
    QProcess p;
    if (!avviaClient(p, ingresso)) return "mariadb client not started";
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError());
    return {};
}

} // namespace

QString ServerProva::cartella() {
    return QProcessEnvironment::systemEnvironment().value("PRAXILO_TEST_SERVER_DIR");
}

QString ServerProva::cartellaSorgenti() {
    return QProcessEnvironment::systemEnvironment().value("PRAXILO_SOURCE_DIR");
}

QString ServerProva::host() {
    return leggiFile(cartella() + "/host");
}

namespace {
QString ultimoOttetto() {
    return ServerProva::host().section('.', 3, 3);
}
} // namespace

QString ServerProva::indirizzoMuto() {
    return "127.0.1." + ultimoOttetto();
}
QString ServerProva::indirizzoSenzaServer() {
    return "127.0.2." + ultimoOttetto();
}
QString ServerProva::indirizzoProxy() {
    return "127.0.3." + ultimoOttetto();
}

QString ServerProva::modo() {
    const QString m = leggiFile(cartella() + "/modo");
    return m.isEmpty() ? QStringLiteral("durevole") : m;
}

QString ServerProva::riavvia(bool dopoUnCrash, std::optional<qint64> orologio) {
    const QString script = cartellaSorgenti() + "/tools/mariadb.sh";
    // Both argument lists, with the host and mode read from the folder, are built before the first
    // script runs; when the stop or kill fails, the start is not tried.
    for (const QStringList& argomenti : {QStringList{dopoUnCrash ? "kill" : "stop", cartella()},
                                         QStringList{"start", cartella(), host(), modo()}}) {
        QProcess p;
        if (orologio) {
            // The variable is set on a copy of the environment given to this process alone, so a
            // later call without `orologio` does not inherit it.
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("MARIADB_OROLOGIO_AVVIO", QString::number(*orologio));
            p.setProcessEnvironment(ambiente);
        }
        p.start(script, argomenti);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return "tools/mariadb.sh " + argomenti.first() + ": " +
                   QString::fromUtf8(p.readAllStandardError());
    }
    return {};
}

QString ServerProva::passwordServer() {
    return ProfiloPrivato::leggi(cartella() + "/impostazioni.ini", "impostazioni", "PasswordServer", "");
}

QString ServerProva::passwordTest() {
    return ProfiloPrivato::leggi(cartella() + "/impostazioni.ini", "impostazioni", "PasswordTest", "");
}

QString ServerProva::ricrea(const QString& sqlAggiuntivo) {
    QFile schema(cartellaSorgenti() + "/db/dblucenta.sql");
    if (!schema.open(QIODevice::ReadOnly)) return "schema not found: " + schema.fileName();
    QByteArray sql = "DROP DATABASE IF EXISTS dblucenta; CREATE DATABASE dblucenta CHARACTER SET utf8mb4; "
                     "USE dblucenta;\n";
    sql += schema.readAll();
    // Keeps the added SQL off the schema's last line, which may lack a line end.
    sql += "\n";
    sql += sqlAggiuntivo.toUtf8();
    // The server up for the margin after which a later run of it reads another start: the sessions and
    // orders of the test are then known on their run (a test that needs a server just started starts
    // it again itself).
    sql += QString("\nSELECT SLEEP(GREATEST(0, %1 - VARIABLE_VALUE)) FROM information_schema.GLOBAL_STATUS "
                   "WHERE VARIABLE_NAME = 'UPTIME';\n")
               .arg(EsecuzioneServer::MargineSecondi)
               .toUtf8();
    // The client stops at the first failing statement, so an error in the schema or the added SQL
    // comes back without the wait.
    return client(sql);
}

QString ServerProva::eseguiComeAmministratore(const QString& sql) {
    return client("USE dblucenta;\n" + sql.toUtf8());
}

QString ServerProva::stringaConnessione() {
    return CostruisciStringaConnessione(host(), "dblucenta", "dblucenta", passwordServer());
}

std::shared_ptr<ConnessioneServer> ServerProva::connessione() {
    auto c = std::make_shared<ConnessioneServer>();
    c->apri(stringaConnessione(), {30, 60});
    return c;
}

// Returns while the SQL may still be running; the caller owns the process, and destroying it early
// kills the client and ends its session.
std::unique_ptr<QProcess> ServerProva::sessioneApparte(const QString& sql) {
    auto p = std::make_unique<QProcess>();
    avviaClient(*p, "USE dblucenta;\n" + sql.toUtf8());
    return p;
}

QString ServerProva::senzaTabella(const QString& tabella, const std::function<void()>& azione) {
    const QString via = tabella + QStringLiteral("_via");
    const QString errore = eseguiComeAmministratore("RENAME TABLE " + tabella + " TO " + via);
    if (!errore.isEmpty()) return errore;
    azione();
    // If this second renaming fails, the table stays under its `_via` name until ricrea drops the
    // database.
    return eseguiComeAmministratore("RENAME TABLE " + via + " TO " + tabella);
}
