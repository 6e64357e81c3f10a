#pragma once

#include "ConnessioneServer.h"

#include <QProcess>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The tests' private MariaDB server, started for the run by tools/mariadb.sh (its state folder is in
// PRAXILO_TEST_SERVER_DIR). Tests recreate the database dblucenta from db/dblucenta.sql and add their
// own rows; they check what the client wrote through a connection of their own.
namespace ServerProva {

QString cartella();
QString host();
QString passwordServer();
QString passwordTest();
QString cartellaSorgenti();
// Loopback addresses of this run's own, apart from every other run's: one where a listener may stand
// that never answers, one where nobody listens.
QString indirizzoMuto();
QString indirizzoSenzaServer();
// A third address of this run's own, where a test's relay (ProxyProva) stands before the server.
QString indirizzoProxy();

// How the server was started: "veloce" (commits without flushing its log, as the run starts it) or
// "durevole".
QString modo();

// Stops the tests' server and starts it again on the same data and in the same mode, waiting until it
// answers: every connection open to it is lost. Empty on success, otherwise what went wrong. Every
// server test holds the run's server lock, so no other test sees the server away. `dopoUnCrash`: the server
// is ended at once, as a crash ends it (what its log had not flushed is lost), and started again at once.
// `orologio` (seconds since 1970): the server's clock reads that instant as it starts again, and goes on at
// a tenth of the pace: a server started so, and then started so again, tells the same start, and an uptime
// of 0 for its first ten seconds (a server started again within the second of its earlier start). The
// next riavvia without it gives the server its own clock again.
QString riavvia(bool dopoUnCrash = false, std::optional<qint64> orologio = {});

// Drops and recreates dblucenta from the schema, then runs `sqlAggiuntivo` in it, and returns once the
// server has been up for EsecuzioneServer::MargineSecondi. Empty on success, otherwise what the server said.
QString ricrea(const QString& sqlAggiuntivo = {});
// Runs SQL in dblucenta as the server's administrator (triggers, grants, ...). Empty on success.
QString eseguiComeAmministratore(const QString& sql);

// A session of its own on dblucenta (the server's administrator, through the mariadb client), running
// `sql` while the test goes on: for a transaction that holds locks the client's statements then wait
// for. The process ends when `sql` has run; its exit code tells whether every statement succeeded.
std::unique_ptr<QProcess> sessioneApparte(const QString& sql);

// Runs `azione` while dblucenta has no table `tabella` (renamed away, then back): empty, else the error of
// a renaming (`azione` does not run when the table could not be moved away).
QString senzaTabella(const QString& tabella, const std::function<void()>& azione);

// The connection string the client builds for the normal account.
QString stringaConnessione();
// A connection of the test's own to dblucenta, for preparing rows and reading what the client wrote.
std::shared_ptr<ConnessioneServer> connessione();

} // namespace ServerProva
