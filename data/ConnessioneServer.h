#pragma once

#include "ErroreOdbc.h"
#include "EsecuzioneServer.h"
#include "Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

class IstruzioneOdbc;

// The one connection to the distributor's database, over ODBC. Opened with a full connection string;
// the driver is never allowed to prompt for missing login data. Every query result is fetched whole on
// open (the client-side static cursor); every value outside the SQL text is a bound parameter.
// Parameters are QVariant: invalid for Null, QString, integers, bool, double, Valuta, QByteArray, QDate,
// QDateTime. Failures throw Errore with ErroreDriver and the driver's text.
//
// The command time-out bounds every wait for the server, also a server that has stopped answering: it
// is the query time-out and the driver's read and write time-outs (READ_TIMEOUT, WRITE_TIMEOUT, added
// to the text given to the driver).
//
// A connection found lost (the server went away, was restarted, or did not answer within the
// time-out) is opened again with the same text before the next statement, and a statement that failed
// on it is tried once more on the new connection, provided that
//   - no transaction is open (the server has dropped it with the connection), and
//   - the statement had no effect: it failed before it was sent, or it reads, and
//   - the server did not simply stop answering (a statement that waited the whole time-out is not
//     waited for again).
// Otherwise the error is thrown, and the next statement finds the connection opened again. The new
// connection's login waits at most the command time-out. A connection set `senzaRiapertura` is never
// opened again by itself.
//
// A server that let a whole wait pass without an answer (a statement, a COMMIT or a ROLLBACK that waited
// the command time-out, a login that waited its time-out) is not waited for again within the next command
// time-out: meanwhile every statement and every opening of any connection to that host fails at once with
// that reason, so that a screen's loading made of many statements waits once, not once for each. Any answer
// from that server (a statement done or refused, a login) ends it. COMMIT and ROLLBACK are always sent.
class ConnessioneServer {
public:
    // The server's session of one connection, as the server's process list names it: its id and the
    // client's address and port, and the run of the server it is on (read when the connection opened, or
    // later on it: sessioneDaRegistrare). Within one run the id names one session; a server started again
    // gives its ids anew, and a new connection may come from the address and port of an old one (freed
    // behind a relay or NAT), so only the run tells the old session from a new one with the same id and
    // host. Id 0: not known.
    struct SessioneSulServer {
        qint64 id = 0;
        QString host;
        EsecuzioneServer esecuzione;
        bool operator==(const SessioneSulServer&) const = default;
    };

    struct TimeOut {
        int connessioneSecondi = 4000; // login and connection time-out
        int comandoSecondi = 4000;     // query, read and write time-out; 0 = none
        // These time-outs for an opening that is part of running a statement: the login waits at most
        // the command time-out too.
        TimeOut entroComando() const;
    };

    // A statement prepared once on this connection and run many times with new parameters, as the
    // lines of one order are. It belongs to the transaction it was prepared in and is never tried
    // again: a lost connection throws, and the connection is opened again by its next statement.
    class Preparata {
    public:
        ~Preparata();
        Preparata(Preparata&&) noexcept;
        Preparata& operator=(Preparata&&) noexcept;
        // Runs the statement with `parametri`; the number of rows it changed.
        qint64 esegui(const QVariantList& parametri);
        // Runs the statement once for each row of parameters, in their order, in one call to the
        // server; a row that fails fails them all.
        void eseguiRighe(const QList<QVariantList>& righe);

    private:
        friend class ConnessioneServer;
        Preparata(const ConnessioneServer* cn, std::unique_ptr<IstruzioneOdbc> istruzione);
        const ConnessioneServer* cn_;
        std::unique_ptr<IstruzioneOdbc> istruzione_;
    };

    ConnessioneServer();
    ~ConnessioneServer();
    ConnessioneServer(const ConnessioneServer&) = delete;
    ConnessioneServer& operator=(const ConnessioneServer&) = delete;

    void apri(const QString& stringaConnessione, TimeOut timeOut);
    // Opened by `apri` and not closed since (also while a lost connection waits to be opened again).
    bool aperta() const;
    void chiudi();

    // Runs a statement that returns rows and fetches them all.
    Recordset interroga(const QString& sql, const QVariantList& parametri = {}) const;
    // Runs a statement that returns no rows; the number of rows it changed.
    qint64 esegui(const QString& sql, const QVariantList& parametri = {}) const;
    // Prepares a statement that returns no rows, to be run many times.
    Preparata prepara(const QString& sql) const;

