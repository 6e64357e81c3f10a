// The showroom's quantity panel opened from the screen, against the tests' server: what it shows for a
// frame, a frame out of the collection, a pre-mounted glass, an accessory and an instrument, the refusal
// of a sold-out article, the power's default, the power and quantity steppers, the prices and totals
// with confidential mode, and its closing.
#include "ShowroomProva.h"

#include "CasellaCombinata.h"
#include "FamiglieShowroom.h"
#include "PannelloShowroom.h"
#include "TastiProva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Asks isVisibleTo, not isVisible, so the answer is whether the control would show once the panel
// does. A part that was hidden on its own is told apart from one that is only unseen because the
// panel or the screen around it is hidden.
bool mostrato(const ShowroomProva& p, const QString& nome) {
    return p.c(nome)->isVisibleTo(p.c("picQuantita"));
}

} // namespace

// Each test builds its own ShowroomProva, so the screen and its stored power range start anew,
// while the catalogue rows are shared and must not be changed here. Most tests end by joining the
// dialog texts and comparing them with an empty string, so an unexpected message is printed in the
// failure.
class TestPannelloShowroom : public QObject {
    Q_OBJECT

private slots:
    // The helper returns an error text, empty on success. Qt Test runs no test function when
    // initTestCase fails, so a missing catalogue stops the whole class with one message.
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    // F01 costs 31,50 and the quantity opens at 1, so the unit price and both totals must agree.
    // The hidden parts are checked by name because the same panel serves the other families with
    // different controls.
    void pannelloDiUnaMontatura() {
        ShowroomProva p;
        p.apriPannello(0, "F01");
        QVERIFY(p.c("picQuantita")->isVisible());
        QCOMPARE(p.testo("lbModello1"), QString("MONTATURE CLASSIC TONDO NERO 50"));
        QCOMPARE(p.testo("lbConfid_0"), QString("costo occhiale: € 31,50"));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbTipo")),
                 (QStringList{"Montatura Completa", "Aste Sostituzione", "Ponte Sostituzione"}));
        QCOMPARE(p.c<CasellaCombinata>("cbTipo")->testo(), QString("Montatura Completa"));
        QVERIFY(mostrato(p, "picTipo"));
        for (const char* nome : {"picPotere", "picVariante", "picUm", "picCilindro", "picTorica",
                                 "picMultifocali", "lbFuoriCamp"})
            QVERIFY2(!mostrato(p, nome), nome);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), QString("1"));
        // The cost label carries the bare number, with no currency sign and no trailing zero,
        // while the totals are formatted to two decimals: 31,5 here and € 31,50 below.
        QCOMPARE(p.testo("lbCosto"), QString("31,5"));
        QCOMPARE(p.testo("lbMoltiplicatore"), QString("1"));
        QCOMPARE(p.testo("lbTotale"), QString("€ 31,50"));
        QCOMPARE(p.testo("lbAcquisto1"), QString("Acquisto: € 31,50"));
        QCOMPARE(p.testo("lbTotale1"), QString("Totale: € 31,50"));
        // The list and everything around it are hidden while the panel is open.
        for (const char* nome :
             {"griDati", "ssTab_Principale", "shpShape", "imgCerca", "imgFoto", "lbNonDisp",
              "imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        // Centred on the screen.
        QWidget* pannello = p.c("picQuantita");
        // The two halves are divided separately, as integers. With a width of 1000 and a panel of
        // 401 this gives 500 - 200 = 300, where (1000 - 401) / 2 would give 299, so the formula
        // must keep this form to match to the pixel.
        QCOMPARE(pannello->x(), p.schermo->width() / 2 - pannello->width() / 2);
        // The title closes it: the list view with its actions comes back.
        QTest::mouseClick(p.c("lbQuantitaCarrello_1"), Qt::LeftButton);
        QVERIFY(!pannello->isVisible());
        for (const char* nome : {"griDati", "imgDettaglioArticolo", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(p.c(nome)->isVisible(), nome);
    }

    // The third column tells whether the out-of-collection mark is expected. The mark goes
    // together with the loss of the complete frame from the types: two types when it shows, three
    // when it does not.
    void montatureFuoriCampionario_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QStringList>("tipi");
        QTest::addColumn<bool>("segno");
        QTest::newRow("out of the collection, parts orderable")
            << "F03" << QStringList{"Aste Sostituzione", "Ponte Sostituzione"} << true;
        QTest::newRow("\"s\" in lower case with no availability is not refused")
            << "F05" << QStringList{"Aste Sostituzione", "Ponte Sostituzione"} << true;
        QTest::newRow("a frame in the collection")
            << "F02" << QStringList{"Montatura Completa", "Aste Sostituzione", "Ponte Sostituzione"} << false;
    }
    void montatureFuoriCampionario() {
        QFETCH(QString, codice);
        QFETCH(QStringList, tipi);
        QFETCH(bool, segno);
        ShowroomProva p;
        // After an article out of the collection, so that its mark must go.
        p.apriPannello(0, "F03");
        // The first panel is closed before the second opens, as a user would do. Only the F02 row
        // proves that the mark is removed, since the other two expect it again.
        QTest::mouseClick(p.c("lbQuantitaCarrello_1"), Qt::LeftButton);
        p.apriPannello(0, codice);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbTipo")), tipi);
        // The first type offered is the one selected, so without the complete frame the choice
        // falls on the temples, not on an empty text.
        QCOMPARE(p.c<CasellaCombinata>("cbTipo")->testo(), tipi.first());
        QCOMPARE(mostrato(p, "lbFuoriCamp"), segno);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // Group 3 lists F04, which is sold out. The refusal comes before the quantity panel is shown,
    // so the user is left where the request was made.
    void esauritoRifiutato() {
        ShowroomProva p(3);
        fmShowRoom& s = p.apri(0);
        p.vaiA("F04");
        // With the detail panel open, which stays open.
        s.imgDettaglioArticolo_Click();
        s.imgAggiungiCarrello_Click();
        // Comparing the whole list also proves that the message is shown once.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{"Attenzione, Articolo completamente esaurito."});
        QCOMPARE(p.ambiente.dialoghi.mostrati().last().icona, Dialoghi::Icona::Informazione);
        QVERIFY(!p.c("picQuantita")->isVisible());
        QVERIFY(p.c("picDettaglio")->isVisible());
    }

    // Group 7 has no articles on show. Both ways in, the double click and Enter, must cope with
    // having no current row, without a message.
    void elencoVuotoNonApreNulla() {
        ShowroomProva p(7);
        fmShowRoom& s = p.apri(4);
        s.griDati_DblClick();
        QVERIFY(TastoAlFuoco(Qt::Key_Return));
        QVERIFY(!p.c("picQuantita")->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // F05 has no usable price: the words replace the amount in the unit price and in the totals,
    // so no total of zero is shown as if it were real.
    void prezzoNonDisponibile() {
        ShowroomProva p;
        p.apriPannello(0, "F05");
        QCOMPARE(p.testo("lbConfid_0"), QString("costo occhiale: non disp."));
        QCOMPARE(p.testo("lbTotale"), QString("non disp."));
        QCOMPARE(p.testo("lbAcquisto1"), QString("Acquisto: non disp."));
        QCOMPARE(p.testo("lbTotale1"), QString("Totale: non disp."));
    }

    // The power field outlives the panel's closing, and each opening checks what it still holds
    // against the range 1 to 3,5 of the glass being opened.
    void potereDelPremontato() {
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(0, "P01");
        QVERIFY(mostrato(p, "picPotere"));
        QVERIFY(mostrato(p, "picTipo"));
        // The design's +0,00 is below the range: the first glass opens at +1,00.
        auto* potere = p.c<QLineEdit>("txPotere");
        QCOMPARE(potere->text(), QString("+1,00"));
        QCOMPARE(p.testo("lbModello1"), QString("PREMONTATI READ LETTURA NERO 50"));
        // A power within the range stays for the next glass; one outside, an empty one or one that is no
        // number gives +1,00 again.
        for (auto [prima, dopo] : {std::pair{"+2,50", "+2,50"}, std::pair{"+4,00", "+1,00"},
                                   std::pair{"", "+1,00"}, std::pair{"-", "+1,00"}}) {
            // The text is written while the panel is open and judged only at the next opening.
            // +2,50 lies within the range and stays; +4,00 is above 3,5 and falls back to +1,00,
            // not to the nearest bound.
            potere->setText(QString::fromLatin1(prima));
            pannello.lbQuantitaCarrello_Click(1);
            p.apriPannello(0, "AD1");
            QCOMPARE(potere->text(), QString::fromLatin1(dopo));
            QVERIFY(p.c("picQuantita")->isVisible());
        }
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // Each character of the third column is one click, and the list holds the field's text after
    // each. A bound is written as stored, so +3,00 plus 0,50 shows +3,5, not +3,50. An upward step
    // does not check the minimum: from an empty field it gives +0,50, and the downward step leaves
    // that text alone.
    void passiDelPotere_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("passi"); // "+" and "-"
        QTest::addColumn<QStringList>("poteri");
        QTest::newRow("up by 0,50 to the maximum as stored")
            << "P01"
            << "+1,00"
            << "++++++" << QStringList{"+1,50", "+2,00", "+2,50", "+3,00", "+3,5", "+3,5"};
        QTest::newRow("down to the minimum as stored") << "P01"
                                                       << "+1,50"
                                                       << "--" << QStringList{"+1", "+1"};
        QTest::newRow("a code beginning with AD: by 0,25") << "AD1"
                                                           << "+1,00"
                                                           << "+" << QStringList{"+1,25"};
        // 3,25 + 0,25 is exactly the maximum, so the stored form replaces +3,50 at once, with no
        // further click needed.
        QTest::newRow("AD from +3,25") << "AD1"
                                       << "+3,25"
                                       << "+" << QStringList{"+3,5"};
        // 2,75 + 0,50 = 3,25 is still in range and is written with two decimals; the next sum,
        // 3,75, is over and becomes 3,5.
        QTest::newRow("typed +2,75: over the top is clamped") << "P01"
                                                              << "+2,75"
                                                              << "++" << QStringList{"+3,25", "+3,5"};
        // The bound is compared with the value written in the field, two decimals, not with the sum.
        QTest::newRow("2,999 up: +3,50 written reaches the top") << "P01"
                                                                 << "2,999"
                                                                 << "+" << QStringList{"+3,5"};
        // 1,504 - 0,50 = 1,004 is above the minimum, but it is written as +1,00, which equals it.
        // Comparing the sum would leave +1,00 in the field instead of the stored +1.
        QTest::newRow("1,504 down: +1,00 written reaches the bottom") << "P01"
                                                                      << "1,504"
                                                                      << "-" << QStringList{"+1"};
        QTest::newRow("empty: up from 0, down only checks the minimum")
            << "P01"
            << ""
            << "+-" << QStringList{"+0,50", "+0,50"};
    }
    void passiDelPotere() {
        QFETCH(QString, codice);
        QFETCH(QString, inizio);
        QFETCH(QString, passi);
        QFETCH(QStringList, poteri);
        ShowroomProva p;
        p.apriPannello(0, codice);
        auto* potere = p.c<QLineEdit>("txPotere");
        potere->setText(inizio);
        QStringList visti;
        for (QChar passo : passi) {
            // Button 0 steps up and button 1 steps down, the same order as the quantity buttons.
            QTest::mouseClick(p.c<QPushButton>(passo == '+' ? "cmdPotere_0" : "cmdPotere_1"), Qt::LeftButton);
            visti << potere->text();
        }
        QCOMPARE(visti, poteri);
        // The stepper writes the article's range into the screen's members.
        QCOMPARE(p.stato.PassoPotere, codice.startsWith("AD") ? QString("0,25") : QString("0,50"));
        QCOMPARE(p.stato.PotereMax, QString("3,5"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // The middle column is the button's index: 0 adds one and 1 takes one away.
    void passiDellaQuantita_data() {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("fine");
        QTest::newRow("0 down stays 0") << "0" << 1 << "0";
        // An emptied field takes "1" at once (nothing typed); a typed text that is no number stays until a
        // step, which repairs it to "1" and makes none.
        QTest::newRow("no number: 1 and no step") << "5A" << 0 << "1";
        // The text is rounded before the step: 2,5 goes to the even 2 and then to 3, while 3,5
        // goes to 4 and then to 5. Adding first would give 3,5, rounded to 4.
        QTest::newRow("2,5 up: halves to even") << "2,5" << 0 << "3";
        QTest::newRow("3,5 up") << "3,5" << 0 << "5";
        // One more would not fit a signed 16-bit integer, so the step up leaves the value as it
        // is.
        QTest::newRow("the top never overflows") << "32767" << 0 << "32767";
        QTest::newRow("down") << "7" << 1 << "6";
    }
    void passiDellaQuantita() {
        QFETCH(QString, inizio);
        QFETCH(int, passo);
        QFETCH(QString, fine);
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(4, "A01");
        p.c<QLineEdit>("txQuantita1")->setText(inizio);
        pannello.cmdPiuMeno_Click(passo);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), fine);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // The totals are the unit price times the quantity: 45,50 x 3 = 136,50 for F02 and 2,50 x 0 =
    // 0 for A01. A fraction is not rounded to whole pieces here, unlike in the steppers: 45,50 x
    // 2,5 = 113,75.
    void prezziETotali_data() {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("totale");
        QTest::newRow("frame, three pieces") << 0 << "F02"
                                             << "3"
                                             << "€ 136,50";
        QTest::newRow("stock, four pieces") << 1 << "S01"
                                            << "4"
                                            << "€ 100,00";
        QTest::newRow("instrument, two") << 5 << "I01"
                                         << "2"
                                         << "€ 1.780,00";
        QTest::newRow("quantity 0") << 4 << "A01"
                                    << "0"
                                    << "€ 0,00";
        QTest::newRow("a fraction, unrounded until shown") << 0 << "F02"
                                                           << "2,5"
                                                           << "€ 113,75";
    }
    void prezziETotali() {
        QFETCH(int, voce);
        QFETCH(QString, codice);
        QFETCH(QString, quantita);
        QFETCH(QString, totale);
        ShowroomProva p;
        p.apriPannello(voce, codice);
        // Kept before the quantity changes, to prove that the purchase label stays at the price of
        // one piece while the totals move.
        const QString unitario = p.testo("lbAcquisto1");
        p.c<QLineEdit>("txQuantita1")->setText(quantita);
        // Setting the text is enough: the labels follow the field's change, with no button pressed
        // or focus lost.
        QCOMPARE(p.testo("lbMoltiplicatore"), quantita);
        QCOMPARE(p.testo("lbTotale"), totale);
        QCOMPARE(p.testo("lbTotale1"), "Totale: " + totale);
        QCOMPARE(p.testo("lbAcquisto1"), unitario);
    }

    void quantitaSvuotata() {
        ShowroomProva p;
        p.apriPannello(0, "F02");
        auto* q = p.c<QLineEdit>("txQuantita1");
        // The quantity is moved away from 1 first; otherwise the values of the opening would
        // already satisfy the checks below.
        q->setText("3");
        q->clear();
        QCOMPARE(q->text(), QString("1"));
        QCOMPARE(p.testo("lbTotale"), QString("€ 45,50"));
    }

    // One panel is reused for three articles, so each opening must also clear the variants of the
    // article before it.
    void variantiDegliAccessori() {
        ShowroomProva p;
        p.apriPannello(4, "A01");
        QVERIFY(mostrato(p, "picVariante"));
        QVERIFY(!mostrato(p, "picTipo"));
        // In the server's order, the Null one left out and the one after it kept; none chosen.
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbVarianti")), (QStringList{"NERO", "BLU"}));
        QCOMPARE(p.c<CasellaCombinata>("cbVarianti")->testo(), QString());
        QCOMPARE(p.testo("lbConfid_0"), QString("costo accessorio: € 2,50"));
        QCOMPARE(p.testo("lbModello1"), QString("ACCESSORI:  ASTUCCIO"));
        // An accessory without code: the picker with an empty list.
        p.schermo->pannelloQuantita()->lbQuantitaCarrello_Click(1);
        // The last accessory has an empty code. Its list must be empty, not still hold NERO and
        // BLU from A01.
        p.apriPannello(4, "");
        QVERIFY(mostrato(p, "picVariante"));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbVarianti")), QStringList());
        // An instrument's variants.
        p.schermo->pannelloQuantita()->lbQuantitaCarrello_Click(1);
        // The family is changed only after the panel is closed, because the menu ignores clicks
        // while the quantity panel is open.
        p.schermo->imgMenu_Click(5);
        p.apriPannello(5, "I02");
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbVarianti")), (QStringList{"PICCOLA", "GRANDE"}));
        QCOMPARE(p.testo("lbModello1"), QString("STRUMENTAZIONE:  PINZA"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // F11 is pressed three times: prices hidden, shown, hidden again. The last press comes before
    // the panel is closed, so the second article opens with the mode already on.
    void confidenzialeColPannelloAperto() {
        ShowroomProva p;
        p.apri(0);
        p.apriPannello(0, "F01");
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        for (const char* nome : {"lbAcquisto1", "lbTotale1", "lbConfid_0", "lbConfidienz_2", "lbTotale"})
            QVERIFY2(!mostrato(p, nome), nome);
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        for (const char* nome : {"lbAcquisto1", "lbTotale1", "lbConfid_0", "lbConfidienz_2", "lbTotale"})
            QVERIFY2(mostrato(p, nome), nome);
        // A panel opened in confidential mode hides its prices from the start.
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        p.schermo->pannelloQuantita()->lbQuantitaCarrello_Click(1);
        p.apriPannello(0, "F02");
        QVERIFY(!mostrato(p, "lbConfid_0"));
        QVERIFY(!mostrato(p, "lbTotale"));
    }
};

// The test class is declared in a .cpp, so the generated meta-object code has to be included after
// it; without that include the program does not link.
QTEST_MAIN(TestPannelloShowroom)
#include "tst_PannelloShowroom.moc"
