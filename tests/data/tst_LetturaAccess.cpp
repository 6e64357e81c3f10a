// Reading an existing Access file with libmdb, straight and through the one-time copy into SQLite (read
// by the separate reader), checked against what mdbtools' own mdb-export prints for the same file.
#include "DatabaseLocale.h"
#include "Errore.h"
#include "ImportazioneAccess.h"
#include "LettoreAccessProva.h"
#include "LetturaAccess.h"
#include "NumeroErrore.h"
#include "ProtezionePassword.h"
#include "ServerProva.h"
#include "Valuta.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {

QString fixture() {
    return ServerProva::cartellaSorgenti() + "/tests/fixtures/access/DateTestDatabase.mdb";
}

// CSV as mdb-export writes it: fields in double quotes where they are text (quotes doubled inside),
// line breaks kept inside quoted fields.
QList<QStringList> leggiCsv(const QString& testo) {
    // The parser is a two-state scan: tra is true between quotes, where commas and line breaks are
    // data, and false outside, where they end a field or a row. Quotes are dropped, so an empty
    // quoted field and a missing value both come out as "".
    QList<QStringList> righe;
    QStringList riga;
    QString campo;
    bool tra = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (tra) {
            // Tested before the closing quote: in "a""b" the second quote sees another one after
            // it, one quote is kept and ++i skips its twin, which gives a"b. The bound check makes
            // a quote at the very end of the text a closing one.
            if (c == '"' && i + 1 < testo.size() && testo[i + 1] == '"') {
                campo += '"';
                ++i;
            } else if (c == '"') {
                tra = false;
            } else {
                campo += c;
            }
        } else if (c == '"') {
            tra = true;
        } else if (c == ',') {
            riga << campo;
            campo.clear();
        } else if (c == '\n') {
            riga << campo;
            righe << riga;
            riga.clear();
            // Outside quotes a carriage return is dropped, so CRLF ends a row just as LF does;
            // inside quotes it stays part of the field.
            campo.clear();
        } else if (c != '\r') {
            campo += c;
        }
    }
    // Keeps a last row that has no line break after it. When the text ends with one, both riga and
    // campo are already empty and no extra row is added.
    if (!campo.isEmpty() || !riga.isEmpty()) {
        riga << campo;
        righe << riga;
    }
    return righe;
}

// Runs the mdb-export program and parses what it prints, header row first. The -T format writes
// dates in the same shape that confronta parses, so the two must be changed together.
QList<QStringList> mdbExport(const QString& file, const QString& tabella) {
    QProcess p;
    p.start("mdb-export", {"-T", "%Y-%m-%d %H:%M:%S", file, tabella});
    p.waitForFinished(30000);
    return leggiCsv(QString::fromUtf8(p.readAllStandardOutput()));
}

} // namespace

