// How a run of the server read earlier stands to the run read now: the same only when both tell the same
// server process (host name and port) and the same start, and the earlier reading was taken when the
// server had been up long enough that a server started again since reads a later start; another when
// either differs; not told when the earlier reading was young; nothing to compare when a reading lacks the
// process or the start. The server_id, a setting, plays no part.
#include "ErroreOdbc.h"
#include "EsecuzioneServer.h"
#include "Recordset.h"
#include "TabellaDati.h"

#include <QtTest>
#include <memory>

using Confronto = EsecuzioneServer::Confronto;

Q_DECLARE_METATYPE(EsecuzioneServer)

namespace {

// One row of five text cells as a server gives them, "~" for Null.
Recordset riga(const QStringList& celle) {
    QVector<TabellaDati::Colonna> colonne;
    for (int c = 0; c < celle.size(); ++c)
        colonne.append({QString("c%1").arg(c), TabellaDati::Tipo::Testo});
    auto t = std::make_shared<TabellaDati>(colonne);
    for (const QString& cella : celle) {
        const QByteArray b = cella.toUtf8();
        if (cella == "~")
            t->cellaNulla();
        else
            t->cella(b.constData(), b.size());
    }
    return Recordset(t);
}

// A result with `colonne` text columns and no row.
Recordset vuota(int colonne) {
    QVector<TabellaDati::Colonna> c;
    for (int k = 0; k < colonne; ++k)
        c.append({QString("c%1").arg(k), TabellaDati::Tipo::Testo});
    return Recordset(std::make_shared<TabellaDati>(c));
}

// The form a statement that reads the run is: 0 with information_schema's status, 1 with
// performance_schema's, 2 with the identity alone, 3 with neither.
int formaDi(const QString& sql) {
    if (sql.contains("information_schema.GLOBAL_STATUS")) return 0;
    if (sql.contains("performance_schema.global_status")) return 1;
    return sql.contains("@@hostname") ? 2 : 3;
}

} // namespace

class TestEsecuzioneServer : public QObject {
    Q_OBJECT

private slots:
    void aRunIsTheSameOnlyWhenItCanBe_data() {
        QTest::addColumn<EsecuzioneServer>("prima");
        QTest::addColumn<EsecuzioneServer>("ora");
        QTest::addColumn<Confronto>("atteso");
        const QString server = "1/lucenta-db/3306";
        const qint64 avvio = 1'797'000'000;
        const auto run = [&](qint64 attiva, QString identita = {}, std::optional<qint64> inizio = {}) {
            return EsecuzioneServer{identita.isNull() ? server : identita, inizio ? inizio : avvio, attiva};
        };
        const EsecuzioneServer ora = run(7200);
        QTest::newRow("up long at the reading") << run(3600) << ora << Confronto::Stessa;
        QTest::newRow("up for the margin")
            << run(EsecuzioneServer::MargineSecondi) << ora << Confronto::Stessa;
        // A server started again within the second of the reading may read the same start.
        QTest::newRow("up a second") << run(1) << ora << Confronto::Incerta;
        QTest::newRow("just started") << run(0) << ora << Confronto::Incerta;
        QTest::newRow("the reading now just after the start") << run(3600) << run(0) << Confronto::Stessa;
        QTest::newRow("started a second later") << run(3600) << run(0, server, avvio + 1) << Confronto::Altra;
        QTest::newRow("started earlier") << run(0) << run(10, server, avvio - 5) << Confronto::Altra;
        QTest::newRow("another server, the same start")
            << run(3600) << run(3600, "2/lucenta-db2/3306") << Confronto::Altra;
        QTest::newRow("another port") << run(3600) << run(3600, "1/lucenta-db/3307") << Confronto::Altra;
        QTest::newRow("another host name, the same server_id")
            << run(3600) << run(3600, "1/lucenta-db2/3306") << Confronto::Altra;
        // SET GLOBAL server_id on the running server: the same process.
        QTest::newRow("the server_id changed")
            << run(3600) << run(7200, "7/lucenta-db/3306") << Confronto::Stessa;
        QTest::newRow("the server_id untold") << run(3600, "/lucenta-db/3306") << ora << Confronto::Stessa;
        QTest::newRow("another server, its start untold")
            << EsecuzioneServer{server, {}, {}} << EsecuzioneServer{"2/lucenta-db2/3306", {}, {}}
            << Confronto::Altra;
        QTest::newRow("the identity untold then")
            << EsecuzioneServer{{}, avvio, 3600} << ora << Confronto::Ignota;
        QTest::newRow("the identity untold now")
            << run(3600) << EsecuzioneServer{{}, avvio, 3600} << Confronto::Ignota;
        // As a record of the version before keeps a server that answered Null for its identity.
        QTest::newRow("an identity of Nulls then") << run(3600, "//") << ora << Confronto::Ignota;
        QTest::newRow("the host name untold now") << run(3600) << run(7200, "1//3306") << Confronto::Ignota;
        QTest::newRow("the start untold then")
            << EsecuzioneServer{server, {}, {}} << ora << Confronto::Ignota;
        QTest::newRow("the start untold now")
            << run(3600) << EsecuzioneServer{server, {}, {}} << Confronto::Ignota;
        QTest::newRow("the uptime untold then")
            << EsecuzioneServer{server, avvio, {}} << ora << Confronto::Incerta;
        QTest::newRow("nothing read") << EsecuzioneServer{} << EsecuzioneServer{} << Confronto::Ignota;
    }
    void aRunIsTheSameOnlyWhenItCanBe() {
        QFETCH(EsecuzioneServer, prima);
        QFETCH(EsecuzioneServer, ora);
        QFETCH(Confronto, atteso);
        QCOMPARE(prima.confronta(ora), atteso);
    }

