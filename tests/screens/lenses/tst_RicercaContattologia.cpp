// The article search of the lens catalogue: the clause each family's filters make, with every value
// bound, and the rows the screen lists against the tests' server (model, supplier, the power fields with
// the "|" rule, axis, base curve and diameter with two decimals, availability, an apostrophe and a
// backslash typed in a model, the frames and lens combos that search as they change).
#include "ContattologiaProva.h"

#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "ControlloDati.h"
#include "SorgenteRicerca.h"

#include <QCheckBox>
#include <QLabel>

// Checks the article search at two levels. The clausola and formaDiRicercaDeiPoteri tests call
// SorgenteRicerca and FormattaValorePerRicercaPositiviNegativi directly and compare text, bound
// values and power forms; the remaining tests open the real screen, type into its filters and read
// the grid, the count label and the dialogs. Both levels matter, because a correct clause may
// still be fed by the wrong control. Qt Test pairs each _data slot with the slot of the same name
// and runs that slot once per row. The articles on the server are created once for the whole
// class, while each screen test builds its own ContattologiaProva.
class TestRicercaContattologia : public QObject {
    Q_OBJECT

    // Fills the screen's filters: "txModello_5=8,6" types a text, "cbCerca_0=ALCON" and "cbOrd_7=ORGANICO"
    // choose an item ("cbOrd_7=" sets the empty text), "chkLacDisp=1" ticks.
    static void compila(ContattologiaProva& p, const QStringList& campi) {
        // Entries are applied in list order, and a combo searches as soon as it changes, so text
        // it should search with must stand before it in the list.
        for (const QString& campo : campi) {
            const QString nome = campo.section('=', 0, 0);
            // Takes everything after the first equals sign, so a value may itself contain one.
            const QString valore = campo.section('=', 1);
            if (nome.startsWith("txModello")) {
                p.c<CampoMascherato>(nome)->setText(valore);
            } else if (nome.startsWith("chk")) {
                p.c<QCheckBox>(nome)->setChecked(valore == "1");
            } else {
                auto* combo = p.c<CasellaCombinata>(nome);
                // An item found in the list is selected by index. An empty value, or one the list
                // lacks, is set as text instead, which is how "cbOrd_7=" reaches the empty
                // material.
                const int i = combo->findText(valore);
                if (i >= 0 && !valore.isEmpty())
                    combo->selezionaIndice(i);
                else
                    combo->impostaTesto(valore);
            }
        }
    }

private slots:
    // ricrea gives back an empty string on success and the error text otherwise, so a failed setup
    // shows its cause in the comparison.
    void initTestCase() { QCOMPARE(ServerProva::ricrea(ArticoliProva), QString()); }

