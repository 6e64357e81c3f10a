// The lens catalogue's purchase panel against the tests' server and a real local cart: the opening of
// each kind of article, the validation messages in their order with no row added, the price tiers and
// units, the stepper, the power stepper's range, the lines written for each family column by column,
// the duplicate question, the home page's count, confidential mode, a failing cart write, an add asked
// for again while one runs, and the two ways of closing.
#include "AcquistoProva.h"

#include "Dialoghi.h"
#include "EtichettaAttiva.h"

#include <QMouseEvent>

using Risposta = Dialoghi::Risposta;

namespace {

// Sets the panel's pickers from "name=value" pairs: combos by text, fields by text, "optUM_1" selects
// the carton.
void imposta(AcquistoProva& p, const QStringList& scelte) {
    // Choices are applied in list order, just as they would be made by hand, so a unit listed
    // before a quantity is already in force when the quantity is written. Rows that depend on this
    // put "optUM_1" ahead of "txQuantita1=2".
    for (const QString& s : scelte) {
        // An entry with no "=" gives its whole text as the name and an empty value, which is how
        // "optUM_1" gets through. Everything after the first "=" belongs to the value, blanks
        // included, so a note can be given with spaces around it.
        const QString nome = s.section(QLatin1Char('='), 0, 0);
        const QString valore = s.section(QLatin1Char('='), 1);
        // The branch is chosen by the control's name prefix: "cb" for a combo, "opt" for a radio
        // button, anything else for a text field. A new kind of control in a test's list needs its
        // own branch here, or it is written to as if it were a field.
        if (nome.startsWith(QLatin1String("cb")))
            p.combo(nome)->impostaTesto(valore);
        else if (nome.startsWith(QLatin1String("opt")))
            p.c<QRadioButton>(nome)->setChecked(true);
        else
            p.scrivi(nome, valore);
    }
}

} // namespace

// The catalogue is built once for the whole run, while each test function makes its own
// AcquistoProva. The row counts below are absolute (0, 1, 2 and so on), so they rely on the cart
// being empty whenever a new AcquistoProva is made.
class TestPannelloAcquisto : public QObject {
    Q_OBJECT

private slots:
    // The call is compared with an empty string, so a failed rebuild prints its own error text as
    // the mismatch. Qt Test runs none of the test functions when initTestCase fails, so a broken
    // catalogue shows up as one failure here and not as one in each test.
    void initTestCase() { QCOMPARE(ServerProva::ricrea(CatalogoAcquisto), QString()); }

    // --- opening -------------------------------------------------------------------------------------