    // What a server tells of itself, as a row of its server_id, host name, port, start and uptime: a
    // value it answers Null for is not told, and a host name or port untold leaves the process untold.
    void aRunIsReadFromWhatTheServerTells_data() {
        QTest::addColumn<QStringList>("celle");
        QTest::addColumn<QString>("identita");
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QString>("idServer");
        QTest::addColumn<bool>("avvioNoto");
        QTest::newRow("all told") << QStringList{"1", "lucenta-db", "3306", "1797000000", "60"}
                                  << "1/lucenta-db/3306"
                                  << "lucenta-db/3306"
                                  << "1" << true;
        QTest::newRow("Null for the identity") << QStringList{"~", "~", "~", "1797000000", "60"} << ""
                                               << ""
                                               << "" << true;
        QTest::newRow("Null for the host name") << QStringList{"1", "~", "3306", "1797000000", "60"} << ""
                                                << ""
                                                << "" << true;
        QTest::newRow("Null for the server_id")
            << QStringList{"~", "lucenta-db", "3306", "~", "~"} << "/lucenta-db/3306"
            << "lucenta-db/3306"
            << "" << false;
    }
    void aRunIsReadFromWhatTheServerTells() {
        QFETCH(QStringList, celle);
        QFETCH(QString, identita);
        QFETCH(QString, processo);
        QFETCH(QString, idServer);
        QFETCH(bool, avvioNoto);
        const EsecuzioneServer e = EsecuzioneServer::daRiga(riga(celle), 0);
        QCOMPARE(e.identita, identita);
        QCOMPARE(e.processo(), processo);
        QCOMPARE(e.idServer(), idServer);
        QCOMPARE(bool(e.avvio), avvioNoto);
        // Two readings of a server that tells no process are never the same server.
        if (processo.isEmpty()) QCOMPARE(e.confronta(e), Confronto::Ignota);
    }

    // The run read with other columns in one statement: a server that refuses the form with its status
    // (its status tables not readable, as behind some proxies), or even its identity, still answers the
    // columns, the run then told as far as it can; the forms it refuses for good (here a right it lacks) are
    // not tried again, so that such a server costs one statement a reading; a lost connection is thrown at
    // once.
    void theRunIsReadWithWhatTheServerAnswers_data() {
        QTest::addColumn<QStringList>("rifiutate"); // what a statement the server refuses holds
        QTest::addColumn<int>("forma");             // the form that answers
        QTest::addColumn<QString>("processo");
        QTest::addColumn<bool>("avvioNoto");
        QTest::newRow("everything answered") << QStringList{} << 0 << "lucenta-db/3306" << true;
        QTest::newRow("the status in performance_schema")
            << QStringList{"information_schema.GLOBAL_STATUS"} << 1 << "lucenta-db/3306" << true;
        QTest::newRow("no status") << QStringList{"STATUS", "status"} << 2 << "lucenta-db/3306" << false;
        QTest::newRow("no status, no host name")
            << QStringList{"STATUS", "status", "@@hostname"} << 3 << "" << false;
    }
    void theRunIsReadWithWhatTheServerAnswers() {
        QFETCH(QStringList, rifiutate);
        QFETCH(int, forma);
        QFETCH(QString, processo);
        QFETCH(bool, avvioNoto);
        QStringList inviate;
        const auto interroga = [&](const QString& sql) {
            inviate << sql;
            for (const QString& r : rifiutate)
                if (sql.contains(r)) throw ErroreOdbc("Access denied", "42000", 1227);
            QStringList celle{"1", "42"};
            if (sql.contains("VARIABLE_VALUE"))
                celle << QStringList{"1", "lucenta-db", "3306", "1797000000", "60"};
            else if (sql.contains("@@hostname"))
                celle << QStringList{"1", "lucenta-db", "3306"};
            return riga(celle);
        };
        int prova = 0;
        const auto [rs, e] = EsecuzioneServer::leggiCon(interroga, "?, CONNECTION_ID()", &prova);
        QCOMPARE(prova, forma);
        QCOMPARE(inviate.size(), forma + 1);
        QVERIFY(inviate.last().startsWith("SELECT ?, CONNECTION_ID()"));
        QCOMPARE(rs.value(1).toInt(), 42);
        QCOMPARE(e.processo(), processo);
        QCOMPARE(bool(e.avvio), avvioNoto);
        inviate.clear();
        EsecuzioneServer::leggiCon(interroga, "?, CONNECTION_ID()", &prova);
        QCOMPARE(inviate.size(), 1);

        const auto persa = [&](const QString& sql) -> Recordset {
            inviate << sql;
            throw ErroreOdbc("Lost connection to server during query", "08S01", 2013);
        };
        inviate.clear();
        bool lanciata = false;
        try {
            EsecuzioneServer::leggiCon(persa, "?, CONNECTION_ID()", &prova);
        } catch (const ErroreOdbc& errore) {
            lanciata = errore.connessionePersa();
        }
        QVERIFY(lanciata);
        QCOMPARE(inviate.size(), 1);
    }