    // The clausola column holds only what stands between "where" and "order by"; clausola() adds
    // the fixed ends. Group 1 adds no condition on ESCLUSIVO, while groups 2, 3 and 4 put it
    // first, with its number as the first parameter.
    void clausola_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QStringList>("campi");
        QTest::addColumn<QString>("clausola");
        QTest::addColumn<QVariantList>("parametri");
        const QString lac = "LAC_FIRMATO";
        // Availability is a literal in the clause and adds no parameter, so two values are bound
        // for three conditions.
        QTest::newRow("contact lenses: model and availability only")
            << lac << 1 << QStringList{"modelloLac=AIR", "lacDisponibili=1"}
            << "GENERE = ? and modello like ? and DISPONIBILITA = 'S'" << QVariantList{lac, "%AIR%"};
        // Shows how each value is reshaped before binding: the base curve loses its plus (+8,60
        // gives %8,60%), the diameter is filled to two decimals (14,2 gives %14,20%), a positive
        // sphere swaps its plus for a bar (+1,00 gives %|1,00%), and a negative cylinder and the
        // axis pass as typed.
        QTest::newRow("every contact-lens filter in order")
            << lac << 4
            << QStringList{"fornitoreLac=ALCON", "modelloLac=X",   "raggioBase=+8,60", "diametro=14,2",
                           "sfero=+1,00",        "cilindro=-0,75", "asse=10"}
            << "ESCLUSIVO = ? AND GENERE = ? and Fornitore = ? and modello like ? and RBASE like ? and "
               "DIAMETRO like ? and SFERO like ? and CILINDRO like ? and ASSE like ?"
            << QVariantList{4, lac, "ALCON", "%X%", "%8,60%", "%14,20%", "%|1,00%", "%-0,75%", "%10%"};
        // After C++ unescaping the typed text is O'NEIL\D% and the bound one %O'NEIL\\D%%. The
        // backslash is doubled because LIKE reads it as an escape; the typed percent sign stays a
        // wildcard beside the added one.
        QTest::newRow("apostrophe and backslash are values, wildcards stay")
            << lac << 1 << QStringList{"modelloLac=O'NEIL\\D%"} << "GENERE = ? and modello like ?"
            << QVariantList{lac, "%O'NEIL\\\\D%%"};
        QTest::newRow("solutions") << "LIQUIDI_FIRMATO" << 3
                                   << QStringList{"fornitoreLiquidi=BAUSCH", "modelloLiquidi=BIO",
                                                  "liquidiDisponibili=1"}
                                   << "ESCLUSIVO = ? AND GENERE = ? and Fornitore = ? and modello like ? and "
                                      "DISPONIBILITA = 'S'"
                                   << QVariantList{3, "LIQUIDI_FIRMATO", "BAUSCH", "%BIO%"};
        // A field set to the empty text is not the same as one left alone: materiale is compared
        // with "", while indice, never assigned here, adds no condition.
        QTest::newRow("lenses: an empty combo compares with the empty text")
            << "LENTI" << 1 << QStringList{"materiale=", "trattamento=HMC", "modelloLenti=ST"}
            << "GENERE = ? and materiale = ? and trattamento = ? and modello like ?"
            << QVariantList{"LENTI", "", "HMC", "%ST%"};
        // With no family chosen the search covers both kinds, so one filter binds two GENERE
        // values inside brackets; without them the "and" would bind to the second alternative
        // only.
        QTest::newRow("frames of every kind")
            << "MONTATURE" << 1 << QStringList{"colore=NERO"} << "(GENERE = ? or GENERE = ?) and colore = ?"
            << QVariantList{"MONTATURE", "PREMONTATI", "NERO"};
        QTest::newRow("pre-mounted frames of group 2")
            << "MONTATURE" << 2 << QStringList{"famiglia=PREMONTATI", "linea=READ", "modelloMontature=LET"}
            << "ESCLUSIVO = ? AND GENERE = ? and linea = ? and modello like ?"
            << QVariantList{2, "PREMONTATI", "READ", "%LET%"};
        // The model is filled in on purpose: for a code outside the known families the filters are
        // ignored.
        QTest::newRow("another code: the family alone")
            << "ACCESSORI" << 1 << QStringList{"modelloLac=X"} << "GENERE = ?" << QVariantList{"ACCESSORI"};
    }
    void clausola() {
        QFETCH(QString, codice);
        QFETCH(int, esclusivo);
        QFETCH(QStringList, campi);
        QFETCH(QString, clausola);
        QFETCH(QVariantList, parametri);
        FiltriArticoli f;
        for (const QString& campo : campi) {
            const QString nome = campo.section('=', 0, 0), valore = campo.section('=', 1);
            // Runs parallel to nomi below: entry i of one must match entry i of the other. A new
            // filter goes into both at the same position, or values land in the wrong field.
            QString* testi[] = {&f.famiglia,         &f.linea,          &f.colore,     &f.calibro,
                                &f.modelloMontature, &f.fornitoreLac,   &f.modelloLac, &f.raggioBase,
                                &f.diametro,         &f.sfero,          &f.cilindro,   &f.asse,
                                &f.fornitoreLiquidi, &f.modelloLiquidi, &f.materiale,  &f.indice,
                                &f.trattamento,      &f.modelloLenti};
            const char* nomi[] = {"famiglia",         "linea",          "colore",     "calibro",
                                  "modelloMontature", "fornitoreLac",   "modelloLac", "raggioBase",
                                  "diametro",         "sfero",          "cilindro",   "asse",
                                  "fornitoreLiquidi", "modelloLiquidi", "materiale",  "indice",
                                  "trattamento",      "modelloLenti"};
            // Makes a misspelt filter name in a row fail the test; otherwise the row would run
            // without that filter.
            bool trovato = false;
            for (int i = 0; i < int(std::size(nomi)); ++i)
                if (nome == nomi[i]) {
                    *testi[i] = valore;
                    trovato = true;
                }
            // The presence of the name is enough to tick the flag; the text after the equals sign
            // is not read for the two availability flags.
            if (nome == "lacDisponibili") f.lacDisponibili = trovato = true;
            if (nome == "liquidiDisponibili") f.liquidiDisponibili = trovato = true;
            QVERIFY2(trovato, qPrintable(nome));
        }
        const SorgenteArticoli s = SorgenteRicerca(codice, f, int16_t(esclusivo));
        QCOMPARE(s.sql, "Select * from lc_articoli where " + clausola + " order by ORDINAMENTO,MODELLO");
        // QCOMPARE leaves the function on failure, so the loop below can index both lists without
        // running past the shorter one.
        QCOMPARE(s.parametri.size(), parametri.size());
        for (int i = 0; i < parametri.size(); ++i)
            QCOMPARE(s.parametri[i].toString(), parametri[i].toString());
    }

    // The bar marks a value that is not negative. A plain %1,00% would also match inside -1,00,
    // whereas %|1,00% requires the bar right before the digits.
    void formaDiRicercaDeiPoteri_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("forma");
        QTest::newRow("plus sign") << "+1,00"
                                   << "|1,00";
        QTest::newRow("no sign") << "1,00"
                                 << "|1,00";
        QTest::newRow("negative") << "-0,75"
                                  << "-0,75";
        // Empty input still yields the bar, so a caller that wants no power filter has to leave
        // the condition out itself.
        QTest::newRow("empty") << ""
                               << "|";
    }
    void formaDiRicercaDeiPoteri() {
        QFETCH(QString, valore);
        QFETCH(QString, forma);
        QCOMPARE(FormattaValorePerRicercaPositiviNegativi(valore), forma);
    }

    // The codici are compared as an ordered list, so a row also checks the sort order. With cerca
    // false the row relies on the combo alone to start the search.
    void righeTrovate_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QStringList>("campi");
        QTest::addColumn<bool>("cerca"); // run the search image (the combos search by themselves)
        QTest::addColumn<QStringList>("codici");
        QTest::addColumn<QString>("conteggio");
        QTest::newRow("model") << 0 << 1 << QStringList{"txModello_1=AIR"} << true
                               << QStringList{"L01", "L05"} << "LAC_FIRMATO disponibili: 2";
        QTest::newRow("model of another group") << 0 << 3 << QStringList{"txModello_1=AIR"} << true
                                                << QStringList{} << "LAC_FIRMATO disponibili: 0";
        QTest::newRow("supplier chosen") << 0 << 1 << QStringList{"cbCerca_0=COOPER"} << false
                                         << QStringList{"L03"} << "LAC_FIRMATO disponibili: 1";
        QTest::newRow("positive sphere needs a | before it")
            << 0 << 1 << QStringList{"txModello_7=+1"} << true << QStringList{"L01"}
            << "LAC_FIRMATO disponibili: 1";
        QTest::newRow("negative sphere") << 0 << 1 << QStringList{"txModello_7=-2"} << true
                                         << QStringList{"L02", "L05"} << "LAC_FIRMATO disponibili: 2";
        // Same text as the row before, but group 3 adds its ESCLUSIVO condition and L05 drops out;
        // group 1 lists both.
        QTest::newRow("negative sphere, group 3") << 0 << 3 << QStringList{"txModello_7=-2"} << true
                                                  << QStringList{"L02"} << "LAC_FIRMATO disponibili: 1";
        QTest::newRow("cylinder") << 0 << 1 << QStringList{"txModello_8=-0,75"} << true << QStringList{"L03"}
                                  << "LAC_FIRMATO disponibili: 1";
        // The axis is matched as %10%, so a value such as 100 or 110 would match as well as 10.
        QTest::newRow("axis as contained text") << 0 << 1 << QStringList{"txModello_9=10"} << true
                                                << QStringList{"L03", "L04"} << "LAC_FIRMATO disponibili: 2";
        // The typed 8,6 is searched as 8,60, the form with two decimals.
        QTest::newRow("base curve with two decimals")
            << 0 << 1 << QStringList{"txModello_5=8,6"} << true << QStringList{"L01", "L05"}
            << "LAC_FIRMATO disponibili: 2";
        QTest::newRow("diameter with two decimals") << 0 << 1 << QStringList{"txModello_6=14,40"} << true
                                                    << QStringList{"L05"} << "LAC_FIRMATO disponibili: 1";
        QTest::newRow("availability") << 0 << 1 << QStringList{"chkLacDisp=1"} << true
                                      << QStringList{"L01", "L03"} << "LAC_FIRMATO disponibili: 2";
        QTest::newRow("apostrophe and backslash in a model")
            << 0 << 3 << QStringList{"txModello_1=O'NEIL\\DAILY"} << true << QStringList{"L04"}
            << "LAC_FIRMATO disponibili: 1";
        // If the backslash were not doubled, LIKE would take \D as a plain D and look for NEILD,
        // missing L04.
        QTest::newRow("a backslash matches itself only")
            << 0 << 3 << QStringList{"txModello_1=NEIL\\D"} << true << QStringList{"L04"}
            << "LAC_FIRMATO disponibili: 1";
        QTest::newRow("a backslash does not escape the next letter")
            << 0 << 3 << QStringList{"txModello_1=NEIL\\A"} << true << QStringList{}
            << "LAC_FIRMATO disponibili: 0";
        QTest::newRow("solutions: supplier") << 1 << 1 << QStringList{"cbCerca_1=ALCON"} << false
                                             << QStringList{"Q01"} << "LIQUIDI_FIRMATO disponibili: 1";
        QTest::newRow("solutions: model and availability")
            << 1 << 1 << QStringList{"txModello_2=O", "chkLiqDisp=1"} << true << QStringList{"Q01"}
            << "LIQUIDI_FIRMATO disponibili: 1";
        QTest::newRow("lenses: material") << 2 << 1 << QStringList{"cbOrd_7=ORGANICO"} << false
                                          << QStringList{"N01", "N02"} << "LENTI disponibili: 2";
        QTest::newRow("lenses: index of group 3")
            << 2 << 3 << QStringList{"cbOrd_8=1,67"} << false << QStringList{"N02"} << "LENTI disponibili: 1";
        // Emptying the combo also starts a search, with the material compared to the empty text
        // rather than ignored.
        QTest::newRow("lenses: empty material finds nothing")
            << 2 << 1 << QStringList{"cbOrd_7="} << false << QStringList{} << "LENTI disponibili: 0";
        QTest::newRow("lenses: model") << 2 << 1 << QStringList{"txModello_4=orma"} << true
                                       << QStringList{"N01"} << "LENTI disponibili: 1";
        // Choosing a frame family on the contact-lens screen changes what is listed, and the label
        // counts MONTATURE instead of LAC_FIRMATO.
        QTest::newRow("frames from the contact-lens screen")
            << 0 << 1 << QStringList{"cbOrd_2=PREMONTATI"} << false << QStringList{"P01"}
            << "MONTATURE disponibili: 1";
        // The combo is changed twice, first to MONTATURE and then to TUTTO, and only the list left
        // by the last change is checked.
        QTest::newRow("frames of every kind, group 2")
            << 0 << 2 << QStringList{"cbOrd_2=MONTATURE", "cbOrd_2=TUTTO"} << false << QStringList{"P01"}
            << "MONTATURE disponibili: 1";
        // L03 is the article found under COOPER above, so ALCON is clearly not part of this
        // search: the other tab's combo only triggers it, and the model TORIC from the
        // contact-lens tab does the filtering.
        QTest::newRow("a supplier of the solutions tab searches the contact lenses")
            << 0 << 1 << QStringList{"txModello_1=TORIC", "cbCerca_1=ALCON"} << false << QStringList{"L03"}
            << "LAC_FIRMATO disponibili: 1";
    }
    void righeTrovate() {
        QFETCH(int, indiceMenu);
        QFETCH(int, esclusivo);
        QFETCH(QStringList, campi);
        QFETCH(bool, cerca);
        QFETCH(QStringList, codici);
        QFETCH(QString, conteggio);
        ContattologiaProva p{int16_t(esclusivo)};
        fmContattologia& s = p.apri(indiceMenu);
        // The lists of every family, so that any supplier can be chosen.
        if (indiceMenu == 0) {
            // The order matters: the visit to the solutions loads their suppliers, and the last
            // click brings back the contact lenses, the family these rows start from.
            s.imgMenu_Click(2);
            s.imgMenu_Click(1);
        }
        // Read after the menu clicks and before any filter, so that a change made by the search
        // itself would show up.
        const bool azioni = p.c("imgAggiungiCarrello")->isVisible();
        compila(p, campi);
        if (cerca) s.imgCerca_Click();
        // Compared first, so an unexpected warning is reported by its text and not as a puzzling
        // difference in the rows.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.codici(), codici);
        QCOMPARE(p.c<QLabel>("cmTips")->text(), conteggio);
        // The action images keep the state of the load; the grid and the search controls are shown.
        QCOMPARE(p.c("imgAggiungiCarrello")->isVisible(), azioni);
        for (const char* nome : {"griDati", "ssTab_Principale", "shpShape", "imgCerca"})
            QVERIFY2(p.c(nome)->isVisible(), nome);
        QVERIFY(!p.c("lbRicerca")->isVisible());
        // No typed text in the SQL.
        for (const QString& campo : campi) {
            const QString valore = campo.section('=', 1);
            // Very short values are skipped because they can occur in the SQL by chance, as the O
            // of the solutions row does in "modello". An empty value is contained in any string
            // and would always fail.
            if (valore.size() > 2)
                QVERIFY(!s.sorgenteArticoli()->recordSource().contains(valore, Qt::CaseInsensitive));
        }
    }

    // Covers the normalising done by the search image itself, as setText moves no focus between
    // the fields.
    void campiNormalizzatiPrimaDellaRicerca() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        p.c<CampoMascherato>("txModello_7")->setText("1,2");
        p.c<CampoMascherato>("txModello_9")->setText("90");
        // The same 1,2 goes into a power field and a model field: the first becomes +1,25, the
        // second must stay as typed.
        p.c<CampoMascherato>("txModello_1")->setText("1,2");
        s.imgCerca_Click();
        QCOMPARE(p.c<CampoMascherato>("txModello_7")->text(), QString("+1,25"));
        QCOMPARE(p.c<CampoMascherato>("txModello_9")->text(), QString("90"));
        QCOMPARE(p.c<CampoMascherato>("txModello_1")->text(), QString("1,2"));
        // A text that is no number is refused and emptied.
        p.c<CampoMascherato>("txModello_8")->setText("abc");
        // The other filters are cleared so that, once the wrong cylinder is emptied, nothing is
        // left to narrow the second search.
        p.c<CampoMascherato>("txModello_7")->clear();
        p.c<CampoMascherato>("txModello_9")->clear();
        p.c<CampoMascherato>("txModello_1")->clear();
        s.imgCerca_Click();
        // The list holds the dialogs since the screen was built, so a single entry also proves
        // that the first search raised none.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{"Valore Errato"});
        QCOMPARE(p.c<CampoMascherato>("txModello_8")->text(), QString());
        // The refused text does not stop the search: it runs without the cylinder and lists all
        // five contact lenses again.
        QCOMPARE(p.codici().size(), 5);
    }

    // An empty result must not hide the controls, and a frame list opened from the solutions
    // screen must keep that screen's column layout.
    void ricercaSenzaRisultatoLasciaLeAzioni() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(1);
        p.c<CampoMascherato>("txModello_2")->setText("NESSUNO");
        s.imgCerca_Click();
        QCOMPARE(p.c<QLabel>("cmTips")->text(), QString("LIQUIDI_FIRMATO disponibili: 0"));
        QVERIFY(p.c("imgDettaglioArticolo")->isVisible());
        QVERIFY(p.c("cmTips")->isVisible());
        // The lens layout follows the loaded family even for articles listed by another tab.
        p.c<CasellaCombinata>("cbOrd_2")->selezionaIndice(1);
        // The frame combo alone replaces the empty list; no menu click takes place, so the loaded
        // family remains the solutions.
        QCOMPARE(p.codici(), QStringList{"M01"});
        QCOMPARE(p.griglia().columns(15).caption(), QString("Confid."));
    }
};

// Supplies main() with the application object the widgets need. The .moc include has to follow,
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestRicercaContattologia)
#include "tst_RicercaContattologia.moc"