class TestLetturaAccess : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // The rows as the reader under test gives them, one text per cell ("" for Null, as mdb-export).
    static QList<QStringList> righe(const TabellaDati& t) {
        // The header goes in as row 0, as in mdb-export's output, so data row i of the table is
        // row i + 1 of the result and a table without rows still gives one row.
        QList<QStringList> r;
        QStringList intestazione;
        for (int c = 0; c < t.colonne(); ++c)
            intestazione << t.colonna(c).nome;
        r << intestazione;
        for (int i = 0; i < t.righe(); ++i) {
            QStringList riga;
            for (int c = 0; c < t.colonne(); ++c)
                riga << t.testo(i, c);
            r << riga;
        }
        return r;
    }

    // The dates mdbtools cannot print (before 1900, or garbled far ahead), from the engine's day count:
    // row IDCol → DateTimeCol, DateCol, TimeCol.
    static QMap<QString, QStringList> dateFuoriPortata() {
        return {{"2", {"9999-01-01 00:00:00", "9999-01-01 00:00:00", "9999-01-01 00:00:00"}},
                {"3", {"1898-01-01 00:00:00", "1899-01-01 00:00:00", "1900-01-01 00:00:00"}},
                {"4", {"0632-01-01 00:00:00", "0633-01-01 00:00:00", "0634-01-01 00:00:00"}}};
    }

    // Compares rows read by us with mdb-export's: every cell equal, except the dates mdb-export cannot
    // show, which must be the real dates.
    static void confronta(const QList<QStringList>& nostre, const QList<QStringList>& esportate) {
        // The counts are compared first: ours holds at least the header, so equal counts mean that
        // first() has a row to return on both sides.
        QCOMPARE(nostre.size(), esportate.size());
        QCOMPARE(nostre.first(), esportate.first());
        const auto fuori = dateFuoriPortata();
        int dateControllateAParte = 0;
        for (int r = 1; r < nostre.size(); ++r) {
            QCOMPARE(nostre[r].size(), esportate[r].size());
            for (int c = 0; c < nostre[r].size(); ++c) {
                // Columns 1 to 3 are the dates; column 0 is the IDCol value, used below as the key
                // into fuori.
                const bool data = c >= 1 && c <= 3;
                const QDateTime leggibile = QDateTime::fromString(esportate[r][c], "yyyy-MM-dd HH:mm:ss");
                // Only a date that does not parse, or whose year is 1900 or earlier, goes to the
                // fixed list. 1900 itself is included because row 3 holds 1900-01-01 in its last
                // date column.
                if (data && (!leggibile.isValid() || leggibile.date().year() <= 1900)) {
                    // Must come before the lookup: for an unknown row fuori would give an empty
                    // list, and indexing it with c - 1 would run out of range.
                    QVERIFY2(fuori.contains(nostre[r][0]), qPrintable(nostre[r][0]));
                    QCOMPARE(nostre[r][c], fuori[nostre[r][0]][c - 1]);
                    ++dateControllateAParte;
                } else {
                    QCOMPARE(nostre[r][c], esportate[r][c]);
                }
            }
        }
        // Three rows with three dates each. The exact count fails the test if more or fewer cells
        // than expected take the path that bypasses mdb-export.
        QCOMPARE(dateControllateAParte, 9);
    }

