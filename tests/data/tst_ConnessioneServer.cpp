// The ODBC layer against the tests' real MariaDB server: types, Null, parameters, errors, transactions,
// and a connection that lives through a server restarted, gone away or stalled.
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "Errore.h"
#include "ProxyProva.h"
#include "ServerProva.h"
#include "Valuta.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// The text of the error `f` throws; empty when it throws none.
QString errore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.descrizione.isEmpty() ? QString("(senza testo)") : e.descrizione;
    }
    return {};
}

qint64 conta(ConnessioneServer& c, const QString& tabella) {
    return c.interroga("SELECT count(*) FROM " + tabella).value(0).toLongLong();
}

// A connection to the tests' server through `proxy`'s address.
std::unique_ptr<ConnessioneServer> attraverso(ConnessioneServer::TimeOut t) {
    auto c = std::make_unique<ConnessioneServer>();
    c->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta", "dblucenta",
                                         ServerProva::passwordServer()),
            t);
    return c;
}

} // namespace

class TestConnessioneServer : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

private slots:
    void init() {
        QCOMPARE(ServerProva::ricrea("CREATE TABLE prova (id INT AUTO_INCREMENT PRIMARY KEY, t VARCHAR(50), "
                                     "n INT, d DECIMAL(12,4), r DOUBLE, g DATE, dt DATETIME, b LONGBLOB, "
                                     "lungo MEDIUMTEXT);"),
                 QString());
        cn = ServerProva::connessione();
    }

    void nullApartFromEmptyText() {
        cn->esegui("INSERT INTO prova (t, n) VALUES ('', NULL), (NULL, 0)");
        Recordset rs = cn->interroga("SELECT t, n FROM prova ORDER BY id");
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY(!rs.isNull("t"));
        QCOMPARE(rs.text("T"), QString(""));
        QVERIFY(rs.isNull("n"));
        rs.moveNext();
        QVERIFY(rs.isNull("t"));
        QCOMPARE(rs.textOrEmpty("t"), QString());
        QCOMPARE(rs.value("n").toLongLong(), 0LL);
        try {
            rs.text("t");
            QFAIL("Null read as text must fail");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 94);
        }
        rs.moveNext();
        QVERIFY(rs.eof());
        try {
            rs.value("t");
            QFAIL("no current record");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3021);
        }
        try {
            rs.moveFirst();
            rs.value("nessuna");
            QFAIL("missing field");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3265);
        }
    }

    void parametersOfEveryTypeRoundTrip() {
        const QByteArray binario("\x00\x01\xff\x7f binario", 12);
        const QString accentato = QString::fromUtf8("Ottica Sù l'Età \\ 100% ☺");
        cn->esegui("INSERT INTO prova (t, n, d, r, g, dt, b) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {accentato, 42, QVariant::fromValue(Valuta::daTestoSql("1234.5678").value()), 0.1,
                    QDate(2026, 12, 15), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), binario});
        cn->esegui("INSERT INTO prova (t, n) VALUES (?, ?)", {QVariant(), QVariant()});
        Recordset rs = cn->interroga("SELECT * FROM prova WHERE t = ?", {accentato});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("t"), accentato);
        QCOMPARE(rs.value("n").toLongLong(), 42LL);
        QCOMPARE(rs.valuta("d"), Valuta::daTestoSql("1234.5678").value());
        QCOMPARE(rs.value("r").toDouble(), 0.1);
        QCOMPARE(rs.value("g").toDate(), QDate(2026, 12, 15));
        QCOMPARE(rs.value("dt").toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(rs.value("b").toByteArray(), binario);
        QCOMPARE(cn->interroga("SELECT COUNT(*) FROM prova WHERE t IS NULL AND n IS NULL").value(0).toInt(),
                 1);
    }

    void boundTextIsComparedAsItself_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("apostrophe") << "a' OR 1=1 -- ";
        QTest::newRow("backslash") << "a\\' OR 1=1 -- ";
        QTest::newRow("quote") << "\"x\"";
    }
    void boundTextIsComparedAsItself() {
        QFETCH(QString, testo);
        cn->esegui("INSERT INTO prova (t) VALUES ('altro')");
        QCOMPARE(cn->interroga("SELECT * FROM prova WHERE t = ?", {testo}).recordCount(), 0);
        cn->esegui("INSERT INTO prova (t) VALUES (?)", {testo});
        Recordset rs = cn->interroga("SELECT t FROM prova WHERE t = ?", {testo});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("t"), testo);
    }

    void longValuesAreFetchedWhole() {
        const QByteArray grande(3 * 1024 * 1024 + 7, 'x');
        const QString lungo(70000, QChar(0x00e8));
        cn->esegui("INSERT INTO prova (b, lungo) VALUES (?, ?)", {grande, lungo});
        Recordset rs = cn->interroga("SELECT b, lungo FROM prova");
        QCOMPARE(rs.value("b").toByteArray(), grande);
        QCOMPARE(rs.text("lungo"), lungo);
    }

    void manyRowsInBlocks() {
        cn->esegui("INSERT INTO prova (t, n) SELECT CONCAT('riga', seq), seq FROM seq_1_to_5000");
        Recordset rs = cn->interroga("SELECT id, t, n FROM prova ORDER BY n");
        QCOMPARE(rs.recordCount(), 5000);
        rs.moveLast();
        QCOMPARE(rs.text("t"), QString("riga5000"));
        rs.vaiA(1233);
        QCOMPARE(rs.value("n").toInt(), 1234);
    }

    // One prepared insert run for many rows in one call: every row in its order, Null apart from values
    // in every column; a row the server refuses fails them all.
    void aPreparedStatementRunsManyRowsAtOnce() {
        ConnessioneServer::Preparata p =
            cn->prepara("INSERT INTO prova (t, n, d, r, b) VALUES (?, ?, ?, ?, ?)");
        const QVariant nullo;
        p.eseguiRighe(
            {{nullo, 1, QVariant::fromValue(Valuta::daTestoSql("2.5").value()), nullo, nullo},
             {QString::fromUtf8("più lungo di così"), nullo, nullo, 0.25, QByteArray("\x00\x01", 2)},
             {QString("c"), 3, QVariant::fromValue(Valuta::daTestoSql("-7.1234").value()), nullo, nullo}});
        Recordset rs = cn->interroga("SELECT t, n, d, r, b FROM prova ORDER BY id");
        QStringList righe;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList celle;
            for (const char* c : {"t", "n", "d", "r"})
                celle << (rs.isNull(c) ? QString("NULL") : rs.text(c));
            celle << (rs.isNull("b") ? QString("NULL") : QString(rs.value("b").toByteArray().toHex()));
            righe << celle.join(' ');
        }
        QCOMPARE(righe, QStringList({"NULL 1 2.5000 NULL NULL",
                                     QString::fromUtf8("più lungo di così NULL NULL 0.25 0001"),
                                     "c 3 -7.1234 NULL NULL"}));

        cn->iniziaTransazione();
        ConnessioneServer::Preparata q = cn->prepara("INSERT INTO prova (t) VALUES (?)");
        QVERIFY(!errore([&] {
                     q.eseguiRighe({{QString("va bene")}, {QString(51, 'x')}, {QString("anche")}});
                 }).isEmpty());
        cn->annulla();
        QCOMPARE(conta(*cn, "prova"), 3);
    }

    void driverErrorsCarryANegativeNumberAndTheDriverText() {
        try {
            cn->interroga("SELECT * FROM tabella_che_non_esiste");
            QFAIL("must fail");
        } catch (const Errore& e) {
            QVERIFY(e.numero < 0);
            QVERIFY2(e.descrizione.contains("tabella_che_non_esiste"), qPrintable(e.descrizione));
        }
    }

    void transactionRollsBackAndCommits() {
        cn->iniziaTransazione();
        cn->esegui("INSERT INTO prova (t) VALUES ('annullata')");
        const qint64 id = cn->ultimoIdInserito();
        QVERIFY(id > 0);
        cn->annulla();
        QCOMPARE(ServerProva::connessione()->interroga("SELECT * FROM prova").recordCount(), 0);
        cn->iniziaTransazione();
        cn->esegui("INSERT INTO prova (t) VALUES ('confermata')");
        cn->conferma();
        QCOMPARE(ServerProva::connessione()->interroga("SELECT * FROM prova").recordCount(), 1);
        QCOMPARE(cn->esegui("UPDATE prova SET n = 1"), 1LL);
    }

    void aServerThatNeverAnswersGivesUpWithinTheTimeOut() {
        // A listener that takes the connection and never sends the server's greeting.
        QTcpServer muto;
        QVERIFY(muto.listen(QHostAddress(ServerProva::indirizzoMuto()), 3306));
        ConnessioneServer c;
        QElapsedTimer t;
        t.start();
        try {
            c.apri("DRIVER={MySQL ODBC 5.1 Driver};SERVER=" + ServerProva::indirizzoMuto() +
                       ";DATABASE=dblucenta;UID=x;PWD=y;OPTION=18475",
                   {2, 2});
            QFAIL("must not connect");
        } catch (const Errore& e) {
            QVERIFY(e.numero < 0);
        }
        QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!c.aperta());
    }

    // The server is stopped and started again: the next read and the next write work on a connection
    // opened anew, once; a transaction open across the restart is not replayed.
    void aRestartedServerIsReachedAgain() {
        cn->esegui("INSERT INTO prova (t) VALUES ('prima')");
        QCOMPARE(ServerProva::riavvia(), QString());
        QCOMPARE(conta(*cn, "prova"), 1);
        QCOMPARE(cn->riaperture(), 1);

        QCOMPARE(ServerProva::riavvia(), QString());
        QCOMPARE(cn->esegui("INSERT INTO prova (t) VALUES (?)", {"dopo"}), 1LL);
        QCOMPARE(cn->riaperture(), 2);

        cn->iniziaTransazione();
        cn->esegui("INSERT INTO prova (t) VALUES ('persa')");
        QCOMPARE(ServerProva::riavvia(), QString());
        QVERIFY(!errore([&] { cn->esegui("INSERT INTO prova (t) VALUES ('dopo la perdita')"); }).isEmpty());
        cn->annulla(); // the server has dropped the transaction: nothing to report
        QCOMPARE(cn->interroga("SELECT t FROM prova ORDER BY id").recordCount(), 2);
        QCOMPARE(cn->riaperture(), 3);
    }

    // The server goes away and stays away: the statement fails once with the driver's own reason (not a
    // handle that cannot be allocated), and the first statement after its return works.
    void aServerAwayAndBack() {
        auto proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy->inAscolto());
        auto c = attraverso({10, 10});
        QCOMPARE(conta(*c, "prova"), 0);
        proxy.reset();
        const QString motivo = errore([&] { conta(*c, "prova"); });
        QVERIFY2(motivo.contains(ServerProva::indirizzoProxy()), qPrintable(motivo));
        QVERIFY2(!motivo.contains("handle"), qPrintable(motivo));
        QVERIFY(!errore([&] { conta(*c, "prova"); }).isEmpty());

        proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QCOMPARE(c->esegui("INSERT INTO prova (t) VALUES ('di nuovo')"), 1LL);
        QCOMPARE(conta(*c, "prova"), 1);
    }

    // A server that stops answering: the statement ends with an error after the command time-out, not
    // waited for a second time; within the next time-out what is asked of that server fails at once,
    // on this connection and on a new one; then the connection works again, the server answering.
    void aStalledServerEndsTheStatementAfterTheTimeOut() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        auto c = attraverso({20, 2});
        QCOMPARE(conta(*c, "prova"), 0);
        proxy.imposta(ProxyProva::Modo::Blocca);
        QElapsedTimer t;
        t.start();
        QVERIFY(!errore([&] { conta(*c, "prova"); }).isEmpty());
        QVERIFY2(t.elapsed() >= 1500 && t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));

        proxy.imposta(ProxyProva::Modo::Inoltra);
        t.restart();
        const QString subito = errore([&] { conta(*c, "prova"); });
        QVERIFY2(subito.contains("non ha risposto entro 2 secondi"), qPrintable(subito));
        QVERIFY(!errore([&] { attraverso({20, 2}); }).isEmpty());
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(errore([&] { conta(*c, "prova"); }).isEmpty(), 10000);
        QCOMPARE(conta(*attraverso({20, 2}), "prova"), 0);
    }

    // A COMMIT held up in the network: the client gives up after the time-out, and a server that let it
    // pass is not waited for again within the next one, as after any statement that waited the whole
    // time-out: asking it fails at once. Then, before the client asks the server what happened, the
    // session the server keeps for the lost connection is ended, so that the COMMIT arriving late finds
    // nobody to commit.
    void aCommitHeldUpInTheNetworkCannotTakeEffectLate() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        auto c = attraverso({10, 2});
        c->iniziaTransazione();
        c->esegui("INSERT INTO prova (t) VALUES ('in viaggio')");
        const ConnessioneServer::SessioneSulServer inviante = c->sessioneSulServer();
        proxy.imposta(ProxyProva::Modo::TrattieniCommit);
        QVERIFY(!errore([&] { c->conferma(); }).isEmpty());

        QElapsedTimer t;
        t.start();
        const QString subito = errore([&] { c->congedaSessione(inviante); });
        QVERIFY2(subito.contains("non ha risposto entro 2 secondi"), qPrintable(subito));
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        bool congedata = false;
        QTRY_VERIFY_WITH_TIMEOUT(errore([&] { congedata = c->congedaSessione(inviante); }).isEmpty(), 10000);
        QVERIFY(congedata);
        proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(proxy.commitSciolti(), 1, 15000);
        QCOMPARE(conta(*cn, "prova"), 0);
        QCOMPARE(conta(*c, "prova"), 0);
        QVERIFY(c->congedaSessione(inviante)); // nothing left to end
    }

    // A statement under way whose session another connection ends (by its id and host: the id with another
    // host, or with none, ends nothing): it throws soon, long before it would have ended by itself; a
    // connection that opens again by itself runs it once more on a new session, one set senzaRiapertura
    // does not, and its next statement throws at once.
    void aStatementWhoseSessionIsEndedElsewhere_data() {
        QTest::addColumn<bool>("riapribile");
        QTest::newRow("opened again by itself") << true;
        QTest::newRow("senzaRiapertura") << false;
    }
    void aStatementWhoseSessionIsEndedElsewhere() {
        QFETCH(bool, riapribile);
        auto c = std::make_unique<ConnessioneServer>();
        c->apri(ServerProva::stringaConnessione(), {10, 60});
        if (!riapribile) c->senzaRiapertura();
        const ConnessioneServer::SessioneSulServer sessione = c->sessioneSulServer();
        QVERIFY(sessione.id > 0);
        // The session other than `esclusa` that waits in the statement (id 0 when none).
        const auto sessioneInAttesa = [&](qint64 esclusa) -> ConnessioneServer::SessioneSulServer {
            const Recordset rs =
                cn->interroga("SELECT ID, HOST FROM information_schema.PROCESSLIST WHERE ID <> ? AND "
                              "INFO = 'SELECT SLEEP(30)'",
                              {esclusa});
            if (rs.eof()) return {};
            return {rs.value(0).toLongLong(), rs.textOrEmpty("HOST"), cn->sessioneSulServer().esecuzione};
        };
        const auto inAttesa = [&](qint64 esclusa) { return sessioneInAttesa(esclusa).id; };
        std::atomic<bool> finita{false};
        QString esito;
        std::thread filo([&] {
            esito = errore([&] { c->interroga("SELECT SLEEP(30)"); });
            finita = true;
        });
        QTRY_COMPARE_WITH_TIMEOUT(inAttesa(0), sessione.id, 10000);
        // Its id with another host, or with none, ends nothing: after a restart of the server the id
        // alone may be another session's.
        cn->terminaSessione({sessione.id, "10.9.8.7:4321", sessione.esecuzione});
        cn->terminaSessione({sessione.id, {}, sessione.esecuzione});
        QTest::qWait(200);
        QCOMPARE(inAttesa(0), sessione.id);
        QVERIFY(!finita);
        cn->terminaSessione(sessione);
        if (riapribile) {
            // Sent again on a session of its own; ended too, so that the test does not wait for it.
            QTRY_VERIFY_WITH_TIMEOUT(inAttesa(sessione.id) > 0, 10000);
            QVERIFY(!finita);
            cn->terminaSessione(sessioneInAttesa(sessione.id));
        }
        QTRY_VERIFY_WITH_TIMEOUT(finita.load(), 10000);
        filo.join();
        QVERIFY2(!esito.isEmpty(), "the statement ended without an error");
        // A killed session may stay on the process list a moment after its client has heard of it: gone
        // soon all the same, long before its SLEEP(30) would have ended.
        QTRY_COMPARE_WITH_TIMEOUT(inAttesa(0), 0LL, 5000);
        if (!riapribile) {
            QVERIFY(!errore([&] { conta(*c, "prova"); }).isEmpty());
            QCOMPARE(c->riaperture(), 0);
        }
        // A session gone already, or unknown, is no error.
        cn->terminaSessione(sessione);
        cn->terminaSessione({});
    }
    // The run of the server a connection is on is read when it opens: the server's own identity and the
    // start that its clock and its uptime tell, which the connection's session carries; read again on
    // that run it tells the same server and start, up for longer, and the same run.
    void aConnectionKnowsTheRunOfTheServerItIsOn() {
        const Recordset server = cn->interroga("SELECT @@server_id, @@hostname, @@port, UNIX_TIMESTAMP() - "
                                               "VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE "
                                               "VARIABLE_NAME = 'UPTIME'");
        const EsecuzioneServer aperta = cn->sessioneSulServer().esecuzione;
        QCOMPARE(aperta.identita, QString("%1/%2/%3")
                                      .arg(server.value(0).toString(), server.value(1).toString(),
                                           server.value(2).toString()));
        QCOMPARE(aperta.avvio, std::optional<qint64>(qint64(server.value(3).toDouble())));
        QVERIFY(aperta.attivaDa && *aperta.attivaDa >= EsecuzioneServer::MargineSecondi);
        QCOMPARE(cn->sessioneSulServer().esecuzione, aperta);
        const EsecuzioneServer ora = cn->leggiEsecuzione();
        QCOMPARE(ora.identita, aperta.identita);
        QCOMPARE(ora.avvio, aperta.avvio);
        QVERIFY(*ora.attivaDa >= *aperta.attivaDa);
        QCOMPARE(aperta.confronta(ora), EsecuzioneServer::Confronto::Stessa);
    }

    // A session is ended only on the run of the server it was recorded on, as the check itself reads it.
    // The server lists a session by its id and host (address and port); recorded with the run it is on it
    // is ended, by terminaSessione and by congedaSessione, also when the server_id was changed meanwhile
    // (a setting of the running process: SET GLOBAL server_id); recorded on a run before a restart (a
    // server started again gives its ids anew, and a connection may come again from the address and port
    // of an old one) or on another server process it is not, and congedaSessione takes it for gone with
    // its run; recorded within the margin of the server's start it cannot be told from a session of a run
    // started in the same second: it is not ended, and congedaSessione says so at once. Recorded with no
    // run (a server that tells none, a record of an earlier version) it is ended by its id and host.
    void aSessionIsEndedOnlyOnTheRunItWasRecordedOn_data() {
        QTest::addColumn<QString>("registrata"); // the run the record of the session carries
        QTest::addColumn<bool>("terminata");
        QTest::addColumn<bool>("congedata");
        QTest::newRow("this run") << "questa" << true << true;
        QTest::newRow("the server_id changed since") << "altro server_id" << true << true;
        QTest::newRow("a run before a restart") << "prima del riavvio" << false << true;
        QTest::newRow("another server at the address") << "altro server" << false << true;
        QTest::newRow("a run read just after the start") << "appena avviato" << false << false;
        QTest::newRow("a run not read") << "nessuna" << true << true;
    }
    void aSessionIsEndedOnlyOnTheRunItWasRecordedOn() {
        QFETCH(QString, registrata);
        QFETCH(bool, terminata);
        QFETCH(bool, congedata);
        const EsecuzioneServer prima = cn->sessioneSulServer().esecuzione;
        if (registrata == "prima del riavvio") QCOMPARE(ServerProva::riavvia(), QString());
        auto altra = ServerProva::connessione();
        if (registrata == "prima del riavvio")
            QCOMPARE(prima.confronta(altra->sessioneSulServer().esecuzione),
                     EsecuzioneServer::Confronto::Altra);
        // The record of the session of `altra` as it is now, its run as the row has it.
        const auto registro = [&] {
            ConnessioneServer::SessioneSulServer s = altra->sessioneSulServer();
            if (registrata == "prima del riavvio") {
                s.esecuzione = prima;
            } else if (registrata == "altro server_id") {
                s.esecuzione.identita = "99/" + s.esecuzione.identita.section('/', 1);
            } else if (registrata == "altro server") {
                s.esecuzione.identita =
                    s.esecuzione.idServer() + "/altro-host/" + s.esecuzione.identita.section('/', 2);
            } else if (registrata == "appena avviato") {
                s.esecuzione.attivaDa = 0;
            } else if (registrata == "nessuna") {
                s.esecuzione = {};
            }
            return s;
        };
        // Whether the session of `altra` was ended: its next statement finds the connection lost and opens
        // it again.
        const auto finita = [&] {
            const int prima = altra->riaperture();
            conta(*altra, "prova");
            return altra->riaperture() > prima;
        };
        const ConnessioneServer::SessioneSulServer sessione = registro();
        QVERIFY(sessione.id > 0 && !sessione.host.isEmpty());
        cn->terminaSessione(sessione);
        QCOMPARE(finita(), terminata);
        bool congedaDice = !congedata;
        QCOMPARE(errore([&] { congedaDice = cn->congedaSessione(registro()); }), QString());
        QCOMPARE(congedaDice, congedata);
        QCOMPARE(finita(), terminata);
    }

    // A connection left open across a restart of the server, idle, does not know it until it sends
    // something: ending a session of the new run, still listed, it finds itself lost with the check, asks
    // again on a new connection, and ends the session. Both endings, terminaSessione and
    // congedaSessione.
    void aConnectionOpenedBeforeARestartEndsASessionOfTheNewRun_data() {
        QTest::addColumn<bool>("congeda");
        QTest::newRow("terminaSessione") << false;
        QTest::newRow("congedaSessione") << true;
    }
    void aConnectionOpenedBeforeARestartEndsASessionOfTheNewRun() {
        QFETCH(bool, congeda);
        auto vecchia = ServerProva::connessione();
        QCOMPARE(ServerProva::riavvia(), QString());
        // The session recorded once the new run has been up the margin: it can be told from any other.
        QTRY_VERIFY_WITH_TIMEOUT(*cn->leggiEsecuzione().attivaDa >= EsecuzioneServer::MargineSecondi, 10000);
        auto altra = ServerProva::connessione();
        const ConnessioneServer::SessioneSulServer sessione = altra->sessioneSulServer();
        QCOMPARE(vecchia->sessioneSulServer().esecuzione.confronta(sessione.esecuzione),
                 EsecuzioneServer::Confronto::Altra);
        bool congedata = false;
        if (congeda)
            QCOMPARE(errore([&] { congedata = vecchia->congedaSessione(sessione); }), QString());
        else
            QCOMPARE(errore([&] { vecchia->terminaSessione(sessione); }), QString());
        QCOMPARE(vecchia->riaperture(), 1);
        if (congeda) QVERIFY(congedata);
        const int prima = altra->riaperture();
        conta(*altra, "prova");
        QCOMPARE(altra->riaperture(), prima + 1);
    }

    // A connection opened within the margin of the server's start reads the run again once the server
    // has been up the margin, so that a session recorded on it later can be ended; recorded while still
    // young, it cannot be.
    void aSessionRecordedLaterOnAConnectionOpenedAtTheStartIsEnded() {
        const auto orologioVero = qScopeGuard([] { ServerProva::riavvia(); });
        // Its clock at a tenth of the pace: an uptime of 0 for its first ten seconds.
        QCOMPARE(ServerProva::riavvia(false, QDateTime::currentSecsSinceEpoch()), QString());
        auto presto = ServerProva::connessione();
        const ConnessioneServer::SessioneSulServer giovane = presto->sessioneDaRegistrare();
        QVERIFY(giovane.esecuzione.attivaDa &&
                *giovane.esecuzione.attivaDa < EsecuzioneServer::MargineSecondi);
        QVERIFY(!cn->congedaSessione(giovane));
        QCOMPARE(presto->riaperture(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(*cn->leggiEsecuzione().attivaDa >= EsecuzioneServer::MargineSecondi, 60000);
        const ConnessioneServer::SessioneSulServer matura = presto->sessioneDaRegistrare();
        QCOMPARE(matura.id, giovane.id);
        QCOMPARE(matura.esecuzione.avvio, giovane.esecuzione.avvio);
        QVERIFY(*matura.esecuzione.attivaDa >= EsecuzioneServer::MargineSecondi);
        QCOMPARE(presto->sessioneSulServer(), matura);
        bool congedata = false;
        QCOMPARE(errore([&] { congedata = cn->congedaSessione(matura); }), QString());
        QVERIFY(congedata);
        conta(*presto, "prova");
        QCOMPARE(presto->riaperture(), 1);
    }

    // A check whose form with the server's status is refused once, as a statement time limit or a proxy
    // refuses it, answers by the next form; the checks after it read the status again, and so do those
    // of a connection opened again (found lost, or by apri) after a form refused for good. So after a
    // restart the session of another copy that the server lists with the id and host of a session of the
    // run before (a new connection from the old one's address and port) is told apart by its run, not
    // ended by its id and host alone.
    void aStatusRefusedOnceStillTellsTheRunsApartLater_data() {
        QTest::addColumn<int>("nativo");
        QTest::addColumn<QByteArray>("stato");
        QTest::addColumn<QByteArray>("messaggio");
        QTest::addColumn<bool>("riavvio"); // the server started again; else the connection opened anew
        QTest::newRow("a statement time limit")
            << 1969 << QByteArray("70100")
            << QByteArray("Query execution was interrupted (max_statement_time exceeded)") << true;
        QTest::newRow("interrupted") << 1317 << QByteArray("70100")
                                     << QByteArray("Query execution was interrupted") << true;
        const QByteArray negato =
            "SELECT command denied to user 'dblucenta' for table `information_schema`.`GLOBAL_STATUS`";
        QTest::newRow("no right to read it, then opened again")
            << 1142 << QByteArray("42000") << negato << true;
        QTest::newRow("no right to read it, then opened anew")
            << 1142 << QByteArray("42000") << negato << false;
    }
    void aStatusRefusedOnceStillTellsTheRunsApartLater() {
        QFETCH(int, nativo);
        QFETCH(QByteArray, stato);
        QFETCH(QByteArray, messaggio);
        QFETCH(bool, riavvio);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        auto fine = attraverso({10, 10});
        const EsecuzioneServer prima = fine->sessioneSulServer().esecuzione;
        QVERIFY(prima.avvio);
        proxy.rifiutaComando("information_schema.GLOBAL_STATUS", quint16(nativo), stato, messaggio);
        // A session the server does not list: the check answers, by another form.
        QCOMPARE(errore([&] { fine->terminaSessione({2'000'000'000, "127.0.0.1:1", prima}); }), QString());
        QCOMPARE(proxy.comandiRifiutati(), 1);
        QCOMPARE(fine->riaperture(), 0);

        if (riavvio)
            QCOMPARE(ServerProva::riavvia(), QString());
        else
            fine->apri(fine->stringaConnessione(), fine->timeOut());
        auto altra = ServerProva::connessione();
        ConnessioneServer::SessioneSulServer sessione = altra->sessioneSulServer();
        if (riavvio) {
            QCOMPARE(prima.confronta(sessione.esecuzione), EsecuzioneServer::Confronto::Altra);
            sessione.esecuzione = prima;
        } else {
            // As the record of a session of a run that started an hour before this one.
            *sessione.esecuzione.avvio -= 3600;
        }
        const auto finita = [&] {
            const int prima = altra->riaperture();
            conta(*altra, "prova");
            return altra->riaperture() > prima;
        };
        QCOMPARE(errore([&] { fine->terminaSessione(sessione); }), QString());
        QCOMPARE(fine->riaperture(), riavvio ? 1 : 0);
        QVERIFY(!finita());
        bool congedata = false;
        QCOMPARE(errore([&] { congedata = fine->congedaSessione(sessione); }), QString());
        QVERIFY(congedata);
        QVERIFY(!finita());
    }

    // The status refused for the very check that decides, after a restart, where another connection now has
    // the id and host that a session of the earlier run had: that check cannot tell the runs apart, so it
    // neither ends the session nor takes it for gone; the next check, answered whole, tells it of another
    // run.
    void aCheckWhoseStatusIsRefusedEndsNoSessionRecordedWithAStart() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        auto fine = attraverso({10, 10});
        const EsecuzioneServer prima = fine->sessioneSulServer().esecuzione;
        QVERIFY(prima.avvio);
        QCOMPARE(ServerProva::riavvia(), QString());
        // Opened again on the new run before the refusal, which then reaches the check alone.
        QVERIFY(fine->leggiEsecuzione().avvio);
        QCOMPARE(fine->riaperture(), 1);
        auto altra = ServerProva::connessione();
        ConnessioneServer::SessioneSulServer sessione = altra->sessioneSulServer();
        QCOMPARE(prima.confronta(sessione.esecuzione), EsecuzioneServer::Confronto::Altra);
        sessione.esecuzione = prima;
        const auto finita = [&] {
            const int riaperte = altra->riaperture();
            conta(*altra, "prova");
            return altra->riaperture() > riaperte;
        };
        proxy.rifiutaComando("FROM information_schema.GLOBAL_STATUS s WHERE UPPER", 1969, "70100",
                             "Query execution was interrupted (max_statement_time exceeded)");
        bool congedata = true;
        QCOMPARE(errore([&] { congedata = fine->congedaSessione(sessione); }), QString());
        QCOMPARE(proxy.comandiRifiutati(), 1);
        QVERIFY(!congedata);
        QVERIFY(!finita());
        QCOMPARE(errore([&] { congedata = fine->congedaSessione(sessione); }), QString());
        QVERIFY(congedata);
        QVERIFY(!finita());
    }

    // A connection opened within the margin of the server's start whose reading again is refused once
    // (its form with the status refused for that statement) reads its run again at the next record, at
    // once, so that the sessions recorded on it are ended.
    void aConnectionOpenedAtTheStartRefusedOnceReadsItsRunAgain() {
        const auto orologioVero = qScopeGuard([] { ServerProva::riavvia(); });
        QCOMPARE(ServerProva::riavvia(false, QDateTime::currentSecsSinceEpoch()), QString());
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        auto presto = attraverso({10, 10});
        const ConnessioneServer::SessioneSulServer giovane = presto->sessioneDaRegistrare();
        QVERIFY(giovane.esecuzione.attivaDa &&
                *giovane.esecuzione.attivaDa < EsecuzioneServer::MargineSecondi);
        QTRY_VERIFY_WITH_TIMEOUT(*cn->leggiEsecuzione().attivaDa >= EsecuzioneServer::MargineSecondi, 60000);
        proxy.rifiutaComando("information_schema.GLOBAL_STATUS", 1969, "70100",
                             "Query execution was interrupted (max_statement_time exceeded)");
        QCOMPARE(presto->sessioneDaRegistrare(), giovane);
        QCOMPARE(proxy.comandiRifiutati(), 1);
        const ConnessioneServer::SessioneSulServer matura = presto->sessioneDaRegistrare();
        QCOMPARE(matura.id, giovane.id);
        QCOMPARE(matura.esecuzione.avvio, giovane.esecuzione.avvio);
        QVERIFY(matura.esecuzione.attivaDa &&
                *matura.esecuzione.attivaDa >= EsecuzioneServer::MargineSecondi);
        bool congedata = false;
        QCOMPARE(errore([&] { congedata = cn->congedaSessione(matura); }), QString());
        QVERIFY(congedata);
        conta(*presto, "prova");
        QCOMPARE(presto->riaperture(), 1);
    }

    // Ending a session sends one check of the server's process list and then the KILL, nothing in
    // between: a program that ends meanwhile does not wait for its endings, and the KILL is what ends the
    // session. Only then does the ending wait for the session to leave the list.
    void aSessionIsEndedWithOneCheckAndTheKill() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        auto fine = attraverso({10, 10});
        auto altra = ServerProva::connessione();
        const ConnessioneServer::SessioneSulServer sessione = altra->sessioneSulServer();
        proxy.osserva("information_schema.PROCESSLIST WHERE ID");
        proxy.trattieniComando("KILL CONNECTION");
        std::atomic<bool> finito{false};
        bool congedata = false;
        QString esito;
        std::thread filo([&] {
            esito = errore([&] { congedata = fine->congedaSessione(sessione); });
            finito = true;
        });
        const auto attesa = qScopeGuard([&] {
            proxy.sciogli();
            if (filo.joinable()) filo.join();
        });
        QTRY_COMPARE_WITH_TIMEOUT(proxy.comandiTrattenuti(), 1, 10000);
        const int controlli = proxy.osservati();
        proxy.sciogli();
        QTRY_VERIFY_WITH_TIMEOUT(finito.load(), 10000);
        filo.join();
        QCOMPARE(controlli, 1);
        QCOMPARE(esito, QString());
        QVERIFY(congedata);
        QCOMPARE(altra->interroga("SELECT 1").value(0).toInt(), 1);
        QCOMPARE(altra->riaperture(), 1);
    }

    // A session the server still lists once the whole wait has passed is not told gone: the KILL did not
    // end it (here, an account that may list every session but end none but its own).
    void aSessionStillListedAfterTheWaitIsNotToldGone() {
        const QString password = "osserva-" + QString::number(QRandomGenerator::global()->generate());
        QCOMPARE(
            ServerProva::eseguiComeAmministratore(QString("DROP USER IF EXISTS 'osservatore'@'%';"
                                                          "CREATE USER 'osservatore'@'%' IDENTIFIED BY '%1';"
                                                          "GRANT PROCESS ON *.* TO 'osservatore'@'%';"
                                                          "GRANT SELECT ON dblucenta.* TO 'osservatore'@'%';")
                                                      .arg(password)),
            QString());
        const auto via = qScopeGuard(
            [] { ServerProva::eseguiComeAmministratore("DROP USER IF EXISTS 'osservatore'@'%';"); });
        ConnessioneServer osservatore;
        QCOMPARE(errore([&] {
                     osservatore.apri(CostruisciStringaConnessione(ServerProva::host(), "dblucenta",
                                                                   "osservatore", password),
                                      {10, 1});
                 }),
                 QString());
        const ConnessioneServer::SessioneSulServer sessione = cn->sessioneSulServer();
        QElapsedTimer t;
        t.start();
        bool congedata = true;
        QCOMPARE(errore([&] { congedata = osservatore.congedaSessione(sessione); }), QString());
        QVERIFY(!congedata);
        QVERIFY2(t.elapsed() >= 900, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(conta(*cn, "prova"), 0);
        QCOMPARE(cn->riaperture(), 0);
    }

    // A server marked as not answering (a statement waited the whole time-out: what is asked of it fails
    // at once) is asked again as soon as any answer comes from it: a statement that was on its way and
    // ends, one that the server refuses, or a login that was on its way.
    void anAnswerFromTheServerEndsItsSilence_data() {
        QTest::addColumn<QString>("inViaggio"); // the statement on its way; empty: a login on its way
        QTest::newRow("a statement done") << "SELECT GET_LOCK('in_viaggio', 30)";
        QTest::newRow("a statement refused")
            << "SELECT IF(GET_LOCK('in_viaggio', 30), (SELECT t FROM prova), 0)";
        QTest::newRow("a login") << QString();
    }
    void anAnswerFromTheServerEndsItsSilence() {
        QFETCH(QString, inViaggio);
        cn->esegui("INSERT INTO prova (t) VALUES ('una'), ('due')");
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        auto ferma = attraverso({20, 2});
        std::unique_ptr<ConnessioneServer> altra;
        if (!inViaggio.isEmpty()) {
            altra = attraverso({20, 20});
            QCOMPARE(cn->interroga("SELECT GET_LOCK('in_viaggio', 0)").value(0).toInt(), 1);
        } else {
            proxy.imposta(ProxyProva::Modo::TrattieniNuova);
        }
        std::atomic<bool> finito{false};
        std::thread filo([&] {
            errore([&] {
                if (altra)
                    altra->interroga(inViaggio);
                else
                    altra = attraverso({20, 20});
            });
            finito = true;
        });
        const auto attesa = qScopeGuard([&] {
            proxy.sciogli();
            cn->interroga("SELECT RELEASE_LOCK('in_viaggio')");
            if (filo.joinable()) filo.join();
        });
        if (altra) {
            QTRY_COMPARE_WITH_TIMEOUT(
                cn->interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE STATE LIKE '%lock%'")
                    .value(0)
                    .toInt(),
                1, 10000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 1, 10000);
        }
        proxy.trattieniComando("'ferma'");
        QVERIFY(!errore([&] { ferma->interroga("SELECT 'ferma'"); }).isEmpty());
        QElapsedTimer silenzio;
        silenzio.start();
        QVERIFY(errore([&] { attraverso({20, 2}); }).contains("non ha risposto entro 2 secondi"));
        // The answer.
        if (inViaggio.isEmpty())
            proxy.sciogli();
        else
            cn->interroga("SELECT RELEASE_LOCK('in_viaggio')");
        QTRY_VERIFY_WITH_TIMEOUT(finito.load(), 10000);
        filo.join();
        QVERIFY(altra);
        QCOMPARE(errore([&] { QCOMPARE(conta(*attraverso({20, 2}), "prova"), 2); }), QString());
        QVERIFY2(silenzio.elapsed() < 1500, qPrintable(QString::number(silenzio.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestConnessioneServer)
#include "tst_ConnessioneServer.moc"
