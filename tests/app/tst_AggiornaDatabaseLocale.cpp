// The schema upgrade of the local database on real files: older files gain the VAT columns and the table
// of the orders in flight silently, a second run shows nothing, a missing cart table gives its two
// messages, locks and read-only files.
#include "AggiornaDatabaseLocale.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "DatabaseLocaleProva.h"
#include "Sessione.h"

#include <QtTest>

// Each test makes a real file with DatabaseLocaleProva::crea, damages or ages it with extra SQL,
// opens it into the session and runs AggiornaDatabaseLocale, which takes its connection from there
// and not as an argument. The outcome is then read from the messages gathered in amb->dialoghi and
// from the file itself. crea returns an empty text on success, hence the comparisons with
// QString().
class TestAggiornaDatabaseLocale : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Set again by init for each test and each data row, inside that run's own environment.
    QString file;

    // The cart table's columns as SQLite declares them: "name type" each.
    QString colonneIva() const {
        // Lists the columns found in table order, for example "aliquota_iva INTEGER, imposta
        // REAL". With neither present, group_concat runs over no rows and the result is empty.
        return DatabaseLocaleProva::valore(
            file, "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('Carrello') "
                  "WHERE name IN ('aliquota_iva', 'imposta')");
    }

    // Opens `file` into the session; "NO" asks for a read-only connection. A failed QCOMPARE in a
    // helper marks the test as failed but returns from the helper only, so the calling test goes
    // on.
    void apri(const QString& scrittura = "SI") {
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, scrittura, "SI"), 1);
    }