    // A transaction on this connection: until `conferma` or `annulla`, nothing written is committed.
    // A `conferma` that throws leaves the outcome unknown when the connection was lost meanwhile: the
    // caller asks the server (after the next command time-out when the COMMIT waited the whole of it).
    // `annulla` on a lost connection only forgets the transaction, which the server has dropped.
    void iniziaTransazione();
    void conferma();
    void annulla();
    bool inTransazione() const { return inTransazione_; }

    // The key of the row most recently inserted on this connection (LAST_INSERT_ID()).
    qint64 ultimoIdInserito() const;

    // After a lost connection, so that nothing sent on it can still take effect (a COMMIT held up in the
    // network): ends the session `vecchia` (of any connection of this account, also one of an earlier run
    // of the program) when the server still keeps it, as terminaSessione does, and waits until the server
    // has let it go from its process list, at most the command time-out. True at once when it is not known
    // (id 0), not on the server, this connection's own open session, or of another run than the one the
    // check reads (it ended with its run). False when it is still there after the wait, and at once when
    // it is listed but was recorded within EsecuzioneServer::MargineSecondi of the server's start (it
    // cannot be told from a session of a run started again in the same second), or was recorded with a
    // start that the check could not read this once (the status refused that statement only, though the
    // server tells it): it is not ended then. Throws when the server cannot be asked.
    bool congedaSessione(const SessioneSulServer& vecchia) const;
    // The server's session of the open connection (id 0 when the server did not tell), with the run read
    // when it opened.
    SessioneSulServer sessioneSulServer() const;
    // The same, for a record by which the session is to be ended later: when the run was read within
    // EsecuzioneServer::MargineSecondi of the server's start and the server may have been up that long
    // since, it is read again first on this connection (a connection never outlives its run, so it is the
    // same run, now older), so that a session recorded on a connection opened early can be ended; a
    // reading that tells no start (its form refused for that statement only) leaves the run as it was,
    // and the next record reads it again at once. Throws when the connection is found lost meanwhile.
    SessioneSulServer sessioneDaRegistrare() const;
    // The run of the server as it tells it now, on this connection (opened again first if it was found
    // lost). Throws when the connection is lost; a server that does not tell a value leaves it unknown.
    EsecuzioneServer leggiEsecuzione() const;
    // Ends the session `altra` (of this account) on the server, and the statement it runs, from this
    // connection, without waiting for the server to let it go: a statement that is sending a value ends
    // with its session as soon as its next write fails. It sends one statement, which reads whether the
    // server's process list shows a session with both its id and its host (the client's address and port)
    // together with the server's run at that moment, and then the KILL, when `altra` is of that run
    // (EsecuzioneServer::Confronto::Stessa: the same process, host name and port, and the same start; a
    // changed server_id does not matter) or its run is not known on either side (Ignota: ended by its id
    // and host alone). Nothing when `altra` is not known (id 0 or no host), is this connection's own, is of
    // another run (after a restart of the server its id and host may be another session's) or was recorded
    // within the margin of the server's start, or is not on the server. A connection that outlived the run
    // it was opened on finds itself lost with the check, and asks again on a new connection. The check,
    // and the reading again of sessioneDaRegistrare, start from the form of the statement that the server
    // has not refused for good on this connection (EsecuzioneServer::leggiCon), the first again once the
    // connection has been opened again: a form refused once (a statement time limit, a proxy) leaves that
    // check's run as far as the next form tells it, not the run of the checks after it, and a session
    // recorded with a start is then not ended by that check. Throws when this connection fails.
    void terminaSessione(const SessioneSulServer& altra) const;
    // From now on a lost connection stays lost: the statement that finds it lost throws, and so does
    // every statement after it, none sent again. For a connection whose session another one may end on
    // purpose (terminaSessione): its statement is then abandoned, never to run a second time.
    void senzaRiapertura();

    const QString& stringaConnessione() const { return stringa_; }
    // The time-outs given to `apri`.
    TimeOut timeOut() const;
    // Times the connection has been opened again after it was found lost.
    int riaperture() const;

private:
    struct Impl;
    template <class Corpo> auto conRipresa(bool lettura, Corpo&& corpo) const;
    void riapri() const;
    void segnaSePersa(const ErroreOdbc& e) const;
    std::optional<ErroreOdbc> terminaTransazione(short fine);
    enum class Elencata { No, Terminata, NonTerminabile };
    Elencata terminaSeElencata(const SessioneSulServer& altra, bool termina) const;

    std::unique_ptr<Impl> d_;
    QString stringa_;
    bool inTransazione_ = false;
};
