// Opening the local database and its recordsets as the login and the other screens do: results,
// flags compared exactly, the damaged-file message, the error reports and the ordering appended to
// the caller's query text.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "DatabaseLocaleProva.h"
#include "Errore.h"

#include <QFile>
#include <QtTest>

// Every test function and data row gets a fresh environment and a new locale.db, then calls
// Apri_Databas and, in the later tests, Apri_Recordset_con_SQL on the handle it filled. The two
// functions signal success differently: Apri_Databas returns 1 when open and 0 when it did
// nothing, while Apri_Recordset_con_SQL returns 0 when the query ran. Other values are 2 for a
// damaged file or an error number that also appears in the message. Dialogs are read back from the
// list kept by the environment, so a test can also prove that nothing was shown.
class TestAperturaDatabase : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    QString file;

private slots:
    void init() {
        amb = std::make_unique<AmbienteProva>();
        file = amb->percorso("locale.db");
        // B goes in before A on purpose: ordering by ID gives B first and ordering by codice gives
        // A first, so the ordering test can tell the two apart. An empty text from crea means that
        // the script ran without error.
        QCOMPARE(DatabaseLocaleProva::crea(file, "INSERT INTO Carrello (codice) VALUES ('B'), ('A');"),
                 QString());
    }
    void cleanup() { amb.reset(); }

    void aBlankPathDoesNothing_data() {
        QTest::addColumn<QString>("percorso");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "    ";
    }
    void aBlankPathDoesNothing() {
        QFETCH(QString, percorso);
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, percorso, "SI", "SI"), 0);
        QVERIFY(!db);
        // A handle already there stays as it was.
        QCOMPARE(Apri_Databas(db, file, "SI", "SI"), 1);
        // The copy of the shared pointer makes the later comparison one of identity: a blank path
        // must leave the same open database in the handle, not close it or replace it with a new
        // one.
        const auto prima = db;
        QCOMPARE(Apri_Databas(db, percorso, "SI", "SI"), 0);
        QCOMPARE(db, prima);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void aDamagedFileShowsTheRepairMessage() {
        const QString rotto = amb->percorso("rotto.db");
        // 2048 bytes of the same value give a file that exists and has content but no database
        // header. This keeps the case apart from the missing file, which returns 3024, and from an
        // empty file, which SQLite would accept as a new database.
        amb->creaFile("rotto.db", QByteArray(2048, '\x5a'));
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, rotto, "SI", "SI"), 2);
        QVERIFY(!db);
        // Exactly one dialog is expected, so the repair message takes the place of the usual
        // "Errore: ..." report instead of being added to it.
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const auto& m = amb->dialoghi.mostrati().first();
        QCOMPARE(m.testo,
                 QString::fromUtf8("Attenzione, l'archivio dati è danneggiato, si consiglia di eseguire la "
                                   "funzione di riparazione  \r\n(premere pulsante rosso RI), nel caso non "
                                   "funzionasse attivare la chat per contattare un nostro tecnico."));
        QCOMPARE(m.icona, Dialoghi::Icona::Critica);
        QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(m.titolo, QString("Praxilo"));
    }

    void aMissingFileIsReportedAndNotCreated() {
        const QString mancante = amb->percorso("mancante.db");
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, mancante, "SI", "SI"), 3024);
        QVERIFY(!db);
        // SQLite can create a file that it is asked to open. If that happened here, a wrong path
        // would give an empty database and the failure would surface later, at the first query.
        QVERIFY(!QFile::exists(mancante));
        QCOMPARE(amb->dialoghi.testi(), QStringList({"Errore: 3024 - Impossibile trovare il file '" +
                                                     mancante + "'. in: Apri_Databas"}));
    }

    // The first flag decides writing and the second sharing, independently. "si" with "SI" gives
    // read-only and shared, while "SI" with "si" gives writable and exclusive. Lower case, mixed
    // case, an empty text and a leading blank all count as a no, so the comparison must neither
    // trim nor ignore case.
    void flagsCountOnlyWhenExactlySi_data() {
        QTest::addColumn<QString>("scrittura");
        QTest::addColumn<QString>("condiviso");
        QTest::addColumn<bool>("soloLettura");
        QTest::addColumn<bool>("esclusivo");
        QTest::newRow("SI SI") << "SI"
                               << "SI" << false << false;
        QTest::newRow("si SI") << "si"
                               << "SI" << true << false;
        QTest::newRow("Si SI") << "Si"
                               << "SI" << true << false;
        QTest::newRow("NO SI") << "NO"
                               << "SI" << true << false;
        QTest::newRow("SI si") << "SI"
                               << "si" << false << true;
        QTest::newRow("SI empty") << "SI"
                                  << "" << false << true;
        QTest::newRow("' SI' SI") << " SI"
                                  << "SI" << true << false;
    }
    void flagsCountOnlyWhenExactlySi() {
        QFETCH(QString, scrittura);
        QFETCH(QString, condiviso);
        QFETCH(bool, soloLettura);
        QFETCH(bool, esclusivo);
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, file, scrittura, condiviso), 1);
        QVERIFY(db && db->aperto());
        QCOMPARE(db->soloLettura(), soloLettura);
        QCOMPARE(db->esclusivo(), esclusivo);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    // The opening itself succeeds with 1 and reading works; the refusal comes at the first write,
    // as an Errore thrown by esegui with a negative number. The last count is taken from the file
    // by a separate helper, so it shows what is stored and not what this handle believes.
    void readOnlyMeansAWriteFails() {
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, file, "si", "SI"), 1);
        QCOMPARE(db->interroga("SELECT count(*) FROM Carrello").value(0).toInt(), 2);
        try {
            db->esegui("DELETE FROM Carrello");
            QFAIL("a read-only database took a write");
        } catch (const Errore& e) {
            QVERIFY(e.numero < 0);
        }
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM Carrello"), QString("2"));
    }

    // The lower-case "si" makes the first opening exclusive, so the second gets 3045 and its
    // handle stays empty. Releasing primo, the last owner of that database, must free the file at
    // once, because the same call is then expected to return 1.
    void anExclusiveOpeningKeepsTheSecondOut() {
        std::shared_ptr<DatabaseLocale> primo, secondo;
        QCOMPARE(Apri_Databas(primo, file, "SI", "si"), 1);
        QCOMPARE(Apri_Databas(secondo, file, "SI", "SI"), 3045);
        QVERIFY(!secondo);
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY(amb->dialoghi.ultimo().startsWith("Errore: 3045 - "));
        QVERIFY(amb->dialoghi.ultimo().endsWith(" in: Apri_Databas"));
        primo.reset();
        QCOMPARE(Apri_Databas(secondo, file, "SI", "SI"), 1);
    }

    void theOrderingStaysInTheCallersText() {
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, file, "SI", "SI"), 1);
        Recordset rs;
        // The query text is passed as a variable because the function changes it in place: "Select
        // * from Carrello" with "ID" comes back ending in " order by ID". It is therefore set
        // again before each call, or the next ordering would be added after the first one.
        QString sql = "Select * from Carrello";
        QCOMPARE(Apri_Recordset_con_SQL(rs, db, sql, "ID", false), 0);
        QCOMPARE(sql, QString("Select * from Carrello order by ID"));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.text("codice"), QString("B"));
        sql = "Select * from Carrello";
        QCOMPARE(Apri_Recordset_con_SQL(rs, db, sql, "codice", false), 0);
        QCOMPARE(rs.text("codice"), QString("A"));
        sql = "Select * from Carrello";
        // An empty ordering must add nothing at all, not even a trailing "order by", which would
        // make the SQL invalid.
        QCOMPARE(Apri_Recordset_con_SQL(rs, db, sql, "", false), 0);
        QCOMPARE(sql, QString("Select * from Carrello"));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void aFailingQueryKeepsTheRecordset_data() {
        QTest::addColumn<bool>("silenzioso");
        QTest::newRow("reported") << false;
        QTest::newRow("silent") << true;
    }
    // The last argument silences the dialog but not the result: 3265 comes back in both rows. The
    // recordset must be replaced after the new query has succeeded and not before, since the
    // caller still finds the two earlier rows and the ID column in it.
    void aFailingQueryKeepsTheRecordset() {
        QFETCH(bool, silenzioso);
        std::shared_ptr<DatabaseLocale> db;
        QCOMPARE(Apri_Databas(db, file, "SI", "SI"), 1);
        Recordset rs;
        QString sql = "Select * from Carrello";
        QCOMPARE(Apri_Recordset_con_SQL(rs, db, sql, "", true), 0);
        sql = "Select * from Nessuna";
        QCOMPARE(Apri_Recordset_con_SQL(rs, db, sql, "", silenzioso), 3265);
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.fieldName(0), QString("ID"));
        if (silenzioso) {
            QVERIFY(amb->dialoghi.mostrati().isEmpty());
        } else {
            QCOMPARE(amb->dialoghi.mostrati().size(), 1);
            QVERIFY(amb->dialoghi.ultimo().startsWith("Errore: 3265 - "));
            QVERIFY(amb->dialoghi.ultimo().endsWith(" in: Apri_Recordset_con_SQL"));
        }
        // No database at all: the handle is not set.
        std::shared_ptr<DatabaseLocale> nessuno;
        sql = "Select * from Carrello";
        QCOMPARE(Apri_Recordset_con_SQL(rs, nessuno, sql, "", true), 91);
    }
};

QTEST_GUILESS_MAIN(TestAperturaDatabase)
#include "tst_AperturaDatabase.moc"
