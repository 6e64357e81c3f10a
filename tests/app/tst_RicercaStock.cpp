// The designer-stock search on the tests' server: the family condition by exclusivity group, the filters
// at "TUTTO" or compared for equality (the empty text too), the model as a contains search with its
// wildcards, apostrophes and backslashes compared as themselves, and the order of the rows.
#include "MontatureProva.h"
#include "Recordset.h"
#include "RicercaStock.h"
#include "ServerProva.h"

#include <QtTest>
#include <functional>

// Runs two data-driven tests of IstruzioneRicercaStock: one compares the statement text and the
// bound values it returns without querying, the other runs that statement on the tests' server and
// compares the codes found. Both tables build their filters with filtri(), which changes a default
// FiltriStock just in the fields a row names. initTestCase has to recreate the server's data and
// open cn first, because codiciTrovati() queries through it. The metatype declaration lets a
// FiltriStock travel as a column of the data tables.
Q_DECLARE_METATYPE(FiltriStock)

namespace {

// Appended to the expected condition and compared as exact text, so the leading blank counts, and
// a change in the sort keys of the search has to be repeated here.
const QString Ordine = " order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO";

FiltriStock filtri(const std::function<void(FiltriStock&)>& imposta) {
    FiltriStock f;
    imposta(f);
    return f;
}

} // namespace

class TestRicercaStock : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

    // Gives the codes in the order the server returns the rows, so comparing the list checks the
    // sorting and any repeated row as well as the set found.
    QStringList codiciTrovati(const FiltriStock& f, int16_t esclusivo) {
        const IstruzioneSql i = IstruzioneRicercaStock(f, esclusivo);
        Recordset rs = cn->interroga(i.sql, i.parametri);
        QStringList codici;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codici << rs.text("CODICE");
        return codici;
    }

