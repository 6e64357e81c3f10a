// The Excel 97-2003 writer, read back with xlrd: headings, text (Latin-1 and beyond), numbers at full
// precision, the currency format, Null as an empty cell; shared strings cut across records and a
// workbook too large for the header's FAT; the row limit; a failed write leaving no broken file.
#include "Errore.h"
#include "FoglioExcel.h"
#include "LetturaXls.h"
#include "TabellaDati.h"
#include "TabellaProva.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Tipo = TabellaDati::Tipo;

// Used to compare the bytes of a workbook before and after a refused export; the fallback text
// cannot pass for a workbook.
QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Writes workbooks from small tables and reads them back with a separate reader, so the format is
// checked by something other than the writer. The tests share one temporary folder but use
// different file names; the failing writes get a folder of their own, where every entry can be
// counted. Errors are expected as Errore, with number 6 for too many rows and 75 for a file that
// cannot be written.
class TestFoglioExcel : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void valoriRiletti() {
        // Cells are given as text, as a query would return them, and the column type decides how
        // they are written; nullptr is Null, distinct from the empty text of the last row.
        const auto t =
            TabellaProva({{"Modello", Tipo::Testo},
                          {"Pezzi", Tipo::Intero},
                          {"Acquisto", Tipo::Decimale},
                          {"Sconto", Tipo::Reale},
                          {"Inserito", Tipo::Data},
                          {"Foto", Tipo::Binario},
                          {"Prezzo", Tipo::Testo}},
                         {{"D'ORO 52", "3", "18.9000", "0.125", "2019-03-05", "\xff\xd8", "12,5"},
                          {"Occhiale città €", "-2", "1234.5678", "1e-7", nullptr, nullptr, "non disp."},
                          {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
                          {"", "0", "0.0000", "0", "2019-11-01", "", ""}});
        // The columns name the fields in another order, one twice, one the rows lack.
        const QVector<ColonnaFoglio> colonne = {
            {"Modello", 0, false}, {"Acquisto", 2, true},  {"Pezzi", 1, false},
            {"Sconto", 3, false},  {"Inserito", 4, false}, {"Foto", 5, false},
            {"Prezzo", 6, true},   {"Di nuovo", 0, false}, {"Nessuno", 40, false}};
        const QString file = dir.filePath("valori.xls");
        ScriviFoglioExcel(file, *t, colonne);

        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.fogli, QStringList{"Foglio1"});
        // The heading plus four rows: the one made of Nulls is counted too.
        QCOMPARE(letta.righe.size(), 5);
        QCOMPARE(letta.riga(0), (QVariantList{"Modello", "Acquisto", "Pezzi", "Sconto", "Inserito", "Foto",
                                              "Prezzo", "Di nuovo", "Nessuno"}));
        QVERIFY(letta.righe[0][0].grassetto);
        QVERIFY(!letta.righe[1][0].grassetto);
        // Numbers come back as doubles, the date as text with the day first, and binary content as
        // an empty cell. The "12,5" of a text field becomes 12.5 because its column is marked as
        // currency; field 40 does not exist and leaves the cell empty.
        QCOMPARE(letta.riga(1), (QVariantList{"D'ORO 52", 18.9, 3.0, 0.125, "05/03/2019", QVariant(), 12.5,
                                              "D'ORO 52", QVariant()}));
        // A currency column keeps a text that is not a number as text.
        QCOMPARE(letta.riga(2), (QVariantList{"Occhiale città €", 1234.5678, -2.0, 1e-7, QVariant(),
                                              QVariant(), "non disp.", "Occhiale città €", QVariant()}));
        // Nine empty cells: a row of Nulls keeps its place, so the next one stays at index 4.
        QCOMPARE(letta.riga(3), QVariantList(9));
        // Zero is written as a number, while empty text leaves the cell empty like a Null, also in
        // the currency column.
        QCOMPARE(letta.riga(4), (QVariantList{QVariant(), 0.0, 0.0, 0.0, "01/11/2019", QVariant(), QVariant(),
                                              QVariant(), QVariant()}));
        // Currency columns carry the currency format, the others the general one.
        QCOMPARE(letta.righe[1][1].formato, QString("\"€ \"#,##0.00;\\-\"€ \"#,##0.00"));
        // The format follows the column's currency flag, not the type of the field: Prezzo is text
        // and has the same format as Acquisto.
        QCOMPARE(letta.righe[1][6].formato, letta.righe[1][1].formato);
        QCOMPARE(letta.righe[1][2].formato, QString("General"));
    }

    // Enough long, different texts to cut the shared strings across many records (narrow and wide
    // characters, a cut inside a string) and to need FAT sectors beyond the header's 109.
    void cartellaGrande() {
        const int righe = 1600, colonne = 28;
        auto t = std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>(colonne, {"T", Tipo::Testo}));
        QVector<QVector<QString>> attesi(righe, QVector<QString>(colonne));
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < colonne; ++c) {
                // Row and column in the text make every string different, so none can be shared
                // and the table of strings grows with each cell.
                QString s = QStringLiteral("riga %1 colonna %2 ").arg(r).arg(c);
                // Adds 150 to 199 characters; when row plus column divides by three they are euro
                // signs, which Latin-1 lacks, so they need two bytes each. Cell 0,0 gets 150 euro
                // signs, cell 0,1 gets 151 x.
                s += QString(150 + (r * 7 + c) % 50, (r + c) % 3 ? QChar('x') : QChar(0x20AC));
                attesi[r][c] = s;
                const QByteArray u = s.toUtf8();
                // Cells are appended one after the other, row by row, and the size is in UTF-8
                // bytes, not in characters.
                t->cella(u.constData(), u.size());
            }
        QVector<ColonnaFoglio> intestazioni;
        for (int c = 0; c < colonne; ++c)
            intestazioni.push_back({QStringLiteral("C%1").arg(c), c, false});
        const QByteArray cartella = CartellaExcel(*t, intestazioni);
        // Proves that the case is really reached: the header lists 109 FAT sectors, each with 128
        // entries for sectors of 512 bytes, which covers 7,143,424 bytes. Shorter texts could
        // bring the workbook below that and the test would no longer exercise the extra sectors.
        QVERIFY(cartella.size() > 109 * 128 * 512);
        const QString file = dir.filePath("grande.xls");
        ScriviFoglioExcel(file, *t, intestazioni);

        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.righe.size(), righe + 1);
        // Compares 44,800 cells by hand so that a failure names the cell; row r of the table is r
        // + 1 in the sheet because of the heading.
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < colonne; ++c)
                if (letta.valore(r + 1, c).toString() != attesi[r][c])
                    QFAIL(qPrintable(QStringLiteral("cell %1,%2").arg(r + 1).arg(c)));
    }

    void limiteDelleRighe() {
        auto t = std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>{{"N", Tipo::Intero}});
        // With the heading, 65,535 rows fill the 65,536 of the sheet exactly; the last holds
        // 65534, as counting starts from zero.
        for (int r = 0; r < 65535; ++r) {
            const QByteArray n = QByteArray::number(r);
            t->cella(n.constData(), n.size());
        }
        const QString file = dir.filePath("limite.xls");
        ScriviFoglioExcel(file, *t, {{"N", 0, false}});
        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.righe.size(), 65536);
        QCOMPARE(letta.valore(65535, 0), QVariant(65534.0));

        // One row more does not fit: refused before anything is written, the old file stays.
        t->cella("x", 1);
        // The table has one column, so the cell just added is a whole new row. The bytes are taken
        // before the attempt, to show afterwards that the valid workbook was not touched.
        const QByteArray prima = contenuto(file);
        try {
            ScriviFoglioExcel(file, *t, {{"N", 0, false}});
            QFAIL("no error");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 6);
            QCOMPARE(e.descrizione, QString("Troppe righe per un foglio di Excel 97-2003: al massimo 65535"));
        }
        QCOMPARE(contenuto(file), prima);
    }

    void scritturaFallita_data() {
        QTest::addColumn<QString>("nome");
        // The folder manca is never made, so the file has nowhere to go; in the other case a
        // folder already bears the file's name.
        QTest::newRow("missing folder") << "manca/Export_532019.xls";
        QTest::newRow("a folder in the way") << "Export_532019.xls";
    }
    void scritturaFallita() {
        QFETCH(QString, nome);
        QTemporaryDir cartella;
        // Made for both cases, so that the folder is expected to hold the same single entry at the
        // end.
        QVERIFY(QDir(cartella.path()).mkdir("Export_532019.xls"));
        const QString file = cartella.filePath(nome);
        const auto t = TabellaProva({{"Modello", Tipo::Testo}}, {{"TONDO"}});
        try {
            ScriviFoglioExcel(file, *t, {{"Modello", 0, false}});
            QFAIL("no error");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 75);
            // Only the beginning is compared, with the path in the system's own style; the reason
            // after the colon comes from the system and may vary.
            QVERIFY2(e.descrizione.startsWith("Impossibile scrivere il file " +
                                              QDir::toNativeSeparators(file) + ": "),
                     qPrintable(e.descrizione));
        }
        // Nothing else in the folder: no partial workbook left beside it.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"Export_532019.xls"});
        QVERIFY(QFileInfo(cartella.filePath("Export_532019.xls")).isDir());
    }

    void sostituisceIlFileDelGiorno() {
        const QString file = dir.filePath("Export_1112019.xls");
        ScriviFoglioExcel(file, *TabellaProva({{"Modello", Tipo::Testo}}, {{"PRIMO"}}),
                          {{"Modello", 0, false}});
        // The second export has the same name and one row more. Three rows with SECONDO first show
        // that it took the place of the other and was not added to it.
        ScriviFoglioExcel(file, *TabellaProva({{"Modello", Tipo::Testo}}, {{"SECONDO"}, {"TERZO"}}),
                          {{"Modello", 0, false}});
        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.righe.size(), 3);
        QCOMPARE(letta.valore(1, 0), QVariant("SECONDO"));
    }
};

QTEST_GUILESS_MAIN(TestFoglioExcel)
#include "tst_FoglioExcel.moc"