private slots:
    void initTestCase() { ImpostaLettoreAccessProva(); }
    // Runs before each test. Replacing the pointer also deletes the previous test's directory with
    // its files, so tests can reuse names such as copia.sqlite.
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void tablesAndColumns() {
        LetturaAccess mdb;
        mdb.apri(fixture());
        // The list must match exactly, so a system table of the Access file showing up here would
        // fail the test.
        QCOMPARE(mdb.tabelle(), QStringList({"DateTest"}));
        // The lookup ignores case and returns the name as the file spells it. An absent table
        // gives an empty name, whereas colonne and leggi raise 3265 for it.
        QCOMPARE(mdb.nomeTabella("datetest"), QString("DateTest"));
        QCOMPARE(mdb.nomeTabella("Carrello"), QString());
        const auto colonne = mdb.colonne("DATETEST");
        QStringList nomi;
        for (const auto& c : colonne)
            nomi << c.nome;
        QCOMPARE(nomi, mdbExport(fixture(), "DateTest").first());
        QCOMPARE(colonne[0].tipo, TabellaDati::Tipo::Intero);
        QCOMPARE(colonne[1].tipo, TabellaDati::Tipo::DataOra);
        QCOMPARE(colonne[4].tipo, TabellaDati::Tipo::Testo);
        QCOMPARE(numeroErrore([&] { mdb.colonne("Carrello"); }), 3265);
        QCOMPARE(numeroErrore([&] { mdb.leggi("Carrello"); }), 3265);
    }

    void rowsAsMdbExportReportsThem() {
        LetturaAccess mdb;
        mdb.apri(fixture());
        const TabellaDati dati = mdb.leggi("DateTest");
        QCOMPARE(dati.righe(), 6);
        // Checked apart from the comparison below, since there Null and empty text both read as
        // "".
        for (int r = 0; r < dati.righe(); ++r)
            for (int c = 0; c < dati.colonne(); ++c)
                QVERIFY(!dati.nullo(r, c));
        QCOMPARE(dati.valore(0, 0), QVariant(1LL));
        QCOMPARE(dati.valore(0, 1).toDateTime(), QDateTime(QDate(2021, 12, 2), QTime(0, 0)));
        confronta(righe(dati), mdbExport(fixture(), "DateTest"));
    }

    void theImportCopiesTablesIntoSqlite() {
        const QString copia = dir->filePath("copia.sqlite");
        // One name differs in case from the file's and the other is not in the file: the first
        // must still be found, the second must not make the import fail.
        ImportazioneAccess::importa(fixture(), copia, {"datetest", "Carrello"});
        QVERIFY(QFile::exists(copia));
        // Nothing but the finished copy may remain in the directory, no working file of the
        // import.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"copia.sqlite"}));
        DatabaseLocale db;
        db.apri(copia);
        // The table missing from the Access file is not made up.
        QCOMPARE(db.tabelle(), QStringList({"DateTest"}));
        // confronta pairs rows by position, and SQL promises no order without ORDER BY.
        Recordset rs = db.interroga("SELECT * FROM DateTest ORDER BY IDCol");
        QCOMPARE(rs.dati().colonna(0).tipo, TabellaDati::Tipo::Intero);
        confronta(righe(rs.dati()), mdbExport(fixture(), "DateTest"));
        // The copy is never replaced.
        QCOMPARE(numeroErrore([&] { ImportazioneAccess::importa(fixture(), copia, {"DateTest"}); }), 0);
        QCOMPARE(db.tabelle(), QStringList({"DateTest"}));
    }

    void openingAnAccessFileUsesItsCopyFromThenOn() {
        const QString access = dir->filePath("locale.mdb");
        QVERIFY(QFile::copy(fixture(), access));
        QVERIFY(ImportazioneAccess::fileAccess(access));
        DatabaseLocale db;
        db.apri(access);
        // percorso stays the path the caller gave, while percorsoFile names the SQLite file
        // actually in use.
        QCOMPARE(db.percorso(), access);
        QCOMPARE(db.percorsoFile(), access + ".sqlite");
        QVERIFY(QFile::exists(access + ".sqlite"));
        // None of the client's tables is in this file: the copy has none either.
        QCOMPARE(db.tabelle(), QStringList());
        // This table exists only in the copy, so finding it after reopening shows that the copy
        // was reused; a new import would give an empty list again.
        db.esegui("CREATE TABLE segno (x INTEGER)");
        db.chiudi();
        db.apri(access);
        QCOMPARE(db.tabelle(), QStringList({"segno"}));
    }

    // The client's two tables as an Access file defines them (no tool here writes such a file): the
    // AutoNumber key goes on numbering, currency becomes REAL, Null stays Null, the password goes in
    // protected and the VAT columns an older cart lacks stay missing until the upgrade.
    void theClientsTablesKeepTheirMeaningInTheCopy() {
        using T = TabellaDati::Tipo;
        const QVector<LetturaAccess::Colonna> carrello = {{"ID", 4, T::Intero, true},
                                                          {"codice", 10, T::Testo, false},
                                                          {"Quantita", 3, T::Intero, false},
                                                          {"totale_acquisto_variaz", 5, T::Decimale, false},
                                                          {"altro3", 12, T::Testo, false}};
        TabellaDati righeCarrello({{"ID", T::Intero},
                                   {"codice", T::Testo},
                                   {"Quantita", T::Intero},
                                   {"totale_acquisto_variaz", T::Decimale},
                                   {"altro3", T::Testo}});
        // Cells are appended in column order, with no explicit end of row: these four and the Null
        // after them fill the five columns of one row.
        for (const char* c : {"7", "LAC", "2", "12.3400"})
            righeCarrello.cella(c, qsizetype(strlen(c)));
        righeCarrello.cellaNulla();
        const QVector<LetturaAccess::Colonna> configurazione = {{"codice_cliente", 10, T::Testo, false},
                                                                {"password", 10, T::Testo, false},
                                                                {"ragione_sociale", 10, T::Testo, false}};
        TabellaDati rigaConfigurazione(
            {{"codice_cliente", T::Testo}, {"password", T::Testo}, {"ragione_sociale", T::Testo}});
        rigaConfigurazione.cella("C001", 4);
        rigaConfigurazione.cella("vecchia", 7);
        // An empty text, not a Null; the last checks of this test make sure that the copy keeps
        // the difference.
        rigaConfigurazione.cella("", 0);

        const QString file = dir->filePath("copia.sqlite");
        // SQLite takes an empty file as a database without tables, so the two copies below start
        // from nothing.
        QFile(file).open(QIODevice::WriteOnly);
        DatabaseLocale db;
        db.apri(file);
        const ProtezionePassword protezione(db.percorsoChiave());
        ImportazioneAccess::copiaTabella("Carrello", carrello, righeCarrello, db, protezione);
        ImportazioneAccess::copiaTabella("configurazione", configurazione, rigaConfigurazione, db,
                                         protezione);

        db.esegui("INSERT INTO Carrello (codice) VALUES ('nuova')");
        // The copied row keeps its key 7, so the next number is 8. Had the copy renumbered its
        // rows from 1, this would be 2.
        QCOMPARE(db.ultimoIdInserito(), 8);
        // Ordering by ID puts the copied row 7 before the new row 8, so the recordset stands on
        // the copied one for the checks that follow.
        Recordset rs = db.interroga("SELECT * FROM Carrello ORDER BY ID");
        QCOMPARE(rs.value("ID").toLongLong(), 7LL);
        QCOMPARE(rs.dati().colonna(rs.fieldIndex("totale_acquisto_variaz")).tipo, TabellaDati::Tipo::Reale);
        // The cell went in as 12.3400 and is compared as a currency value, so the trailing zeros
        // lost in a REAL column do not matter.
        QCOMPARE(rs.valuta("totale_acquisto_variaz"), Valuta::daTestoSql("12.34").value());
        QCOMPARE(rs.value("Quantita").toInt(), 2);
        QVERIFY(rs.isNull("altro3"));
        QCOMPARE(db.colonne("Carrello"),
                 QStringList({"ID", "codice", "Quantita", "totale_acquisto_variaz", "altro3"}));

        Recordset conf = db.interroga("SELECT * FROM configurazione");
        // Needed beside the next check: leggi returns an unprotected value unchanged, so a
        // password copied in clear would read back as "vecchia" too.
        QVERIFY(ProtezionePassword::protetto(conf.text("password")));
        QCOMPARE(protezione.leggi(conf.text("password")), QString("vecchia"));
        QVERIFY(!conf.isNull("ragione_sociale"));
        QCOMPARE(conf.text("ragione_sociale"), QString(""));
    }

    void filesThatAreNoAccessDatabase() {
        const QString testo = dir->filePath("testo.mdb");
        QFile f(testo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("questo non è un archivio\n");
        f.close();
        QVERIFY(!ImportazioneAccess::fileAccess(testo));
        LetturaAccess mdb;
        // The two failures have their own numbers: 3343 for a file that is there but is no
        // database, 3024 for one that does not exist.
        QCOMPARE(numeroErrore([&] { mdb.apri(testo); }), 3343);
        QCOMPARE(numeroErrore([&] { mdb.apri(dir->filePath("mancante.mdb")); }), 3024);

        // The start of a real Access file, cut short: recognised by its header, unreadable all the same.
        QFile intero(fixture());
        QVERIFY(intero.open(QIODevice::ReadOnly));
        const QString tronco = dir->filePath("tronco.mdb");
        QFile t(tronco);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(intero.read(4096));
        // Closing writes out the buffered bytes before the file is opened by its name below.
        t.close();
        QVERIFY(ImportazioneAccess::fileAccess(tronco));
        DatabaseLocale db;
        QCOMPARE(numeroErrore([&] { db.apri(tronco); }), 3343);
        // A failed import must leave no copy behind, since the next opening would use it in place
        // of the Access file. The check below also covers working files whose names begin like the
        // original's.
        QVERIFY(!QFile::exists(tronco + ".sqlite"));
        QCOMPARE(QDir(dir->path()).entryList({"tronco*"}, QDir::Files), QStringList({"tronco.mdb"}));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestLetturaAccess)
#include "tst_LetturaAccess.moc"