private slots:
    void initTestCase() {
        // An empty text means success; otherwise the failed comparison prints the text returned,
        // cn stays null and Qt Test does not go on to the test functions.
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql()), QString());
        cn = ServerProva::connessione();
    }

    void istruzioni_data() {
        QTest::addColumn<FiltriStock>("filtri");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QString>("condizione");
        QTest::addColumn<QVariantList>("parametri");
        // In group 1 the default filters put the family in the text as a literal and add no
        // ESCLUSIVO condition, so nothing is bound.
        QTest::newRow("TUTTO, group 1")
            << FiltriStock() << 1 << "(GENERE = 'STOCK_FIRMATO')" << QVariantList();
        // The group is bound before the colour, in the order of the question marks. The brackets
        // matter: "and" binds tighter than "or", so without them the group would limit just
        // MONTATURE and the colour just PREMONTATI.
        QTest::newRow("TUTTO, group 3, a colour")
            << filtri([](FiltriStock& f) { f.colore = "NERO"; }) << 3
            << "ESCLUSIVO = ? AND (GENERE = 'MONTATURE' or GENERE = 'PREMONTATI') and colore = ?"
            << QVariantList{3, "NERO"};
        QTest::newRow("the tab's family, group 1")
            << filtri([](FiltriStock& f) { f.famiglia = GenereStockFirmato; }) << 1 << "GENERE = ?"
            << QVariantList{"STOCK_FIRMATO"};
        // The order of the conditions is the statement's own, not that of the assignments: calibro
        // is set before tipoLente here but is bound after materiale. The model "a%b" is bound as
        // "%a%b%", the typed wildcard left in place.
        QTest::newRow("every filter, in their order")
            << filtri([](FiltriStock& f) {
                   f.famiglia = "MONTATURE", f.linea = "L", f.colore = "C", f.calibro = "50",
                   f.tipoLente = "T", f.portatore = "P", f.materiale = "M", f.modello = "a%b";
               })
            << 3
            << "ESCLUSIVO = ? AND GENERE = ? and linea = ? and colore = ? and Tipolente = ? and PORTATORE = "
               "? "
               "and Materiale = ? and calibro = ? and modello like ?"
            << QVariantList{3, "MONTATURE", "L", "C", "T", "P", "M", "50", "%a%b%"};
    }
    void istruzioni() {
        QFETCH(FiltriStock, filtri);
        QFETCH(int, esclusivo);
        QFETCH(QString, condizione);
        QFETCH(QVariantList, parametri);
        const IstruzioneSql i = IstruzioneRicercaStock(filtri, int16_t(esclusivo));
        QCOMPARE(i.sql, "Select * from lc_articoli where " + condizione + Ordine);
        QCOMPARE(i.parametri, parametri);
    }

    void articoliTrovati_data() {
        QTest::addColumn<FiltriStock>("filtri");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QStringList>("codici");
        auto caso = [](const char* nome, int esclusivo, std::function<void(FiltriStock&)> imposta,
                       QStringList codici) { QTest::newRow(nome) << filtri(imposta) << esclusivo << codici; };
        caso("TUTTO, group 1: the designer stock", 1, [](FiltriStock&) {}, {"SF1", "SF2", "SF3", "SF4"});
        caso("TUTTO, group 3: the group's frames of both frame families", 3, [](FiltriStock&) {},
             {"MO1", "PR1"});
        caso("the example: group 3, TUTTO, colour NERO", 3, [](FiltriStock& f) { f.colore = "NERO"; },
             {"MO1", "PR1"});
        caso("the tab's family, group 1", 1, [](FiltriStock& f) { f.famiglia = GenereStockFirmato; },
             {"SF1", "SF2", "SF3", "SF4"});
        // The same family finds four articles in group 1 but just SF2 here: the group condition
        // holds also when a family is chosen.
        caso("the tab's family, group 3", 3, [](FiltriStock& f) { f.famiglia = GenereStockFirmato; },
             {"SF2"});
        caso("MONTATURE, group 1", 1, [](FiltriStock& f) { f.famiglia = "MONTATURE"; }, {"MO1", "MO2"});
        caso("PREMONTATI, group 3", 3, [](FiltriStock& f) { f.famiglia = "PREMONTATI"; }, {"PR1"});
        // An empty text is a value to compare, not a filter left out, which is what the default
        // stands for.
        caso("an empty line keeps the empty line only", 1, [](FiltriStock& f) { f.linea = ""; }, {"SF3"});
        caso("an apostrophe in a value", 1, [](FiltriStock& f) { f.colore = "D'ORO"; }, {"SF2"});
        caso("every filter", 1,
             [](FiltriStock& f) {
                 f.linea = "AURORA", f.colore = "NERO", f.calibro = "52", f.tipoLente = "VISTA",
                 f.portatore = "UOMO", f.materiale = "ACETATO";
             },
             {"SF1"});
        caso("the model is a contains search", 1, [](FiltriStock& f) { f.modello = "TONDO"; },
             {"SF1", "SF2"});
        // The pattern is "% TONDO%", so SF2, whose model starts with a blank, matches and SF1,
        // whose model is "TONDO 52", does not.
        caso("with its blanks", 1, [](FiltriStock& f) { f.modello = " TONDO"; }, {"SF2"});
        caso("a typed % is a wildcard", 1, [](FiltriStock& f) { f.modello = "CLUB%0"; }, {"SF3"});
        caso("a typed _ too", 1, [](FiltriStock& f) { f.modello = "TOND_"; }, {"SF1", "SF2"});
        // The literal holds three characters, A\B. A LIKE that took the backslash as its escape
        // would look for "AB" and miss SF4.
        caso("a backslash matches itself", 1, [](FiltriStock& f) { f.modello = "A\\B"; }, {"SF4"});
        // An unknown family is compared like any other and finds nothing; it does not fall back to
        // "TUTTO".
        caso("a family that is no item", 1, [](FiltriStock& f) { f.famiglia = "XYZ"; }, {});
    }
    void articoliTrovati() {
        QFETCH(FiltriStock, filtri);
        QFETCH(int, esclusivo);
        QFETCH(QStringList, codici);
        QCOMPARE(codiciTrovati(filtri, int16_t(esclusivo)), codici);
    }
};

QTEST_GUILESS_MAIN(TestRicercaStock)
#include "tst_RicercaStock.moc"