    void aperturaPerTipo_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        // The names must be listed in the same order as in the loop of aperturaPerTipo, because
        // the two lists are compared element by element. No row expects "picCilindro", so each row
        // also checks that this one stays hidden.
        QTest::addColumn<QStringList>("sottopannelli");
        QTest::addColumn<QStringList>("righePrezzo");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("toric lens") << "T1" << Lac << QStringList{"picPotere", "picTorica"}
                                    << QStringList{"per 1 pz: € 28,90", "per 12 pz: € 27,50",
                                                   "per 36 pz: € 25,90"}
                                    << "LENTI A CONTATTO FIRMATO:  VISIOFLEX TORICA";
        QTest::newRow("spherical lens with variants")
            << "S1" << Lac << QStringList{"picPotere", "picVariante"}
            << QStringList{"per 1 pz: € 18,90", "per 12 pz: € 17,50", "per 36 pz: € 16,20"}
            << "LENTI A CONTATTO FIRMATO:  AQUAVISTA DAILY";
        QTest::newRow("multifocal lens")
            << "M1" << Lac << QStringList{"picPotere", "picMultifocale"}
            << QStringList{"per 1 pz: € 39,50", "per 12 pz: € 37,90", "per 36 pz: € 35,50"}
            << "LENTI A CONTATTO FIRMATO:  OPTIMA MULTIFOCALE TORICA";
        QTest::newRow("solution") << "Q1" << Liquidi << QStringList{"picUm"}
                                  << QStringList{"per 1 liquido: € 6,50", "per 1 cartone: € 5,90",
                                                 "Pz nel cartone: 12"}
                                  << "LIQUIDI FIRMATO:  SOLUZIONE UNICA 360 ML";
        // With no pieces per carton the third line keeps its caption and the blank after it, with
        // no number. The test still requires the line to be visible, so the text is left
        // unfinished and not hidden.
        QTest::newRow("solution without pieces per carton")
            << "Q3" << Liquidi << QStringList{"picUm"}
            << QStringList{"per 1 liquido: € 5,00", "per 1 cartone: € 4,50", "Pz nel cartone: "}
            << "LIQUIDI FIRMATO:  GOCCE 10 ML";
        QTest::newRow("ophthalmic lens")
            << "O1" << Lenti << QStringList{"picValoriLof"}
            << QStringList{"per 10 pz: € 18,00", "per 50 pz: € 16,00", "per 100 pz: € 15,00"}
            << "LENTI:  MONOFOCALE 1.50 AR";
    }
    void aperturaPerTipo() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        QFETCH(QStringList, sottopannelli);
        QFETCH(QStringList, righePrezzo);
        QFETCH(QString, descrizione);
        AcquistoProva p;
        // The spy has to exist before apri, since a signal emitted earlier would not be counted.
        // Exactly one is expected for each opening.
        QSignalSpy apertura(p.pannello, &PannelloAcquisto::apertura);
        p.apri(codice, famiglia);
        QVERIFY(p.pannello->aperto());
        QCOMPARE(apertura.count(), 1);
        QStringList mostrati;
        // All seven sub-panels are asked about, not just the expected ones, so a sub-panel shown
        // by mistake fails the comparison as surely as a missing one does.
        for (const char* n : {"picPotere", "picCilindro", "picTorica", "picMultifocale", "picValoriLof",
                              "picVariante", "picUm"})
            if (p.mostrato(n)) mostrati << n;
        QCOMPARE(mostrati, sottopannelli);
        QCOMPARE((QStringList{p.testo("lbConfid_0"), p.testo("lbConfid_1"), p.testo("lbConfid_2")}),
                 righePrezzo);
        for (int i = 0; i < 3; ++i)
            QVERIFY(p.mostrato(QStringLiteral("lbConfid_%1").arg(i)));
        QCOMPARE(p.testo("lbModello1"), descrizione);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), QString("1"));
        // The package type belongs to contact lenses alone: the combo must be visible for Lac and
        // hidden for the other two families.
        QCOMPARE(p.mostrato("cbTipoConfezione"), famiglia == Lac);
        QVERIFY(p.ambiente.dialoghi.mostrati().isEmpty());
        // The panel is centred on the screen.
        QCOMPARE(p.pannello->x(), 1024 / 2 - p.pannello->width() / 2);
        // Each half is cut to a whole number by itself, so the formula must be kept in this form.
        // For a height of 329 it gives 345 - 164 = 181, whereas (690 - 329) / 2 would give 180.
        QCOMPARE(p.pannello->y(), 690 / 2 - p.pannello->height() / 2);
    }

    // One panel is opened for five articles in turn, closed between them. The order matters: each
    // article follows one that had something it lacks, so a list, text or width left over from the
    // article before is caught.
    void pickerRiempiti() {
        AcquistoProva p;
        p.apri("T1", Lac);
        // Toric lists: an empty first entry, chosen.
        QCOMPARE(p.combo("cbAsse")->numeroVoci(), 4);
        QCOMPARE(p.combo("cbAsse")->testo(), QString());
        QCOMPARE(p.combo("cbCilindro")->voce(2), QString("-1,25"));
        QCOMPARE(p.combo("cbRbase")->testo(), QString("8,70"));
        QCOMPARE(p.combo("cbLacDiam")->testo(), QString("14,50"));
        // At 96 dpi a pixel is 15 twips, and 3500 / 15 = 233.33, cut to 233.
        QCOMPARE(p.c("picPotere")->width(), 233); // 3500 twips: the diameter in view
        p.pannello->lbQuantitaCarrello_Click(1);

        p.apri("S1", Lac);
        // Variants in the server's order, Null left out; the first diameter and base curve chosen.
        QCOMPARE(p.combo("cbVarianti")->numeroVoci(), 2);
        QCOMPARE(p.combo("cbVarianti")->voce(1), QString("VERDE"));
        QCOMPARE(p.combo("cbLacDiam")->testo(), QString("14,20"));
        QCOMPARE(p.combo("cbRbase")->testo(), QString("8,50"));
        p.pannello->lbQuantitaCarrello_Click(1);

        p.apri("M1", Lac);
        // No diameter: the narrow power panel with an empty diameter, the base curve emptied.
        QCOMPARE(p.c("picPotere")->width(), 159);
        QCOMPARE(p.combo("cbLacDiam")->numeroVoci(), 0);
        QCOMPARE(p.combo("cbLacDiam")->testo(), QString());
        QCOMPARE(p.combo("cbRbase")->testo(), QString());
        QVERIFY(p.mostrato("cbMultiCil"));
        QCOMPARE(p.combo("cbMultiAddiz")->numeroVoci(), 3);
        QCOMPARE(p.combo("cbMultiAddiz")->testo(), QString());
        p.pannello->lbQuantitaCarrello_Click(1);
        p.apri("M2", Lac);
        // M2 comes straight after M1, which had the cylinder combo in view, so this checks that
        // the combo and its label are hidden again and not merely never shown.
        QVERIFY(!p.mostrato("cbMultiCil"));
        QVERIFY(!p.mostrato("lbMultiCil"));
        p.pannello->lbQuantitaCarrello_Click(1);

        p.apri("O1", Lenti);
        QCOMPARE(p.combo("cbLofDiam")->numeroVoci(), 2);
        QCOMPARE(p.combo("cbLofSfe")->numeroVoci(), 3);
        // Three spheres are listed but none is chosen. That is what makes the "sfero mancante"
        // refusal in validazione reachable: the optician has to make the choice.
        QCOMPARE(p.combo("cbLofSfe")->testo(), QString());
    }

    void esauritoSoloMessaggio() {
        AcquistoProva p;
        p.apri("X1", Lac);
        QVERIFY(!p.pannello->aperto());
        // The refusal comes when the panel is asked to open, before anything can be chosen, and it
        // carries the information icon. The refusals of an add use the exclamation icon instead.
        QCOMPARE(p.ambiente.dialoghi.ultimo(), QString("Attenzione, Articolo completamente esaurito."));
        QCOMPARE(p.ambiente.dialoghi.mostrati().last().icona, Dialoghi::Icona::Informazione);
        // Esaurito "S" alone still opens.
        p.apri("DN", Lac);
        QVERIFY(p.pannello->aperto());
    }

    // Confidential mode on: no purchase price on the panel, whatever the family.
    void confidenziale_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        QTest::newRow("contact lens") << "T1" << Lac;
        QTest::newRow("solution") << "Q1" << Liquidi;
        QTest::newRow("ophthalmic lens") << "O1" << Lenti;
    }
    void confidenziale() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        AcquistoProva p;
        // The session's flag is set before apri, so this covers a panel that opens while the mode
        // is already on. The change while it is open goes through impostaConfidenziale further
        // down.
        sessione().ModalitaConfidenziale = true;
        p.apri(codice, famiglia);
        QVERIFY(p.pannello->aperto());
        for (const char* n : {"lbConfid_0", "lbConfid_1", "lbConfid_2", "lbTotale", "lbConfidienz_2",
                              "lbAcquisto1", "lbTotale1"})
            QVERIFY2(!p.mostrato(n), n);
        // F11 while open shows them again.
        p.pannello->impostaConfidenziale(false);
        // The list is shorter than the one above: lbConfidienz_2 and lbTotale1 are checked for
        // being hidden, but nothing is asked of them once the mode is off.
        for (const char* n : {"lbConfid_0", "lbConfid_1", "lbConfid_2", "lbTotale", "lbAcquisto1"})
            QVERIFY2(p.mostrato(n), n);
    }

    // --- tiers, units, stepper -------------------------------------------------------------------------

    void fasce_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<QString>("quantita");
        // The three lines are numbered 0 to 2 as in lbConfid_0 to lbConfid_2. -1 is a marker for
        // the test alone: by the carton both the carton's price and its number of pieces are
        // marked, so no single index would do.
        QTest::addColumn<int>("riga"); // the price line marked, -1 for the carton's two lines
        QTest::addColumn<QString>("totale");
        // The lens rows stand on both sides of each limit. S1 costs 18,90, 17,50 and 16,20: 11
        // pieces make 11 × 18,90 = 207,90 and 12 make 12 × 17,50 = 210,00, while 36 pieces at
        // 16,20 come to 583,20, less than the 612,50 of 35.
        QTest::newRow("lens 11") << "S1" << Lac << QStringList{} << "11" << 0 << "€ 207,90";
        QTest::newRow("lens 12") << "S1" << Lac << QStringList{} << "12" << 1 << "€ 210,00";
        QTest::newRow("lens 35") << "S1" << Lac << QStringList{} << "35" << 1 << "€ 612,50";
        QTest::newRow("lens 36") << "S1" << Lac << QStringList{} << "36" << 2 << "€ 583,20";
        // 11,5 is above the first tier's last quantity, 11, and below the second's first, 12, so
        // it lands in the last tier: 11,5 × 16,20 = 186,30. The total follows what is typed even
        // though an add refuses a fractional quantity.
        QTest::newRow("lens 11,5 between tiers") << "S1" << Lac << QStringList{} << "11,5" << 2 << "€ 186,30";
        // Ophthalmic lenses have limits of their own, 50 and 100 pieces. With prices of 18, 16 and
        // 15, 49 pieces make 882 and 50 make 800.
        QTest::newRow("ophthalmic 49") << "O1" << Lenti << QStringList{} << "49" << 0 << "€ 882,00";
        QTest::newRow("ophthalmic 50") << "O1" << Lenti << QStringList{} << "50" << 1 << "€ 800,00";
        QTest::newRow("ophthalmic 99") << "O1" << Lenti << QStringList{} << "99" << 1 << "€ 1.584,00";
        QTest::newRow("ophthalmic 100") << "O1" << Lenti << QStringList{} << "100" << 2 << "€ 1.500,00";
        QTest::newRow("solution by the piece") << "Q1" << Liquidi << QStringList{} << "3" << 0 << "€ 19,50";
        // The price is for one piece even when buying by the carton, so the total is quantity ×
        // pieces per carton × price: 2 × 12 × 5,90 = 141,60.
        QTest::newRow("solution by the carton: 2 of 12")
            << "Q1" << Liquidi << QStringList{"optUM_1"} << "2" << -1 << "€ 141,60";
        // A missing number of pieces counts as 1 and not as 0, which would make the total nothing:
        // 2 × 1 × 4,50 = 9,00.
        QTest::newRow("carton without pieces per carton counts 1")
            << "Q3" << Liquidi << QStringList{"optUM_1"} << "2" << -1 << "€ 9,00";
        // A negative quantity is still priced on the panel, with the minus sign ahead of the euro
        // sign: -2 × 18,90 = -37,80. It is the add that refuses it, as validazione checks.
        QTest::newRow("negative quantity: first line, negative total")
            << "S1" << Lac << QStringList{} << "-2" << 0 << "-€ 37,80";
    }
    void fasce() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        QFETCH(QStringList, scelte);
        QFETCH(QString, quantita);
        QFETCH(int, riga);
        QFETCH(QString, totale);
        AcquistoProva p;
        p.apri(codice, famiglia);
        // The unit goes in before the quantity, so writing the quantity is the last thing that
        // happens and the total read next belongs to both.
        imposta(p, scelte);
        p.scrivi("txQuantita1", quantita);
        QCOMPARE(p.testo("lbTotale"), totale);
        for (int i = 0; i < 3; ++i) {
            const bool attiva = riga < 0 ? i > 0 : i == riga;
            QCOMPARE(p.colore(i), attiva ? 0xC0FFFFu : 0xE0E0E0u);
        }
    }

    void unitaDiMisura() {
        AcquistoProva p;
        p.apri("Q2", Liquidi);
        // CONF 0: the carton chosen, the pieces refused.
        QVERIFY(p.c<QRadioButton>("optUM_1")->isChecked());
        // The pieces are disabled and not just left unchosen, so the optician cannot go back to a
        // unit in which this article is not sold.
        QVERIFY(!p.c<QRadioButton>("optUM_0")->isEnabled());
        // The quantity is still the 1 set at opening, so the total is one carton of 6 pieces. The
        // label checked next keeps showing the price of one piece, 7,20, and not that of the
        // carton.
        QCOMPARE(p.testo("lbTotale"), QString("€ 43,20")); // 7,20 × 6
        QCOMPARE(p.testo("lbAcquisto1"), QString("Acquisto: € 7,20"));
        p.pannello->lbQuantitaCarrello_Click(1);
        // The next solution offers the pieces again; back to the pieces restores the piece price.
        p.apri("Q1", Liquidi);
        // The same panel has just had this button disabled for Q2. An opening must therefore set
        // the button's state each time and not only when it has to turn it off.
        QVERIFY(p.c<QRadioButton>("optUM_0")->isEnabled());
        p.c<QRadioButton>("optUM_1")->setChecked(true);
        p.scrivi("txQuantita1", "2");
        QCOMPARE(p.testo("lbTotale"), QString("€ 141,60"));
        p.c<QRadioButton>("optUM_0")->setChecked(true);
        // Back to pieces, the same quantity of 2 is priced afresh: 2 × 6,50 = 13,00 in place of 2
        // × 12 × 5,90 = 141,60. The mark must move back to the first line as well.
        QCOMPARE(p.testo("lbTotale"), QString("€ 13,00"));
        QCOMPARE(p.colore(0), 0xC0FFFFu);
        QCOMPARE(p.colore(1), 0xE0E0E0u);
        // An emptied quantity becomes 1 at once.
        p.scrivi("txQuantita1", "");
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), QString("1"));
        QCOMPARE(p.testo("lbTotale"), QString("€ 6,50"));
    }

    // A text that is no quantity is never turned into another quantity: it stays as typed, makes no
    // total, and the add refuses it.
    void unTestoCheNonEQuantitaRestaComeScritto_data() {
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QString>("testo");
        // Each text would pass a lenient parser: "0x10" could be read as 16 and "5a" as 5, while
        // 1e400 is larger than a double can hold, which ends near 1.8e308.
        QTest::newRow("hexadecimal") << Lac << "0x10";
        QTest::newRow("beyond every range") << Lac << "1e400";
        QTest::newRow("digits and a letter") << Lac << "5a";
        QTest::newRow("beyond every range, by the carton") << Liquidi << "1e400";
    }
    void unTestoCheNonEQuantitaRestaComeScritto() {
        QFETCH(QString, famiglia);
        QFETCH(QString, testo);
        AcquistoProva p;
        // DN has no list of powers to match, so any power is accepted for it and the quantity is
        // the one thing left for the add to refuse.
        p.apri(famiglia == Lac ? "DN" : "Q1", famiglia);
        if (famiglia == Lac) {
            if (p.mostrato("picVariante")) p.combo("cbVarianti")->impostaTesto("VERDE");
            p.scrivi("txPotere", "+1,00");
        } else {
            // The carton adds a multiplication by the pieces per carton, so the out-of-range text
            // is also tried on that path.
            p.c<QRadioButton>("optUM_1")->setChecked(true);
        }
        // Cleared before the text is written, so the empty list checked below means that typing
        // raised no message, whatever came before it.
        p.ambiente.dialoghi.azzera();
        p.scrivi("txQuantita1", testo);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), testo);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // The two totals say it differently: lbTotale shows a bare "0" and lbTotale1 "Totale: non
        // disp.". Both must give up the total of the quantity that was there before.
        QCOMPARE(p.testo("lbTotale"), QString("0"));
        QCOMPARE(p.testo("lbTotale1"), QString("Totale: non disp."));
        if (famiglia == Liquidi) {
            // Either unit meets the same text without an error.
            p.c<QRadioButton>("optUM_0")->setChecked(true);
            QCOMPARE(p.testo("lbTotale1"), QString("Totale: non disp."));
            p.c<QRadioButton>("optUM_1")->setChecked(true);
            QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        }
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{"Attezione, quantita errata"});
        QCOMPARE(p.righe(), 0);
        // The stepper is the way out of such a text: it counts it as 0, and 0 + 1 gives 1.
        p.clic("cmdPiuMeno_0");
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), QString("1"));
    }

    void stepperQuantita_data() {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("5 plus") << "5" << 0 << "6";
        QTest::newRow("0 minus") << "0" << 1 << "0";
        // The result is held at 0 from below: -3 - 1 = -4 becomes 0, so the stepper cannot lead
        // into negative quantities even when one was typed.
        QTest::newRow("-3 minus") << "-3" << 1 << "0";
        // The text is rounded to a whole number first and stepped afterwards, a half going to the
        // even neighbour: 2,5 becomes 2 and then 3, while 3,5 in the next row becomes 4 and then
        // 5.
        QTest::newRow("2,5 plus: halves to even") << "2,5" << 0 << "3";
        QTest::newRow("3,5 plus") << "3,5" << 0 << "5";
        QTest::newRow("the largest quantity plus stays") << "32767" << 0 << "32767";
        QTest::newRow("beyond the largest quantity plus") << "99999" << 0 << "32767";
        // The limit is applied before the step: 99999 is first brought down to 32767 and then
        // loses 1. Limiting the result alone would leave 32767 here.
        QTest::newRow("beyond the largest quantity minus") << "99999" << 1 << "32766";
    }
    void stepperQuantita() {
        QFETCH(QString, prima);
        QFETCH(int, pulsante);
        QFETCH(QString, dopo);
        AcquistoProva p;
        p.apri("S1", Lac);
        p.scrivi("txQuantita1", prima);
        // Button 0 adds one and button 1 takes one away, matching the "pulsante" column. The power
        // buttons cmdPotere_0 and cmdPotere_1 go the same way.
        p.clic(QStringLiteral("cmdPiuMeno_%1").arg(pulsante));
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), dopo);
        QVERIFY(p.ambiente.dialoghi.mostrati().isEmpty());
    }

    // Each article steps in its own family's range: a pre-mounted glass opened before does not narrow
    // the contact lens opened after it.
    void intervalloPotereDellArticolo() {
        AcquistoProva p;
        p.apri("AD1", Lac);
        p.scrivi("txPotere", "+1,00");
        p.clic("cmdPotere_1");
        // AD1's range begins at +1,00, so the minus button leaves the text as it is, and the plus
        // button then moves it by 0,25.
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("+1,00"));
        p.clic("cmdPotere_0");
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("+1,25"));
        p.pannello->lbQuantitaCarrello_Click(1);
        p.apri("P1", Lac);
        p.scrivi("txPotere", "+3,00");
        p.clic("cmdPotere_0");
        // P1 steps by 0,50 and not by 0,25: 3,00 + 0,50. The stepper writes the plus sign but no
        // closing zeros, hence "+3,5" where the typed power had two decimals.
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("+3,5"));
        p.pannello->lbQuantitaCarrello_Click(1);

        p.apri("S1", Lac);
        // P1, opened just before, has a range that ends below 4, as validazione shows. S1 must get
        // its own limit of 25 back, and the steps below stop exactly there on both sides.
        QCOMPARE(p.pannello->intervallo().massimo, QString("25"));
        p.scrivi("txPotere", "+24,75");
        p.clic("cmdPotere_0");
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("+25"));
        p.clic("cmdPotere_0");
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("+25"));
        p.scrivi("txPotere", "-24,75");
        p.clic("cmdPotere_1");
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("-25"));
        p.scrivi("txPotere", "abc");
        p.clic("cmdPotere_1");
        // A power that is no number is stepped from 0, so one press of minus gives -0,25.
        QCOMPARE(p.c<QLineEdit>("txPotere")->text(), QString("-0,25"));
    }

    // --- validation ------------------------------------------------------------------------------------

    void validazione_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("fuoco"); // the control given the focus, empty for none
        // A complete and acceptable toric choice. The rows that add a bad quantity to it have
        // nothing else wrong, so the message they get can come from the quantity check alone.
        const QStringList toricaOk{"txPotere=-2,75", "cbAsse=20", "cbCilindro=-1,25"};
        QTest::newRow("no variant") << "S1" << Lac << QStringList{"txPotere=1,00"}
                                    << "Attezione, selezionare una variante."
                                    << "cbVarianti";
        // The axis and the cylinder are missing here as well, yet the power is the one reported:
        // it is checked ahead of them. Several rows rely on such an order, so moving a check in
        // the panel changes which message they get.
        QTest::newRow("power not a number")
            << "T1" << Lac << QStringList{"txPotere=abc"} << "Attezione, potere errato."
            << "txPotere";
        QTest::newRow("multifocal without addition")
            << "M1" << Lac << QStringList{"txPotere=-2,00", "cbMultiCil=-0,75"}
            << "Attezione, addizione mancante."
            << "cbMultiAddiz";
        QTest::newRow("multifocal without cylinder")
            << "M1" << Lac << QStringList{"txPotere=-2,00", "cbMultiAddiz=LOW"}
            << "Attezione, clilindro mancante."
            << "cbMultiCil";
        // The three ophthalmic rows fix the order diameter, cylinder, sphere. This one lacks both
        // the diameter and the cylinder and must name the diameter; the next lacks the cylinder
        // and the sphere and must name the cylinder.
        QTest::newRow("ophthalmic without diameter")
            << "O1" << Lenti << QStringList{"cbLofSfe=0,00"} << "Attezione, diametro mancante."
            << "cbLofDiam";
        QTest::newRow("ophthalmic without cylinder")
            << "O1" << Lenti << QStringList{"cbLofDiam=65"} << "Attezione, cilindro mancante."
            << "cbLofCil";
        QTest::newRow("ophthalmic without sphere")
            << "O1" << Lenti << QStringList{"cbLofDiam=65", "cbLofCil=0,00"} << "Attezione, sfero mancante."
            << "cbLofSfe";
        QTest::newRow("toric without axis")
            << "T1" << Lac << QStringList{"txPotere=-2,75", "cbCilindro=-1,25"} << "Attezione, asse mancante."
            << "cbAsse";
        QTest::newRow("toric without cylinder")
            << "T1" << Lac << QStringList{"txPotere=-2,75", "cbAsse=20"} << "Attezione, cilindro mancante."
            << "cbCilindro";
        QTest::newRow("quantity 0") << "T1" << Lac << (toricaOk + QStringList{"txQuantita1=0"})
                                    << "Attezione, quantita errata"
                                    << "";
        QTest::newRow("negative quantity")
            << "T1" << Lac << (toricaOk + QStringList{"txQuantita1=-1"}) << "Attezione, quantita errata"
            << "";
        // The stepper would round 2,5, but the add does not: a fraction is refused as it stands
        // and never turned into a whole quantity.
        QTest::newRow("fractional quantity")
            << "T1" << Lac << (toricaOk + QStringList{"txQuantita1=2,5"}) << "Attezione, quantita errata"
            << "";
        // 40000 is above 32767, the largest quantity the stepper allows, so typing cannot get past
        // the limit either.
        QTest::newRow("quantity beyond the largest")
            << "Q1" << Liquidi << QStringList{"txQuantita1=40000"} << "Attezione, quantita errata"
            << "";
        // The number is well formed and the rest of the choice is complete, so the refusal comes
        // from the article's list, which has -2,75 but not -2,00.
        QTest::newRow("power not in the list")
            << "T1" << Lac << QStringList{"txPotere=-2,00", "cbAsse=20", "cbCilindro=-1,25"}
            << "Attezione, il potere selezionato non è disponibile"
            << "";
        QTest::newRow("two-item list: the power is still checked")
            << "D2" << Lac << QStringList{"txPotere=-3,00"}
            << "Attezione, il potere selezionato non è disponibile"
            << "";
        // DV's list contains an empty item that must neither match nor end the search: -1,25 finds
        // nothing here, while potereAccettato finds -1,50 beyond that item.
        QTest::newRow("empty item passed over, no match")
            << "DV" << Lac << QStringList{"txPotere=-1,25"}
            << "Attezione, il potere selezionato non è disponibile"
            << "";
        // This text has no full stop, unlike the one for a power that is no number. The two come
        // from different checks, and the exact comparison keeps them apart.
        QTest::newRow("pre-mounted power above its range")
            << "P1" << Lac << QStringList{"txPotere=4"} << "Attezione, potere errato"
            << "";
    }
    void validazione() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        QFETCH(QStringList, scelte);
        QFETCH(QString, messaggio);
        QFETCH(QString, fuoco);
        AcquistoProva p;
        p.apri(codice, famiglia);
        imposta(p, scelte);
        p.ambiente.dialoghi.azzera();
        p.pannello->lbAggiungi1_Click();
        // Comparing the whole list requires exactly one message, so the add must stop at the first
        // check that fails. The wording is compared character by character: a text changed in the
        // panel has to be changed here too.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(p.ambiente.dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(p.righe(), 0);
        QVERIFY(p.home.chiamate.isEmpty() && p.home.quantitaScritte.isEmpty());
        QVERIFY(p.pannello->aperto());
        // The focus is compared only for rows that name a control. An empty name means the row
        // makes no demand, not that the focus must be nowhere.
        if (!fuoco.isEmpty()) QCOMPARE(p.pannello->focusWidget(), p.c(fuoco));
        // Every refusal ends the add in progress.
        QVERIFY(!p.pannello->aggiuntaInCorso());
    }

    // A price the article does not have: "non disp." wherever the tier in use needs it, and no line
    // written with it; the priced tiers of the same article still add.
    void prezzoNonDisponibile_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<QString>("rigaPrezzo");    // the price line of the Null price
        // These are applied on top of the earlier choices, so they need to change just the
        // quantity or the unit. The power and everything else stay as chosen.
        QTest::addColumn<QStringList>("conPrezzo"); // choices that reach a priced tier
        QTest::newRow("lens, 1 piece") << "NP" << Lac << QStringList{"txPotere=-1,00"}
                                       << "lbConfid_0=per 1 pz: non disp." << QStringList{"txQuantita1=12"};
        // NP has a price in its middle tier alone: 36 pieces fall in the last one and are refused,
        // while 35 fall in the middle one and can be added.
        QTest::newRow("lens, 36 pieces")
            << "NP" << Lac << QStringList{"txPotere=-1,00", "txQuantita1=36"}
            << "lbConfid_2=per 36 pz: non disp." << QStringList{"txQuantita1=35"};
        QTest::newRow("solution by the carton")
            << "Q4" << Liquidi << QStringList{"optUM_1", "txQuantita1=2"}
            << "lbConfid_1=per 1 cartone: non disp." << QStringList{"optUM_0"};
    }
    void prezzoNonDisponibile() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        QFETCH(QStringList, scelte);
        QFETCH(QString, rigaPrezzo);
        QFETCH(QStringList, conPrezzo);
        AcquistoProva p;
        p.apri(codice, famiglia);
        imposta(p, scelte);
        QCOMPARE(p.testo(rigaPrezzo.section('=', 0, 0)), rigaPrezzo.section('=', 1));
        // The quantity is valid, so the missing price must be told apart from a bad quantity:
        // lbTotale says "non disp." here, while a text that is no quantity leaves it at "0".
        QCOMPARE(p.testo("lbTotale"), QString("non disp."));
        QCOMPARE(p.testo("lbAcquisto1"), QString("Acquisto: non disp."));
        QCOMPARE(p.testo("lbTotale1"), QString("Totale: non disp."));
        QCOMPARE(p.testo("lbCosto"), QString());

        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{"Attenzione, prezzo non disponibile per la quantità scelta: l'articolo non può "
                             "essere aggiunto al carrello."});
        QCOMPARE(p.ambiente.dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(p.righe(), 0);
        QVERIFY(p.home.chiamate.isEmpty() && p.home.quantitaScritte.isEmpty());
        QVERIFY(p.pannello->aperto());
        QVERIFY(!p.pannello->aggiuntaInCorso());

        p.ambiente.dialoghi.azzera();
        imposta(p, conPrezzo);
        // The start of the label is enough, since each row reaches a different price. What matters
        // is that an amount has replaced "non disp.".
        QVERIFY(p.testo("lbAcquisto1").startsWith("Acquisto: € "));
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // One row in all: the second attempt wrote it, and the refused one left nothing behind.
        QCOMPARE(p.righe(), 1);
    }

    // What is typed into the quantity stays: a "-" waits for its digits, and the negative quantity it
    // begins is refused.
    void quantitaDigitata_data() {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("righe");
        QTest::newRow("-2") << "-2"
                            << "-2" << 0;
        QTest::newRow("a lone -") << "-"
                                  << "-" << 0;
        QTest::newRow("+3") << "+3"
                            << "+3" << 1;
        // A letter typed over the whole field is replaced by 1, and the add goes through with that
        // quantity. This differs from "5a" in the test of texts that are no quantity, which stays
        // as written.
        QTest::newRow("a letter becomes 1") << "x"
                                            << "1" << 1;
    }
    void quantitaDigitata() {
        QFETCH(QString, digitato);
        QFETCH(QString, testo);
        QFETCH(int, righe);
        AcquistoProva p;
        p.apri("D2", Lac);
        p.scrivi("txPotere", "-1,00");
        auto* quantita = p.c<QLineEdit>("txQuantita1");
        quantita->setFocus();
        // The selected "1" is replaced by the first key typed. Clearing the field beforehand would
        // not work, because an emptied quantity turns into 1 at once and the keys would then join
        // that 1.
        quantita->selectAll();
        // The keys arrive one by one, so for "-2" the field passes through a lone "-". If the
        // panel corrected that at once, the 2 would end up in a positive quantity.
        QTest::keyClicks(quantita, digitato);
        QCOMPARE(quantita->text(), testo);
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.righe(), righe);
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 righe ? QStringList() : QStringList{"Attezione, quantita errata"});
    }

    // Powers the list accepts: compared as numbers, items that are no numbers passed over, any power
    // without a list.
    void potereAccettato_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("potere");
        // S1's list holds the power as "1,00". The typed "1" and the "+1,00" of the next row must
        // both match it, which a comparison of texts would not allow.
        QTest::newRow("1 for 1,00") << "S1"
                                    << "1";
        QTest::newRow("+1,00 for 1,00") << "S1"
                                        << "+1,00";
        QTest::newRow("0,5 for 0,50") << "S1"
                                      << "0,5";
        QTest::newRow("two-item list, listed power") << "D2"
                                                     << "-1,25";
        QTest::newRow("after an empty item") << "DV"
                                             << "-1,50";
        QTest::newRow("no list: any power") << "DN"
                                            << "+7,25";
    }
    void potereAccettato() {
        QFETCH(QString, codice);
        QFETCH(QString, potere);
        AcquistoProva p;
        p.apri(codice, Lac);
        // S1 refuses an add without a variant, and that message would hide the result for the
        // power. The articles without variants skip this line.
        if (p.mostrato("picVariante")) p.combo("cbVarianti")->impostaTesto("VERDE");
        p.scrivi("txPotere", potere);
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.righe(), 1);
    }

    // --- the lines written -------------------------------------------------------------------------------

    void rigaScritta_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QStringList>("scelte");
        // Each line is given as "column=value" pairs joined by " | ", with NULL written out, so a
        // column left empty by mistake differs from one that is really Null.
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("ultimoArticolo");
        QTest::addColumn<bool>("resta");
        // Twelve pieces reach the second tier: 12 × 27,50 = 330, and 22% of it gives the tax of
        // 72.6. The base curve and the diameter in the description were not chosen by the row:
        // they are the ones the panel picked at opening.
        QTest::newRow("toric lens")
            << "T1" << Lac
            << QStringList{"txPotere=-2,75", "cbAsse=20", "cbCilindro=-1,25", "txQuantita1=12",
                           "cbTipoConfezione=CAMPIONE"}
            << "genere_articolo=3 | codice=T1 | fornitore=VISIOFLEX | descrizione=LAC FIRMATO:  VISIOFLEX "
               "TORICA RB: "
               "8,70 Pot. -2,75 Cil: -1,25 - Ax: 20 Diam: 14,50 -> CAMPIONE | Quantita=12 | acquisto=27.5 | "
               "acquisto_variaz=27.5 | variazione=0 | Categoria=LAC_FIRMATO | pubblico=45 | udm=PZ | "
               "totale_acquisto=330 | totale_acquisto_variaz=330 | linea=TORICA | modello=VISIOFLEX TORICA | "
               "CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | Utente=NULL | Materiale=NULL | "
               "nr_colore=NULL | "
               "altro1=NULL | altro2=NULL | altro3=NULL | aliquota_iva=22 | imposta=72.6"
            << "ultimo potere aggiunto: -2,75 - Asse: 20 Cilindro: -1,25 - Qta: 12" << true;
        // The typed power "1" is written as "+1" in the description but stays "1" in the
        // last-added label. The note keeps its outer blanks. The tax is not rounded to cents: 18.9
        // × 0.22 = 4.158.
        QTest::newRow("spherical lens with variant and note")
            << "S1" << Lac
            << QStringList{"txPotere=1", "cbVarianti=VERDE", "cbLacDiam=14,40",
                           "txNotaRiga=  l'ottico dice  "}
            << "genere_articolo=3 | codice=S1 | fornitore=AQUAVISTA | descrizione=LAC FIRMATO:  AQUAVISTA "
               "DAILY RB: "
               "8,50 Dia: 14,40 Pot: +1 Variante: VERDE Diam: 14,40 -> CONFEZIONE | Quantita=1 | "
               "acquisto=18.9 | "
               "acquisto_variaz=18.9 | variazione=0 | Categoria=LAC_FIRMATO | pubblico=32 | udm=PZ | "
               "totale_acquisto=18.9 | totale_acquisto_variaz=18.9 | linea=GIORNALIERE | modello=AQUAVISTA "
               "DAILY | "
               "CALIBRO=30 | colore=AZZURRO | ponte=NULL | asta=NULL | Utente=NULL | Materiale=NULL | "
               "nr_colore=NULL | altro1=NULL | altro2=NULL | altro3=  l'ottico dice   | aliquota_iva=22 | "
               "imposta=4.158"
            << "ultimo potere aggiunto: 1 - Qta: 1" << true;
        // A decimal point is accepted and becomes a comma in the description ("+2,25"), while the
        // label repeats what was typed. A note made of blanks alone is stored as Null.
        QTest::newRow("power typed with a point, no power list")
            << "DN" << Lac << QStringList{"txPotere=2.25", "txQuantita1=3", "txNotaRiga=   "}
            << "genere_articolo=3 | codice=DN | fornitore=NULL | descrizione=LAC FIRMATO:  SENZA POTERI Pot: "
               "+2,25 -> "
               "CONFEZIONE | Quantita=3 | acquisto=10 | acquisto_variaz=10 | variazione=0 | "
               "Categoria=LAC_FIRMATO | "
               "pubblico=20 | udm=PZ | totale_acquisto=30 | totale_acquisto_variaz=30 | linea=NULL | "
               "modello=SENZA POTERI | CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | Utente=NULL | "
               "Materiale=NULL | nr_colore=NULL | altro1=NULL | altro2=NULL | altro3=NULL | aliquota_iva=22 "
               "| imposta=6.6"
            << "ultimo potere aggiunto: 2.25 - Qta: 3" << true;
        QTest::newRow("multifocal lens")
            << "M1" << Lac
            << QStringList{"txPotere=-1,75", "cbMultiCil=-0,75", "cbMultiAsse=180", "cbMultiAddiz=MED"}
            << "genere_articolo=3 | codice=M1 | fornitore=OPTIMA | descrizione=LAC FIRMATO:  OPTIMA "
               "MULTIFOCALE "
               "TORICA Pot: -1,75 Cil: -0,75 Ax: 180 Add: MED -> CONFEZIONE | Quantita=1 | acquisto=39.5 | "
               "acquisto_variaz=39.5 | variazione=0 | Categoria=LAC_FIRMATO | pubblico=64 | udm=PZ | "
               "totale_acquisto=39.5 | totale_acquisto_variaz=39.5 | linea=MULTIFOCALE | "
               "modello=OPTIMA MULTIFOCALE TORICA | CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | "
               "Utente=NULL | Materiale=NULL | nr_colore=NULL | altro1=NULL | altro2=NULL | altro3=NULL | "
               "aliquota_iva=22 | imposta=8.69"
            << "ultimo potere aggiunto: -1,75 - Asse: 180 Addizione: MED - Qta: 1" << true;
        // Quantita counts cartons (2) and altro2 holds the pieces in each (12), so the line's
        // total is 2 × 12 × 5.9 = 141.6 and not quantity × acquisto. The add of a solution also
        // closes the panel, hence the false at the end.
        QTest::newRow("solution by the carton")
            << "Q1" << Liquidi << QStringList{"optUM_1", "txQuantita1=2"}
            << "genere_articolo=3 | codice=Q1 | fornitore=AQUAVISTA | descrizione=LIQUIDI FIRMATO:  "
               "SOLUZIONE UNICA "
               "360 ML | Quantita=2 | acquisto=5.9 | acquisto_variaz=5.9 | variazione=0 | "
               "Categoria=LIQUIDI_FIRMATO | "
               "pubblico=13.9 | udm=CARTONE | totale_acquisto=141.6 | totale_acquisto_variaz=141.6 | "
               "linea=AQUAVISTA | "
               "modello=SOLUZIONE UNICA 360 ML | CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | "
               "Utente=NULL | "
               "Materiale=NULL | nr_colore=NULL | altro1=NULL | altro2=12 | altro3=NULL | aliquota_iva=22 | "
               "imposta=31.152"
            << "" << false;
        // Without a VAT rate both the rate and the tax are written as 0 and not as Null. By the
        // piece altro2 is filled even though the article has no pieces per carton.
        QTest::newRow("solution by the piece, no VAT rate, no pieces per carton")
            << "Q3" << Liquidi << QStringList{"txQuantita1=3"}
            << "genere_articolo=3 | codice=Q3 | fornitore=NULL | descrizione=LIQUIDI FIRMATO:  GOCCE 10 ML | "
               "Quantita=3 | acquisto=5 | acquisto_variaz=5 | variazione=0 | Categoria=LIQUIDI_FIRMATO | "
               "pubblico=0 | "
               "udm=PZ | totale_acquisto=15 | totale_acquisto_variaz=15 | linea=NULL | modello=GOCCE 10 ML | "
               "CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | Utente=NULL | Materiale=NULL | "
               "nr_colore=NULL | "
               "altro1=NULL | altro2=3 | altro3=NULL | aliquota_iva=0 | imposta=0"
            << "" << false;
        QTest::newRow("carton without pieces per carton")
            << "Q3" << Liquidi << QStringList{"optUM_1", "txQuantita1=2"}
            << "genere_articolo=3 | codice=Q3 | fornitore=NULL | descrizione=LIQUIDI FIRMATO:  GOCCE 10 ML | "
               "Quantita=2 | acquisto=4.5 | acquisto_variaz=4.5 | variazione=0 | Categoria=LIQUIDI_FIRMATO | "
               "pubblico=0 | udm=CARTONE | totale_acquisto=9 | totale_acquisto_variaz=9 | linea=NULL | "
               "modello=GOCCE 10 ML | CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | Utente=NULL | "
               "Materiale=NULL | nr_colore=NULL | altro1=NULL | altro2=NULL | altro3=NULL | aliquota_iva=0 | "
               "imposta=0"
            << "" << false;
        // Fifty pieces reach the second ophthalmic tier, 50 × 16 = 800, and the article's own rate
        // of 4% gives 32.
        QTest::newRow("ophthalmic lens")
            << "O1" << Lenti
            << QStringList{"cbLofDiam=70", "cbLofSfe=-2,00", "cbLofCil=-1,00", "txQuantita1=50"}
            << "genere_articolo=3 | codice=O1 | fornitore=LUCENTA LAB | descrizione=LENTI:  MONOFOCALE 1.50 "
               "AR DIA: 70 "
               "SFE: -2,00 CIL: -1,00 | Quantita=50 | acquisto=16 | acquisto_variaz=16 | variazione=0 | "
               "Categoria=LENTI | pubblico=0 | udm=PZ | totale_acquisto=800 | totale_acquisto_variaz=800 | "
               "linea=NULL | "
               "modello=MONOFOCALE 1.50 AR | CALIBRO=NULL | colore=NULL | ponte=NULL | asta=NULL | "
               "Utente=NULL | "
               "Materiale=NULL | nr_colore=NULL | altro1=NULL | altro2=NULL | altro3=NULL | aliquota_iva=4 | "
               "imposta=32"
            << "ultima lente: Dia: 70 - Sfero: -2,00 Cil: -1,00 - Qta: 50" << true;
    }
    void rigaScritta() {
        QFETCH(QString, codice);
        QFETCH(QString, famiglia);
        QFETCH(QStringList, scelte);
        QFETCH(QString, riga);
        QFETCH(QString, ultimoArticolo);
        QFETCH(bool, resta);
        AcquistoProva p;
        // One line already in the cart: the count is the sum.
        QCOMPARE(DatabaseLocaleProva::esegui(sessione().connIni.dbmaster,
                                             "INSERT INTO Carrello (codice, Quantita) VALUES ('ALTRO', 4)"),
                 QString());
        QSignalSpy chiusura(p.pannello, &PannelloAcquisto::chiusura);
        p.apri(codice, famiglia);
        imposta(p, scelte);
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.righe(), 2);
        // Both texts are split into their columns, so a failure points at the first column that
        // differs and not at two very long strings.
        QCOMPARE(p.ultimaRiga().split(" | "), riga.split(" | "));
        // The 4 are those of the line put in beforehand. The count adds the Quantita values as
        // they are, so two cartons of 12 make 4 + 2 = 6 and not 28. The field still holds the
        // quantity after the add, even when the panel has closed.
        const int pezzi = 4 + p.c<QLineEdit>("txQuantita1")->text().toInt();
        QCOMPARE(p.home.quantitaScritte, QStringList{QStringLiteral("( %1pz )").arg(pezzi)});
        QCOMPARE(int(sessione().TotalePezziCarrello), pezzi);
        QVERIFY(sessione().CarrelloDaRicalcolare);
        QCOMPARE(p.pannello->aperto(), resta);
        // The signal must agree with the state: one closing when the panel goes away, none when it
        // stays for the next lens.
        QCOMPARE(chiusura.count(), resta ? 0 : 1);
        if (resta) QCOMPARE(p.testo("lbUltimoArticolo"), ultimoArticolo);
        QVERIFY(!p.pannello->aggiuntaInCorso());
    }

    void domandaDuplicato() {
        AcquistoProva p;
        p.apri("T1", Lac);
        imposta(p, {"txPotere=-2,75", "cbAsse=20", "cbCilindro=-1,25", "txQuantita1=2"});
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.righe(), 1);
        const QString domanda =
            "Attenzione, i valori dell'ultima lac inserita sono i medesimi di quelli appena "
            "selezionata, continuo comunque?";
        // No: nothing added, the count not written again.
        p.ambiente.dialoghi.rispondi(Risposta::No);
        p.pannello->lbAggiungi1_Click();
        // A single text in the list also shows that the first add, with no earlier line to compare
        // with, asked nothing.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{domanda});
        QCOMPARE(p.ambiente.dialoghi.mostrati().last().icona, Dialoghi::Icona::Domanda);
        QCOMPARE(p.righe(), 1);
        QCOMPARE(p.home.quantitaScritte, QStringList{"( 2pz )"});
        QVERIFY(!p.pannello->aggiuntaInCorso());
        // Yes: a second identical line.
        p.ambiente.dialoghi.rispondi(Risposta::Si);
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.righe(), 2);
        QCOMPARE(p.home.quantita, QString("( 4pz )"));
        // Another axis: no question.
        p.ambiente.dialoghi.azzera();
        p.combo("cbAsse")->impostaTesto("180");
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.righe(), 3);
        // Closing and reopening forgets the last line: no question.
        p.pannello->lbQuantitaCarrello_Click(0);
        QCOMPARE(p.testo("lbUltimoArticolo"), QString());
        p.apri("T1", Lac);
        // These are the values of the last line written, axis 180 included, so the question would
        // appear if the closing had not cleared what is remembered.
        imposta(p, {"txPotere=-2,75", "cbAsse=180", "cbCilindro=-1,25", "txQuantita1=2"});
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.righe(), 4);
    }

    // A cart write that fails is reported and changes nothing else.
    void scritturaFallita() {
        AcquistoProva p;
        // RAISE(ABORT) makes SQLite undo the insert and return the given text as its error, so the
        // write fails for certain while the reads of the cart still work. The trigger is in place
        // before the add and stays for the rest of the test.
        QCOMPARE(DatabaseLocaleProva::esegui(sessione().connIni.dbmaster,
                                             "CREATE TRIGGER pieno BEFORE INSERT ON Carrello "
                                             "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END;"),
                 QString());
        p.apri("S1", Lac);
        imposta(p, {"txPotere=-1,00", "cbVarianti=AZZURRO"});
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.mostrati().size(), 1);
        QVERIFY2(p.ambiente.dialoghi.ultimo().startsWith("Errore: "),
                 qPrintable(p.ambiente.dialoghi.ultimo()));
        // The beginning, the end and the trigger's text are checked apart, because what stands
        // around that text comes from the database driver.
        QVERIFY(p.ambiente.dialoghi.ultimo().endsWith(" in: AggiungialCarrello"));
        QVERIFY(p.ambiente.dialoghi.ultimo().contains("disco pieno"));
        QCOMPARE(p.righe(), 0);
        QVERIFY(p.home.chiamate.isEmpty() && p.home.quantitaScritte.isEmpty());
        // The flag and the home page's count may change only after a successful write. Set any
        // earlier, they would announce a line that is not in the cart.
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QCOMPARE(p.testo("lbUltimoArticolo"), QString());
        QCOMPARE(p.testo("lbUltimoPotere"), QString());
        QVERIFY(p.pannello->aperto());
        // The attempt is over: the add label's hover works again.
        QVERIFY(!p.pannello->aggiuntaInCorso());
        emit p.c<EtichettaAttiva>("lbAggiungi1")->movimento(Qt::NoButton, {});
        QCOMPARE(p.c("shpAggiungi1")->property("colore").toUInt(), 0xC0FFFFu);
        // A solution's panel stays open as well.
        p.pannello->lbQuantitaCarrello_Click(1);
        p.apri("Q1", Liquidi);
        p.pannello->lbAggiungi1_Click();
        // A successful add of a solution closes the panel, as rigaScritta shows, so the closing
        // must depend on the write having worked.
        QVERIFY(p.pannello->aperto());
    }

    // An add asked for again while one runs (here while its question is on screen) is ignored.
    void aggiuntaNonRientrante() {
        AcquistoProva p;
        p.apri("D2", Lac);
        p.scrivi("txPotere", "-1,00");
        // This first line exists so that the same add, asked for again below, meets the duplicate
        // question: the moment at which another add can come in.
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.righe(), 1);
        int chiamate = 0;
        p.ambiente.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            // The counter limits the nested call to the first dialog. Without it, a panel that did
            // let the second add in would open question after question, each one calling again.
            if (chiamate++ == 0) p.pannello->lbAggiungi1_Click();
        };
        p.ambiente.dialoghi.rispondi(Risposta::Si);
        p.pannello->lbAggiungi1_Click();
        // The hook refers to the local counter, which is destroyed before the fixture that holds
        // the hook, so it is removed as soon as it has served.
        p.ambiente.dialoghi.allaComparsa = nullptr;
        // One dialog in all: the nested add was dropped without a question or a message of its
        // own. The two rows are the first add and the one answered with yes.
        QCOMPARE(chiamate, 1);
        QCOMPARE(p.righe(), 2);
        QCOMPARE(p.home.quantita, QString("( 2pz )"));
        // Once it has ended the add works again.
        p.scrivi("txPotere", "-1,25");
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(p.righe(), 3);
    }

    // The add label's look: pressed (red, white text) at every attempt; its hover works again once the
    // attempt has ended, refused or not; the panel's background gives the button its resting colour
    // back.
    void aspettoDelPulsante() {
        AcquistoProva p;
        p.apri("T1", Lac);
        auto* etichetta = p.c<EtichettaAttiva>("lbAggiungi1");
        auto colori = [&] {
            // The button's shape comes first, then its label. The numbers are written in
            // hexadecimal without leading zeros, so 0x0000FF reads "ff".
            return QStringList{QString::number(p.c("shpAggiungi1")->property("colore").toUInt(), 16),
                               QString::number(etichetta->property("colore").toUInt(), 16)};
        };
        auto sopra = [&] { emit etichetta->movimento(Qt::NoButton, {}); };
        auto sfondo = [&] {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(p.c("picQuantita1"), &e);
        };
        QCOMPARE(colori(), (QStringList{"ffc0c0", "ff8080"}));
        p.pannello->lbAggiungi1_Click(); // the axis is missing
        QCOMPARE(colori(), (QStringList{"ff", "ffffff"}));
        sfondo();
        // Moving over the background resets the shape alone: the label keeps its white text until
        // the pointer is over it again, which sets both colours.
        QCOMPARE(colori(), (QStringList{"ffc0c0", "ffffff"}));
        sopra();
        QCOMPARE(colori(), (QStringList{"c0ffff", "ff8080"}));
        // With the toric choice now complete, the refusal comes from the quantity, a later check
        // than the axis. The pressed look and the return of the hover must not depend on which
        // check ended the attempt.
        imposta(p, {"txPotere=-2,75", "cbAsse=20", "cbCilindro=-1,25", "txQuantita1=0"});
        p.pannello->lbAggiungi1_Click();
        QCOMPARE(colori(), (QStringList{"ff", "ffffff"}));
        sopra();
        QCOMPARE(colori(), (QStringList{"c0ffff", "ff8080"}));
    }

    void chiusure() {
        AcquistoProva p;
        QSignalSpy chiusura(p.pannello, &PannelloAcquisto::chiusura);
        p.apri("S1", Lac);
        imposta(p, {"txPotere=-1,00", "cbVarianti=AZZURRO"});
        p.pannello->lbAggiungi1_Click();
        QVERIFY(!p.testo("lbUltimoArticolo").isEmpty());
        // Esc: closed, the variant and the last-added labels emptied, the action images left hidden.
        p.pannello->chiudiConEsc();
        QVERIFY(!p.pannello->aperto());
        // Taking the signal off the spy leaves it empty, so the takeFirst after the second closing
        // reads that closing and not this one again. The argument tells whether the action images
        // are to be shown: false for Esc, true for the title.
        QCOMPARE(chiusura.takeFirst().at(0).toBool(), false);
        QCOMPARE(p.combo("cbVarianti")->testo(), QString());
        QCOMPARE(p.testo("lbUltimoArticolo"), QString());
        // The title's click shows them.
        p.apri("S1", Lac);
        QTest::mouseClick(p.c("lbQuantitaCarrello_0"), Qt::LeftButton);
        QVERIFY(!p.pannello->aperto());
        QCOMPARE(chiusura.takeFirst().at(0).toBool(), true);
        // An add while closed does nothing.
        p.pannello->lbAggiungi1_Click();
        // The one row is from the add at the start. The variant was emptied and the panel closed
        // since then, and the call must leave without writing.
        QCOMPARE(p.righe(), 1);
    }
};

QTEST_MAIN(TestPannelloAcquisto)
#include "tst_PannelloAcquisto.moc"