    // What a form's status table answers: "riga" its uptime, "vuota" no row (a status that keeps no
    // uptime, as performance_schema's with performance_schema off, MariaDB's default), or the error
    // "native/SQLSTATE", always or "una volta" (once). A form is kept for the next reading only when the
    // server refuses it for good (no such table, no right to read it, no uptime in it): one refused by a
    // statement time limit, an interruption or a proxy's own error answers by the next form that once,
    // and is tried first again the next time.
    void aFormIsKeptOnlyWhenRefusedForGood_data() {
        QTest::addColumn<QString>("informationSchema");
        QTest::addColumn<QString>("performanceSchema");
        QTest::addColumn<int>("forma");   // the form that answers the first reading
        QTest::addColumn<int>("tenuta");  // the form the next reading tries first
        QTest::addColumn<int>("seconda"); // the form that answers it
        QTest::newRow("a statement time limit once, MariaDB's empty performance_schema")
            << "1969/70100 una volta"
            << "vuota" << 2 << 0 << 0;
        QTest::newRow("interrupted once") << "1317/70100 una volta"
                                          << "riga" << 1 << 0 << 0;
        QTest::newRow("a proxy's own error once") << "9001/HY000 una volta"
                                                  << "riga" << 1 << 0 << 0;
        QTest::newRow("an error without a number once") << "0/ una volta"
                                                        << "riga" << 1 << 0 << 0;
        QTest::newRow("no such table (MySQL 8)") << "1109/42S02"
                                                 << "riga" << 1 << 1 << 1;
        QTest::newRow("turned off (MySQL 5.7)") << "3167/HY000"
                                                << "riga" << 1 << 1 << 1;
        QTest::newRow("no right, and no uptime in performance_schema") << "1142/42000"
                                                                       << "vuota" << 2 << 2 << 2;
        QTest::newRow("no such table, and performance_schema refused once")
            << "1146/42S02"
            << "1969/70100 una volta" << 2 << 1 << 1;
        QTest::newRow("a status that keeps no uptime") << "vuota"
                                                       << "riga" << 1 << 1 << 1;
        QTest::newRow("no status keeps an uptime") << "vuota"
                                                   << "vuota" << 2 << 2 << 2;
    }
    void aFormIsKeptOnlyWhenRefusedForGood() {
        QFETCH(QString, informationSchema);
        QFETCH(QString, performanceSchema);
        QFETCH(int, forma);
        QFETCH(int, tenuta);
        QFETCH(int, seconda);
        QStringList inviate;
        QMap<int, int> rifiuti; // times each status form was refused
        const auto interroga = [&](const QString& sql) {
            inviate << sql;
            const int f = formaDi(sql);
            if (f < 2) {
                const QString risposta = f == 0 ? informationSchema : performanceSchema;
                if (risposta == "vuota") return vuota(7);
                if (risposta != "riga" && (!risposta.endsWith("una volta") || rifiuti[f] == 0)) {
                    ++rifiuti[f];
                    const QString errore = risposta.section(' ', 0, 0);
                    throw ErroreOdbc("refused", errore.section('/', 1), errore.section('/', 0, 0).toInt());
                }
                return riga({"1", "42", "1", "lucenta-db", "3306", "1797000000", "60"});
            }
            return riga({"1", "42", "1", "lucenta-db", "3306"});
        };
        int prova = 0;
        {
            const auto [rs, e] = EsecuzioneServer::leggiCon(interroga, "?, CONNECTION_ID()", &prova);
            QCOMPARE(formaDi(inviate.last()), forma);
            QCOMPARE(rs.recordCount(), 1);
            QCOMPARE(rs.value(1).toInt(), 42);
            QCOMPARE(bool(e.avvio), forma < 2);
            QCOMPARE(e.processo(), QString("lucenta-db/3306"));
        }
        QCOMPARE(prova, tenuta);
        inviate.clear();
        const auto [rs, e] = EsecuzioneServer::leggiCon(interroga, "?, CONNECTION_ID()", &prova);
        QCOMPARE(formaDi(inviate.first()), tenuta);
        QCOMPARE(formaDi(inviate.last()), seconda);
        QCOMPARE(bool(e.avvio), seconda < 2);
        QCOMPARE(rs.value(1).toInt(), 42);
        QCOMPARE(prova, tenuta);
    }
};

QTEST_GUILESS_MAIN(TestEsecuzioneServer)
#include "tst_EsecuzioneServer.moc"
