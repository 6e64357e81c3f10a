// The search lists filled from the tests' server: custom query lists, the distinct values of an article
// column and an article's variants.
#include "AmbienteProva.h"
#include "ElencoComboProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "TabelleSupporto.h"

#include <QtTest>

// Runs the list-filling functions against tables rebuilt on the tests' server, then checks the
// entries left in a test combo, its text and the dialogs shown. The rows are created once for the
// whole class, while the environment and the session's connection are set again before each test
// and each data row. The functions take their connection from the session, so dropping it there is
// enough to provoke the missing-connection error. The tests share the rows, so one that changed
// them would alter what later tests find.
class TestTabelleSupporto : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

private slots:
    void initTestCase() {
        // An empty string from ricrea means the script ran; on any other result QtTest skips the
        // tests. Repeated, NULL, empty and quoted values are there for particular cases below, and
        // the ten articles are counted again after the refused column.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, LINEA, COLORE, PEZZI_CARTONE, CONF) VALUES
              ('MONTATURE', 'SOLE', 'BLU', 12, 12.5), ('MONTATURE', 'SOLE', NULL, 6, 12.5),
              ('MONTATURE', 'VISTA', '', NULL, 3), ('MONTATURE', 'VISTA', 'ARGENTO', 12, NULL),
              ('MONTATURE', 'STOCK', 'BLU', 24, NULL), ('SOLE', 'SOLE', 'ROSSO', 1, 1),
              ('STOCK_FIRMATO', 'STOCK', 'VERDE', 1, 1), ('STOCK_FIRMATO', 'STOCK', 'NERO', 1, 1),
              ('STOCK_FIRMATO', 'ALTRA', 'GIALLO', 1, 1), ('L''ALTRO', 'X', 'ORO', 1, 1);
            INSERT INTO lc_disp_fornitori (descrizione) VALUES ('zeiss'), (NULL), ('Hoya'), ('l''ottica');
            INSERT INTO lc_articoli_varianti (codice, variante) VALUES
              ('AST', 'NERO'), ('PAN', 'GRIGIO'), ('AST', NULL), ('AST', 'blu'), ('AST', ''),
              ('L''AST', 'ORO');
        )"),
                 QString());
    }
    void init() {
        ambiente = std::make_unique<AmbienteProva>();
        // Set anew each time because some tests reset the session's connection.
        sessione().Cn = ServerProva::connessione();
    }
    // QtTest calls this after a failed test too, so recorded dialogs do not carry over to the next
    // one.
    void cleanup() { ambiente.reset(); }

    void valoriDistinti_data() {
        QTest::addColumn<QString>("genere");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QStringList>("voci");
        QTest::newRow("Null and empty left out, ascending")
            << "MONTATURE"
            << "COLORE" << false << QStringList{"ARGENTO", "BLU", "TUTTO"};
        // Sorted as text, these would come as 12, 24, 6. The value 12 is on two rows and is listed
        // once; the NULL is dropped.
        QTest::newRow("numbers in their order, as text")
            << "MONTATURE"
            << "PEZZI_CARTONE" << false << QStringList{"6", "12", "24", "TUTTO"};
        QTest::newRow("decimals with the comma") << "MONTATURE"
                                                 << "CONF" << false << QStringList{"3", "12,5", "TUTTO"};
        // The family has three rows, but GIALLO has LINEA 'ALTRA', so only the two rows of line
        // STOCK count.
        QTest::newRow("stock line only") << "STOCK_FIRMATO"
                                         << "COLORE" << true << QStringList{"NERO", "VERDE", "TUTTO"};
        QTest::newRow("stock of a family without stock rows") << "SOLE"
                                                              << "COLORE" << true << QStringList{"TUTTO"};
        // The apostrophe would end the literal if the family were pasted into the SQL.
        QTest::newRow("family bound as a value") << "L'ALTRO"
                                                 << "COLORE" << false << QStringList{"ORO", "TUTTO"};
        QTest::newRow("unknown family") << "NESSUNA"
                                        << "COLORE" << false << QStringList{"TUTTO"};
    }
    void valoriDistinti() {
        QFETCH(QString, genere);
        QFETCH(QString, campo);
        QFETCH(bool, stock);
        QFETCH(QStringList, voci);
        ElencoComboProva combo;
        // An old entry and an old text, to show that both are replaced.
        combo.voci = {"VECCHIA"};
        combo.testoCorrente = "VECCHIA";
        if (stock)
            Carica_Tabelle_Supporto_Stock(genere, campo, combo);
        else
            Carica_Tabelle_Supporto(genere, campo, combo);
        QCOMPARE(combo.voci, voci);
        QCOMPARE(combo.testo(), QString("TUTTO"));
        // The text is emptied and set to TUTTO before the list is cleared; this pins that order.
        // Later journal entries are not compared.
        QCOMPARE(combo.giornale.mid(0, 3), (QStringList{"testo:", "testo:TUTTO", "svuota"}));
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    void colonnaNonIdentificatoreRifiutata_data() {
        QTest::addColumn<bool>("stock");
        QTest::newRow("all lines") << false;
        QTest::newRow("stock") << true;
    }
    void colonnaNonIdentificatoreRifiutata() {
        QFETCH(bool, stock);
        ElencoComboProva combo;
        combo.voci = {"VECCHIA"};
        const QString campo = "COLORE from lc_articoli; DROP TABLE lc_articoli; --";
        if (stock)
            Carica_Tabelle_Supporto_Stock("MONTATURE", campo, combo);
        else
            Carica_Tabelle_Supporto("MONTATURE", campo, combo);
        // The list has already been emptied and the text set when the column is refused, but no
        // closing TUTTO entry is added.
        QVERIFY(combo.voci.isEmpty());
        QCOMPARE(combo.testo(), QString("TUTTO"));
        // Both data rows expect the same text: the stock variant also reports itself as
        // Carica_Tabelle_Supporto.
        QCOMPARE(ambiente->dialoghi.testi(),
                 QStringList{
                     "Errore: 5 - Chiamata di routine o argomento non validi in: Carica_Tabelle_Supporto"});
        // All ten articles are still there, so the DROP inside the column name did not run.
        QCOMPARE(sessione().Cn->interroga("SELECT COUNT(*) FROM lc_articoli").value(0).toInt(), 10);
    }

    void interrogazioneFallitaRiportata() {
        ElencoComboProva combo;
        // This name is a well-formed identifier, so it gets as far as the query and the error
        // comes from there.
        Carica_Tabelle_Supporto_Stock("MONTATURE", "COLONNA_CHE_NON_ESISTE", combo);
        QVERIFY(combo.voci.isEmpty()); // no closing TUTTO after a failure
        QCOMPARE(ambiente->dialoghi.mostrati().size(), 1);
        const QString testo = ambiente->dialoghi.ultimo();
        // Only the negative number's sign and the closing function name are fixed; the wording
        // between them is left open, apart from the column name.
        QVERIFY2(testo.startsWith("Errore: -") && testo.endsWith(" in: Carica_Tabelle_Supporto"),
                 qPrintable(testo));
        QVERIFY(testo.contains("COLONNA_CHE_NON_ESISTE"));
    }

    void senzaConnessioneRiportato() {
        sessione().Cn.reset();
        ElencoComboProva combo;
        Carica_Tabelle_Supporto("MONTATURE", "COLORE", combo);
        QCOMPARE(ambiente->dialoghi.testi(),
                 QStringList{"Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                             "Carica_Tabelle_Supporto"});
    }

    void varianti_data() {
        QTest::addColumn<QVariant>("codice");
        QTest::addColumn<QStringList>("voci");
        // AST has NERO, NULL, blu and an empty string, in that order. The NULL is skipped without
        // ending the list, and the empty string is kept, unlike in the distinct values.
        QTest::newRow("in the server's order, after a Null one too")
            << QVariant("AST") << QStringList{"NERO", "blu", ""};
        QTest::newRow("code bound as a value") << QVariant("L'AST") << QStringList{"ORO"};
        QTest::newRow("no variants") << QVariant("ALTRO") << QStringList{};
        // A Null code returns before the list is cleared, and without a dialog; a code with no
        // variants does clear it.
        QTest::newRow("Null code: the list as it was") << QVariant() << QStringList{"VECCHIA"};
    }
    void varianti() {
        QFETCH(QVariant, codice);
        QFETCH(QStringList, voci);
        ElencoComboProva combo;
        combo.voci = {"VECCHIA"};
        combo.testoCorrente = "";
        CaricaVarianti(codice, combo);
        QCOMPARE(combo.voci, voci);
        QCOMPARE(combo.testo(), QString());
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    void variantiSenzaConnessioneRiportate() {
        sessione().Cn.reset();
        ElencoComboProva combo;
        combo.voci = {"VECCHIA"};
        CaricaVarianti(QVariant("AST"), combo);
        // Without a connection the old entries survive, so the list is not emptied before the
        // failure.
        QCOMPARE(combo.voci, QStringList{"VECCHIA"});
        QCOMPARE(ambiente->dialoghi.mostrati().size(), 1);
        QVERIFY(ambiente->dialoghi.ultimo().endsWith(" in: CaricaVarianti"));
    }

    void comboPersonalizzata() {
        ElencoComboProva combo;
        combo.voci = {"VECCHIA"};
        combo.testoCorrente = "scelta";
        sbCarica_Combo_Personalizzata(combo,
                                      "SELECT descrizione FROM lc_disp_fornitori order by descrizione");
        // The NULL description becomes an empty entry and the others are put in capitals. The
        // combo's text stays as chosen, where the distinct-value lists set it to TUTTO.
        QCOMPARE(combo.voci, (QStringList{"", "HOYA", "L'OTTICA", "ZEISS"}));
        QCOMPARE(combo.testo(), QString("scelta"));
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    void comboPersonalizzataConParametri() {
        ElencoComboProva combo;
        sbCarica_Combo_Personalizzata(
            combo, "SELECT descrizione FROM lc_disp_fornitori where descrizione = ?", {"l'ottica"});
        QCOMPARE(combo.voci, QStringList{"L'OTTICA"});
    }

    void comboPersonalizzataFallitaTieneLeVoci() {
        ElencoComboProva combo;
        combo.voci = {"VECCHIA"};
        sbCarica_Combo_Personalizzata(combo, "SELECT descrizione FROM tabella_che_non_esiste");
        // The query fails before the old entries are touched.
        QCOMPARE(combo.voci, QStringList{"VECCHIA"});
        QCOMPARE(ambiente->dialoghi.mostrati().size(), 1);
        QVERIFY(ambiente->dialoghi.ultimo().endsWith(" in: sbCarica_Combo_Personalizzata"));
    }
};

// Guiless: only a QCoreApplication is created, so the tests need no display.
QTEST_GUILESS_MAIN(TestTabelleSupporto)
#include "tst_TabelleSupporto.moc"