private slots:
    // QtTest calls this before each data row too, so no row sees the messages or the file of the
    // one before.
    void init() {
        amb = std::make_unique<AmbienteProva>();
        file = amb->percorso("locale.db");
    }
    void cleanup() { amb.reset(); }

    // Old files are imitated by dropping columns from the present schema. The last row drops
    // nothing and shows that a complete file is left alone.
    void olderFilesGainTheMissingColumns_data() {
        QTest::addColumn<QString>("sqlVecchio");
        QTest::newRow("both missing") << "ALTER TABLE Carrello DROP COLUMN imposta;"
                                         "ALTER TABLE Carrello DROP COLUMN aliquota_iva;";
        QTest::newRow("imposta missing") << "ALTER TABLE Carrello DROP COLUMN imposta;";
        QTest::newRow("aliquota_iva missing") << "ALTER TABLE Carrello DROP COLUMN aliquota_iva;";
        QTest::newRow("none missing") << "";
    }
    void olderFilesGainTheMissingColumns() {
        QFETCH(QString, sqlVecchio);
        // The line is inserted before the upgrade, to prove that adding columns keeps the existing
        // rows.
        QCOMPARE(DatabaseLocaleProva::crea(file, sqlVecchio +
                                                     "INSERT INTO Carrello (codice, totale_acquisto_variaz) "
                                                     "VALUES ('riga', 10);"),
                 QString());
        apri();
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        // Both orders are accepted because an added column goes to the end of the table: with only
        // aliquota_iva missing, the result is "imposta REAL, aliquota_iva INTEGER".
        const QString attese = colonneIva();
        QVERIFY2(attese == "aliquota_iva INTEGER, imposta REAL" ||
                     attese == "imposta REAL, aliquota_iva INTEGER",
                 qPrintable(attese));
        // The lines already there keep their values; the new columns are Null.
        QCOMPARE(
            DatabaseLocaleProva::valore(file, "SELECT codice || ':' || totale_acquisto_variaz FROM Carrello"),
            QString("riga:10.0"));
        // The insert names neither VAT column, so the single row must have a Null imposta and the
        // count is 1.
        if (!sqlVecchio.isEmpty())
            QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM Carrello WHERE imposta IS NULL"),
                     QString("1"));

        // The login screen shown again: the upgrade runs again and shows nothing.
        apri();
        // Comparing with the first run's text shows that the columns are neither repeated nor
        // moved.
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QCOMPARE(colonneIva(), attese);
    }

    // A file made before the table of the orders in flight gains it, as a new file has it: the same
    // columns of the same types; a file whose table keeps no sent values gains their columns, and its
    // record stays; a second run shows nothing.
    void olderFilesGainTheTableOfOrdersInFlight_data() {
        QTest::addColumn<QString>("vecchio");
        QTest::addColumn<QString>("record"); // what the record holds after the upgrade
        QTest::newRow("no table") << "DROP TABLE InvioInSospeso;"
                                  << "";
        // This table stops at `riga`, without `testata` and `inviata`. The expected record
        // therefore ends in "||": two separators, each followed by an empty value.
        QTest::newRow("a table without the sent values")
            << "DROP TABLE InvioInSospeso; CREATE TABLE InvioInSospeso (numero INTEGER, codice_cliente TEXT, "
               "id_sessione INTEGER, host_sessione TEXT, id_riga INTEGER, riga TEXT); INSERT INTO "
               "InvioInSospeso VALUES (77, 'RSS001', 5, 'h:1', 2, '{}');"
            << "77|RSS001|5|h:1|2|{}||";
    }
    void olderFilesGainTheTableOfOrdersInFlight() {
        QFETCH(QString, vecchio);
        QFETCH(QString, record);
        // A second file with the full schema serves as the model that the aged one has to match.
        const QString nuovo = amb->percorso("nuovo.db");
        QCOMPARE(DatabaseLocaleProva::crea(nuovo), QString());
        QCOMPARE(DatabaseLocaleProva::crea(file, vecchio), QString());
        const auto colonne = [](const QString& f) {
            return DatabaseLocaleProva::valore(
                f, "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('InvioInSospeso')");
        };
        // Makes sure the file really starts out different; otherwise the comparisons below would
        // pass without any upgrade.
        QVERIFY(colonne(file) != colonne(nuovo));
        // The first round upgrades and the second, on a reopened file, must find nothing to do and
        // say nothing.
        for (int volta = 0; volta < 2; ++volta) {
            apri();
            AggiornaDatabaseLocale();
            QCOMPARE(amb->dialoghi.testi(), QStringList());
            QCOMPARE(colonne(file), colonne(nuovo));
        }
        // Pins the model itself to a literal list, since the comparison of the two files alone
        // would also pass if both were wrong in the same way.
        QCOMPARE(colonne(nuovo), QString("numero INTEGER, codice_cliente TEXT, id_sessione INTEGER, "
                                         "host_sessione TEXT, id_riga INTEGER, riga TEXT, testata TEXT, "
                                         "inviata TEXT"));
        // ifnull is needed because joining a Null with || makes the whole text Null, and
        // group_concat would then skip the record. For the table created anew there are no
        // records, and the empty result equals the expected "".
        QCOMPARE(DatabaseLocaleProva::valore(file,
                                             "SELECT group_concat(numero || '|' || codice_cliente || '|' || "
                                             "id_sessione || '|' || host_sessione || '|' || id_riga || '|' "
                                             "|| riga || '|' || ifnull(testata, '') || '|' || "
                                             "ifnull(inviata, '')) FROM InvioInSospeso"),
                 record);
    }

    // The order counts: first the message about the table, then the trapped error reported under
    // the procedure's name.
    void aMissingCartTableGivesBothMessages() {
        QCOMPARE(DatabaseLocaleProva::crea(file, "DROP TABLE Carrello;"), QString());
        apri();
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({"Tabella CARRELLO non trovata!",
                              "Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                              "AggiornaDatabase"}));
        // Both messages must look alike: one OK button, no icon and the same title.
        for (const auto& m : amb->dialoghi.mostrati()) {
            QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
            QCOMPARE(m.icona, Dialoghi::Icona::Nessuna);
            QCOMPARE(m.titolo, QString("Praxilo"));
        }
    }

    // apri is not called, so the upgrade finds no connection in the session. Only the error
    // appears, without the message about the cart table.
    void noDatabaseOpenIsReported() {
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({"Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                              "AggiornaDatabase"}));
    }

    // One column is missing, so the upgrade has something to write and runs into the read-only
    // connection. Just the beginning and the end of the message are checked, leaving the
    // description between them free.
    void aReadOnlyFileIsReportedOnceAndLeftAsItIs() {
        QCOMPARE(DatabaseLocaleProva::crea(file, "ALTER TABLE Carrello DROP COLUMN imposta;"), QString());
        apri("NO");
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().startsWith("Errore: -2147467259 - "),
                 qPrintable(amb->dialoghi.ultimo()));
        QVERIFY(amb->dialoghi.ultimo().endsWith(" in: AggiornaDatabase"));
        QCOMPARE(colonneIva(), QString("aliquota_iva INTEGER"));
    }

    void aFileHeldExclusivelyElsewhereEndsTheUpgradeSilently() {
        QCOMPARE(DatabaseLocaleProva::crea(file, "ALTER TABLE Carrello DROP COLUMN imposta;"), QString());
        // The connection is made by hand because apri offers no way to shorten the lock wait; with
        // 50 ms the test does not sit through the default one.
        DatabaseLocale::Opzioni breve;
        breve.attesaBloccoMs = 50;
        auto db = std::make_shared<DatabaseLocale>();
        db->apri(file, breve);
        sessione().DbLocale = db;
        DatabaseLocale altroProgramma;
        altroProgramma.apri(file);
        // An exclusive transaction on a second connection; in SQLite's rollback journal mode it
        // bars other connections from reading as well as from writing.
        altroProgramma.esegui("BEGIN EXCLUSIVE");
        AggiornaDatabaseLocale();
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        // Released before the columns are read, as colonneIva has to get into the same file.
        altroProgramma.esegui("ROLLBACK");
        QCOMPARE(colonneIva(), QString("aliquota_iva INTEGER"));
        // A later load adds the column.
        AggiornaDatabaseLocale();
        // The same session connection is used again without reopening, so the blocked attempt has
        // not left it unusable.
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QCOMPARE(colonneIva(), QString("aliquota_iva INTEGER, imposta REAL"));
    }

    void aFileBeingWrittenElsewhereSkipsTheLockedSteps() {
        QCOMPARE(DatabaseLocaleProva::crea(file, "ALTER TABLE Carrello DROP COLUMN imposta;"
                                                 "ALTER TABLE Carrello DROP COLUMN aliquota_iva;"),
                 QString());
        DatabaseLocale::Opzioni breve;
        breve.attesaBloccoMs = 50;
        auto db = std::make_shared<DatabaseLocale>();
        db->apri(file, breve);
        sessione().DbLocale = db;
        DatabaseLocale altroProgramma;
        altroProgramma.apri(file);
        // Unlike the exclusive case, an immediate transaction takes the write lock but still lets
        // others read: the upgrade can look at the schema, while its changes are refused.
        altroProgramma.esegui("BEGIN IMMEDIATE");
        AggiornaDatabaseLocale();
        altroProgramma.esegui("ROLLBACK");
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        // Empty means that neither column was added; the refused steps leave no half-made change
        // and no message.
        QCOMPARE(colonneIva(), QString());
    }
};

// Runs without a GUI application, which suffices because the messages are collected as data and no
// window is shown.
QTEST_GUILESS_MAIN(TestAggiornaDatabaseLocale)
#include "tst_AggiornaDatabaseLocale.moc"
