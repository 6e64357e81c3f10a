// The local database on real SQLite files: opening rules (never creating a file, read-only, exclusive),
// values and Null, the engine's error numbers, transactions and the schema operations of the upgrade.
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "Errore.h"
#include "NumeroErrore.h"
#include "Valuta.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fields not set here keep the defaults of Opzioni. The short default wait keeps tests that hit a
// lock quick, since the lock holder lives in the same thread and cannot let go while the other
// handle waits.
DatabaseLocale::Opzioni opzioni(bool soloLettura, bool esclusivo, int attesaMs = 100) {
    DatabaseLocale::Opzioni o;
    o.soloLettura = soloLettura;
    o.esclusivo = esclusivo;
    o.attesaBloccoMs = attesaMs;
    return o;
}

} // namespace

// Qt Test runs each private slot as a test of its own and calls init before every one, and before
// every data row. Each therefore starts from a newly created database and can count rows without
// regard to the others.
class TestDatabaseLocale : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Lies inside dir, so it is valid only until the next init replaces that directory.
    QString file;

private slots:
    void init() {
        // Replacing the pointer deletes the previous directory with its files. The handles of the
        // earlier test were locals and are gone by then.
        dir = std::make_unique<QTemporaryDir>();
        file = dir->filePath("locale.db");
        // An empty string from crea means success; otherwise its text shows up in the failure
        // message.
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
    }

    // The column names and types must match the QFETCH calls in the test below, which runs once
    // per row.
    void aMissingFileIsNeverCreated_data() {
        QTest::addColumn<bool>("soloLettura");
        QTest::addColumn<bool>("esclusivo");
        QTest::newRow("shared, writable") << false << false;
        QTest::newRow("read-only") << true << false;
        QTest::newRow("exclusive") << false << true;
    }
    void aMissingFileIsNeverCreated() {
        QFETCH(bool, soloLettura);
        QFETCH(bool, esclusivo);
        const QString mancante = dir->filePath("mancante.db");
        DatabaseLocale db;
        try {
            db.apri(mancante, opzioni(soloLettura, esclusivo));
            // QFAIL records the failure and returns from the test. It throws nothing, so the catch
            // below does not swallow it.
            QFAIL("a missing file must not open");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3024);
            QVERIFY(e.descrizione.contains(mancante));
        }
        // A failed open must leave the handle closed and the disk untouched. SQLite creates a
        // missing file by default, so both the database and its rollback journal are looked for.
        QVERIFY(!db.aperto());
        QVERIFY(!QFile::exists(mancante));
        QVERIFY(!QFile::exists(mancante + "-journal"));
    }

    void aFileThatIsNoDatabaseIsReportedAsDamaged() {
        const QString rotto = dir->filePath("rotto.db");
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content matters: SQLite accepts an empty file as an empty database, while 4096 bytes
        // of 'x' lack its header.
        f.write(QByteArray(4096, 'x'));
        f.close();
        DatabaseLocale db;
        QCOMPARE(numeroErrore([&] { db.apri(rotto); }), 3343);
        QVERIFY(!db.aperto());
    }

    void valuesAndNullRoundTrip() {
        DatabaseLocale db;
        db.apri(file);
        // Values bind to the question marks in order, and the result is the number of rows
        // changed. The row mixes a quote and non-ASCII text, an empty string, a currency, a tiny
        // double and an explicit Null; imposta is left out to check that an omitted column reads
        // as Null too.
        QCOMPARE(db.esegui(
                     "INSERT INTO Carrello (codice, descrizione, Quantita, acquisto, totale_acquisto_variaz, "
                     "altro3, aliquota_iva) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {QString::fromUtf8("LAC-1 'Sù' ☺"), QString(""), 3,
                      QVariant::fromValue(Valuta::daTestoSql("12.3456").value()), 0.00001, QVariant(), 22}),
                 1);
        const qint64 id = db.ultimoIdInserito();
        QVERIFY(id > 0);
        Recordset rs = db.interroga("SELECT * FROM Carrello WHERE ID = ?", {id});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("codice"), QString::fromUtf8("LAC-1 'Sù' ☺"));
        // This check is needed beside the next one, because a null QString compares equal to an
        // empty one.
        QVERIFY(!rs.isNull("descrizione"));
        QCOMPARE(rs.text("descrizione"), QString(""));
        QVERIFY(rs.isNull("altro3"));
        QVERIFY(rs.isNull("imposta"));
        QCOMPARE(rs.value("Quantita").toInt(), 3);
        QCOMPARE(rs.dati().colonna(rs.fieldIndex("Quantita")).tipo, TabellaDati::Tipo::Intero);
        QCOMPARE(rs.dati().colonna(rs.fieldIndex("acquisto")).tipo, TabellaDati::Tipo::Reale);
        QCOMPARE(rs.dati().colonna(rs.fieldIndex("codice")).tipo, TabellaDati::Tipo::Testo);
        QCOMPARE(rs.valuta("acquisto"), Valuta::daTestoSql("12.3456").value());
        // A tiny amount is read as currency too (its text carries no exponent).
        QCOMPARE(rs.valuta("totale_acquisto_variaz"), Valuta::daUnita(0));
        // The same cell gives zero through valuta but keeps 0.00001 through value, so the rounding
        // happens on reading as currency and not in storage.
        QCOMPARE(rs.value("totale_acquisto_variaz").toDouble(), 0.00001);

        // Expressions take their type from the values; an empty sum is Null.
        Recordset somme = db.interroga("SELECT sum(Quantita) AS q, sum(acquisto) AS a FROM Carrello");
        QCOMPARE(somme.dati().colonna(0).tipo, TabellaDati::Tipo::Intero);
        QCOMPARE(somme.dati().colonna(1).tipo, TabellaDati::Tipo::Reale);
        Recordset vuoto = db.interroga("SELECT sum(Quantita) AS q FROM Carrello WHERE ID < 0");
        // An aggregate without GROUP BY yields one row even when nothing matches, so the Null sits
        // in a row and the recordset is not empty.
        QCOMPARE(vuoto.recordCount(), 1);
        QVERIFY(!vuoto.value("q").isValid());

        QCOMPARE(db.esegui("UPDATE Carrello SET Quantita = Quantita + 1"), 1);
        // No row has id + 1; matching nothing returns 0 and is not an error.
        QCOMPARE(db.esegui("DELETE FROM Carrello WHERE ID = ?", {id + 1}), 0);
    }

    void readOnlyOpensButRefusesWrites() {
        DatabaseLocale db;
        db.apri(file, opzioni(true, false));
        QVERIFY(db.soloLettura());
        QCOMPARE(db.interroga("SELECT count(*) FROM Carrello").value(0).toInt(), 0);
        // Only the sign of the number is fixed here, unlike the exact positive numbers expected
        // for locks and missing tables.
        const int n = numeroErrore([&] { db.esegui("INSERT INTO Carrello (codice) VALUES ('x')"); });
        QVERIFY2(n < 0, qPrintable(QString::number(n)));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM Carrello"), QString("0"));
    }

    void anExclusiveHandleKeepsEveryOtherOut() {
        DatabaseLocale proprietario;
        proprietario.apri(file, opzioni(false, true));
        DatabaseLocale altro;
        // The owner has not written anything yet, so apri itself must take the lock. A read-only
        // handle is refused as well.
        QCOMPARE(numeroErrore([&] { altro.apri(file, opzioni(false, false)); }), 3045);
        QCOMPARE(numeroErrore([&] { altro.apri(file, opzioni(true, false)); }), 3045);
        proprietario.esegui("INSERT INTO Carrello (codice) VALUES ('mio')");
        proprietario.chiudi();
        // The handle that failed twice can be opened again once the owner has closed.
        altro.apri(file, opzioni(false, false));
        QCOMPARE(altro.interroga("SELECT codice FROM Carrello").text("codice"), QString("mio"));
    }

    void sharedHandlesSeeEachOthersWrites() {
        DatabaseLocale a, b;
        a.apri(file);
        b.apri(file);
        // Outside iniziaTransazione each statement commits by itself, so the other handle sees the
        // row at once.
        a.esegui("INSERT INTO configurazione (codice_cliente) VALUES (?)", {"C1"});
        QCOMPARE(b.interroga("SELECT codice_cliente FROM configurazione").text("codice_cliente"),
                 QString("C1"));
    }

    void locksOfAnotherHandleGiveTheEngineNumbers() {
        DatabaseLocale altro, db;
        altro.apri(file);
        db.apri(file, opzioni(false, false, 50));
        // Another handle writing: this one still reads, but cannot write or change the table.
        altro.esegui("BEGIN IMMEDIATE");
        // BEGIN IMMEDIATE has already taken the write lock. This row stays uncommitted, so the
        // reader below still counts 0.
        altro.esegui("INSERT INTO Carrello (codice) VALUES ('x')");
        QCOMPARE(db.interroga("SELECT count(*) FROM Carrello").value(0).toInt(), 0);
        QCOMPARE(numeroErrore([&] { db.esegui("INSERT INTO Carrello (codice) VALUES ('y')"); }), 3211);
        QCOMPARE(numeroErrore([&] { db.aggiungiColonna("Carrello", "nuova", "TEXT"); }), 3211);
        altro.esegui("ROLLBACK");
        // Another handle holding the file exclusively: not even reading.
        altro.esegui("BEGIN EXCLUSIVE");
        QCOMPARE(numeroErrore([&] { db.interroga("SELECT count(*) FROM Carrello"); }), 3261);
        // Listing columns reads the schema from the file, so it meets the same lock as a query.
        QCOMPARE(numeroErrore([&] { db.colonne("Carrello"); }), 3261);
        altro.esegui("ROLLBACK");
        // Both rollbacks and the refused insert left no row, and the handle still works after its
        // lock errors.
        QCOMPARE(db.interroga("SELECT count(*) FROM Carrello").value(0).toInt(), 0);
    }

    void schemaOperations() {
        DatabaseLocale db;
        db.apri(file);
        // The comparison is exact and in order, so a table added to the schema must be added here
        // too.
        QCOMPARE(db.tabelle(), QStringList({"configurazione", "Carrello", "InvioInSospeso"}));
        // Table names match without regard to case, here and in aggiungiColonna.
        const QStringList colonne = db.colonne("CARRELLO");
        QCOMPARE(colonne.first(), QString("ID"));
        QCOMPARE(colonne.mid(colonne.size() - 2), QStringList({"aliquota_iva", "imposta"}));
        QCOMPARE(numeroErrore([&] { db.colonne("Nessuna"); }), 3265);

        db.aggiungiColonna("carrello", "nota_extra", "TEXT");
        QCOMPARE(db.colonne("Carrello").last(), QString("nota_extra"));
        // Column names ignore case as well: NOTA_EXTRA collides with the nota_extra just added.
        QCOMPARE(numeroErrore([&] { db.aggiungiColonna("CARRELLO", "NOTA_EXTRA", "TEXT"); }), 3191);
        QCOMPARE(numeroErrore([&] { db.aggiungiColonna("Nessuna", "x", "TEXT"); }), 3265);
        QCOMPARE(numeroErrore([&] { db.interroga("SELECT * FROM Nessuna"); }), 3265);
    }

    void otherErrorsKeepTheDriversText() {
        DatabaseLocale db;
        db.apri(file);
        try {
            db.interroga("SELECT colonna_che_non_esiste FROM Carrello");
            QFAIL("must fail");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, ErroreDriver);
            QVERIFY2(e.descrizione.contains("colonna_che_non_esiste"), qPrintable(e.descrizione));
        }
        DatabaseLocale chiuso;
        // The query names no table, so the error can come only from the handle never having been
        // opened.
        QCOMPARE(numeroErrore([&] { chiuso.interroga("SELECT 1"); }), 91);
    }

    void transactions() {
        DatabaseLocale db;
        db.apri(file);
        db.iniziaTransazione();
        db.esegui("INSERT INTO Carrello (codice) VALUES ('annullata')");
        db.annulla();
        db.iniziaTransazione();
        db.esegui("INSERT INTO Carrello (codice) VALUES ('confermata')");
        db.conferma();
        // group_concat joins all rows, so a surviving first insert would show as
        // "annullata,confermata".
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT group_concat(codice) FROM Carrello"),
                 QString("confermata"));
        // A transaction left open is rolled back when the handle closes.
        db.iniziaTransazione();
        db.esegui("INSERT INTO Carrello (codice) VALUES ('persa')");
        db.chiudi();
        // The one row left is 'confermata'; 'persa' went with the close.
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM Carrello"), QString("1"));
    }

    void aPathWithUriCharactersOpensThatFile() {
        // In a SQLite URI, '#' and '?' end the path and %20 decodes to a space. Passed on
        // unescaped, this name would lead to another file, such as one cut off before the '#'.
        const QString strano = dir->filePath("negozio #1 ?x=%20.db");
        QCOMPARE(DatabaseLocaleProva::crea(strano), QString());
        DatabaseLocale db;
        db.apri(strano);
        db.esegui("INSERT INTO Carrello (codice) VALUES ('qui')");
        QCOMPARE(DatabaseLocaleProva::valore(strano, "SELECT codice FROM Carrello"), QString("qui"));
        // The path is reported as the caller gave it, with no escaping visible.
        QCOMPARE(db.percorsoFile(), strano);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestDatabaseLocale)
#include "tst_DatabaseLocale.moc"
