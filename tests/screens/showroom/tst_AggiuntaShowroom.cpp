// The showroom's add to the cart, against the tests' server and a real local cart: each check's message in
// its order, the repeat question, the cart line of each family with its columns, the cart-changed flag,
// the totals and the home page's count, the panel kept open for a further power or closed, a failed write,
// a second add while one runs, and the keys with the input filter.
#include "ShowroomProva.h"

#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "FamiglieShowroom.h"
#include "PannelloShowroom.h"
#include "TastiProva.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The key of `codice` pressed on the screen's focused control.
void tasto(fmShowRoom& s, int codice) {
    // Without an active window Qt has no focus widget, and the key would have nowhere to go.
    QVERIFY(QApplication::activeWindow() == &s);
    // Keys are given as numeric codes: 13 is Enter, 27 Esc, 121 F10, 107 and 109 the pad's plus
    // and minus.
    QVERIFY(CodiceAlFuoco(codice));
}

} // namespace

// Drives the add from the quantity panel to the stored cart line. A test builds its own
// ShowroomProva, which brings a new local cart, a new screen and new fakes, opens the panel on an
// article, fills the boxes and triggers the add by the label's handler or by a key. It then
// compares the dialogs shown, the Carrello table, the session's recalculation flag and the count
// written on the home page. The server catalogue is loaded once and shared, so a test that changes
// an article has to put it back.
class TestAggiuntaShowroom : public QObject {
    Q_OBJECT

private slots:
    // The helper returns the error text; empty means the catalogue and its photos are stored.
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void controlliNelLoroOrdine_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("potere");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("messaggio"); // empty: the line is added
        // Messages are compared character by character. The power has two of them: the one ending
        // in a full stop is for a box that holds no number, the one without it for a number out of
        // range.
        const QString quantita = "Attezione, quantita errata";
        const QString potere = "Attezione, potere errato";
        // Power and quantity are both wrong here, and just the power's message is expected, which
        // fixes the order of the two checks.
        QTest::newRow("power box with no number, before the quantity") << "P01"
                                                                       << ""
                                                                       << "0"
                                                                       << "Attezione, potere errato.";
        QTest::newRow("a lone sign") << "P01"
                                     << "-"
                                     << "1"
                                     << "Attezione, potere errato.";
        // A frame is used for the quantity cases because its power is not looked at, so nothing
        // but the quantity can be refused.
        QTest::newRow("quantity 0") << "F01"
                                    << "+1,00"
                                    << "0" << quantita;
        QTest::newRow("quantity -1") << "F01"
                                     << "+1,00"
                                     << "-1" << quantita;
        QTest::newRow("quantity with letters") << "F01"
                                               << "+1,00"
                                               << "2A" << quantita;
        // The comma is the decimal sign, so this is one and a half and must not be cut to 1.
        QTest::newRow("a fraction is no whole quantity") << "F01"
                                                         << "+1,00"
                                                         << "1,5" << quantita;
        // 32767 is the largest value of a signed 16-bit integer; 40000 is a valid number beyond it
        // and has to be refused, not wrapped round.
        QTest::newRow("above 32767") << "F01"
                                     << "+1,00"
                                     << "40000" << quantita;
        // With the next three rows this fixes the accepted range as 1 to 3,5, both ends included:
        // 4 and 0,5 are refused, 3,5 and 1 pass.
        QTest::newRow("power above the range") << "P01"
                                               << "4"
                                               << "1" << potere;
        QTest::newRow("power below the range") << "P01"
                                               << "0,5"
                                               << "1" << potere;
        QTest::newRow("the range's top passes") << "P01"
                                                << "3,5"
                                                << "1"
                                                << "";
        QTest::newRow("the range's bottom passes") << "P01"
                                                   << "1"
                                                   << "1"
                                                   << "";
        QTest::newRow("a frame ignores the hidden power box") << "F01"
                                                              << ""
                                                              << "1"
                                                              << "";
        // F05 has a NULL price. Power and quantity are valid, so the refusal can come from the
        // price alone.
        QTest::newRow("no price: never a line at zero")
            << "F05"
            << "+1,00"
            << "1"
            << "Attenzione, prezzo non disponibile: l'articolo non può essere aggiunto al "
               "carrello.";
    }
    void controlliNelLoroOrdine() {
        QFETCH(QString, codice);
        QFETCH(QString, potere);
        QFETCH(QString, quantita);
        QFETCH(QString, messaggio);
        ShowroomProva p;
        // Frames and pre-mounted glasses share menu entry 0, so F01, F05 and P01 are all found in
        // the same grid.
        PannelloShowroom& pannello = p.apriPannello(0, codice);
        p.c<QLineEdit>("txPotere")->setText(potere);
        p.c<QLineEdit>("txQuantita1")->setText(quantita);
        // Forgets the counts written while the screen opened; whatever is recorded from here on
        // comes from the add.
        p.home.quantitaScritte.clear();
        pannello.lbAggiungi1_Click();
        if (messaggio.isEmpty()) {
            QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
            QCOMPARE(p.righeCarrello(), 1);
            return;
        }
        // The whole list is compared, so a second message after the first refusal would fail too:
        // the first check that fails ends the add.
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(p.ambiente.dialoghi.mostrati().last().icona, Dialoghi::Icona::Esclamazione);
        // A refused add changes nothing else: no line, no count, the panel open with the input.
        QCOMPARE(p.righeCarrello(), 0);
        QVERIFY(p.home.quantitaScritte.isEmpty());
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QVERIFY(p.c("picQuantita")->isVisible());
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), quantita);
        // The running mark has to be dropped on a refusal as well, or the next attempt would be
        // ignored.
        QVERIFY(!pannello.aggiuntaInCorso());
        // Picks out the no-number message by its full stop. The price message ends in one too,
        // hence the second condition. The focus goes back to the power box so that it can be typed
        // again.
        if (messaggio.endsWith('.') && messaggio.contains("potere"))
            QCOMPARE(QApplication::focusWidget(), p.c("txPotere"));
    }

    // A price below zero is refused as one that is not available; zero is a price.
    void unPrezzoSottoZeroNonEntraNelCarrello_data() {
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<bool>("aggiunto");
        QTest::newRow("-31,50") << "-31.5" << false;
        // Rounded to cents this would be 0, which is accepted, so the sign has to be judged on the
        // unrounded price.
        QTest::newRow("-0,0001") << "-0.0001" << false;
        QTest::newRow("0") << "0" << true;
    }
    void unPrezzoSottoZeroNonEntraNelCarrello() {
        QFETCH(QString, prezzo);
        QFETCH(bool, aggiunto);
        auto cn = ServerProva::connessione();
        // F05 has no price of its own.
        cn->esegui("UPDATE lc_articoli SET CONF = ? WHERE CODICE = 'F05'", {prezzo});
        ShowroomProva p;
        p.apriPannello(0, "F05");
        // Put back as soon as the panel is open, ahead of the checks, because a failed check
        // leaves the function at once and would leave F05 priced for later tests. The case of
        // price 0 still adds its line, which shows that the add uses the loaded price and does not
        // read the server again.
        cn->esegui("UPDATE lc_articoli SET CONF = NULL WHERE CODICE = 'F05'");
        p.c<QLineEdit>("txQuantita1")->setFocus();
        // Goes through the keyboard from the quantity box, so the price check is shown to hold for
        // F10 too and not just for the label.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        if (aggiunto) {
            QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
            QCOMPARE(p.righeCarrello(), 1);
            return;
        }
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{
                     "Attenzione, prezzo non disponibile: l'articolo non può essere aggiunto al carrello."});
        QCOMPARE(p.righeCarrello(), 0);
        QVERIFY(p.c("picQuantita")->isVisible());
    }

    void righeDelCarrello_data() {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("scelta"); // frame type or variant
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("iva");
        // Real numbers come back from SQLite with a decimal part, so 69 is expected as 69.0, while
        // the VAT rate is a whole number.
        QTest::addColumn<QString>("pubblico");
        // The description is built from family, line, model, colour, size and the chosen type, in
        // that order.
        QTest::newRow("frame") << 0 << "F01"
                               << "Montatura Completa"
                               << "MONTATURE CLASSIC TONDO NERO 50 TIPO: Montatura Completa"
                               << "MONTATURE"
                               << "CLASSIC"
                               << "22"
                               << "89.9";
        // A NULL colour leaves no gap: the size 54 follows the model directly. NULL VAT and public
        // price are stored as 0. The apostrophe and the single backslash of the model must arrive
        // unchanged.
        QTest::newRow("frame without colour, price or VAT")
            << 0 << "F03"
            << "Ponte Sostituzione"
            << "MONTATURE SPORT D'ORO A\\B 54 TIPO: Ponte Sostituzione"
            << "MONTATURE"
            << "SPORT"
            << "0"
            << "0.0";
        // The one row whose description ends with the power, although the test fills the power box
        // for all of them.
        QTest::newRow("pre-mounted glass with its power")
            << 0 << "P01"
            << "Aste Sostituzione"
            << "PREMONTATI READ LETTURA NERO 50 TIPO: Aste Sostituzione +2,50"
            << "PREMONTATI"
            << "READ"
            << "22"
            << "19.9";
        // Opened from menu entry 1, yet stored under the category MONTATURE like an ordinary
        // frame.
        QTest::newRow("second-chance frame") << 1 << "S01"
                                             << "Montatura Completa"
                                             << "MONTATURE STOCK MILANO NERO 52 TIPO: Montatura Completa"
                                             << "MONTATURE"
                                             << "STOCK"
                                             << "22"
                                             << "69.0";
        // Accessories and instruments use another pattern: family, colon, two spaces, model, then
        // a dash and the variant.
        QTest::newRow("accessory with a variant") << 4 << "A01"
                                                  << "BLU"
                                                  << "ACCESSORI:  ASTUCCIO - BLU"
                                                  << "ACCESSORI"
                                                  << ""
                                                  << "22"
                                                  << "8.0";
        // The article has a NULL code, which the grid gives as an empty text; that is how the
        // empty string finds its row. With no variant chosen the dash is left out as well.
        QTest::newRow("accessory without code, variant or VAT") << 4 << ""
                                                                << ""
                                                                << "ACCESSORI:  CACCIAVITE"
                                                                << "ACCESSORI"
                                                                << ""
                                                                << "0"
                                                                << "7.5";
        QTest::newRow("instrument with a variant") << 5 << "I02"
                                                   << "GRANDE"
                                                   << "STRUMENTAZIONE:  PINZA - GRANDE"
                                                   << "STRUMENTAZIONE"
                                                   << ""
                                                   << "4"
                                                   << "32.0";
    }
    void righeDelCarrello() {
        QFETCH(int, voce);
        QFETCH(QString, codice);
        QFETCH(QString, scelta);
        QFETCH(QString, descrizione);
        QFETCH(QString, categoria);
        QFETCH(QString, linea);
        QFETCH(QString, iva);
        QFETCH(QString, pubblico);
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(voce, codice);
        // Entries 0 and 1 choose a frame type in cbTipo, the accessory and instrument entries a
        // variant in cbVarianti.
        const bool montatura = voce <= 1;
        if (montatura)
            p.c<CasellaCombinata>("cbTipo")->impostaTesto(scelta);
        else
            p.c<CasellaCombinata>("cbVarianti")->impostaTesto(scelta);
        p.c<QLineEdit>("txPotere")->setText("+2,50");
        p.c<QLineEdit>("txQuantita1")->setText("2");
        // The apostrophe checks that a free note reaches the local cart without breaking the
        // statement.
        p.c<QLineEdit>("txNotaRiga")->setText("consegna l'8");
        pannello.lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
        QCOMPARE(p.righeCarrello(), 1);
        // The same value for all the families here; they are told apart by Categoria.
        QCOMPARE(p.carrello("genere_articolo"), QString("3"));
        QCOMPARE(p.carrello("codice"), codice);
        QCOMPARE(p.carrello("descrizione"), descrizione);
        QCOMPARE(p.carrello("Quantita"), QString("2"));
        QCOMPARE(p.carrello("Categoria"), categoria);
        QCOMPARE(p.carrello("linea"), linea);
        QCOMPARE(p.carrello("aliquota_iva"), iva);
        QCOMPARE(p.carrello("pubblico"), pubblico);
        QCOMPARE(p.carrello("udm"), QString("PZ"));
        QCOMPARE(p.carrello("variazione"), QString("0.0"));
        // With a variation of 0 the varied price equals the plain one, and so does the total
        // below.
        QCOMPARE(p.carrello("acquisto"), p.carrello("acquisto_variaz"));
        QCOMPARE(p.carrello("totale_acquisto"), p.carrello("totale_acquisto_variaz"));
        QCOMPARE(p.carrello("altro3"), QString("consegna l'8"));
        // SQLite gives 1 for a true condition, so a single query proves that none of these columns
        // was filled.
        QCOMPARE(p.carrello(
                     "ponte IS NULL AND asta IS NULL AND Utente IS NULL AND Materiale IS NULL AND nr_colore "
                     "IS NULL AND altro1 IS NULL AND altro2 IS NULL"),
                 QString("1"));
        // The line total is the unit price times the quantity; the VAT follows from it.
        QCOMPARE(p.carrello("round(totale_acquisto, 2) = round(acquisto * Quantita, 2)"), QString("1"));
        // Compared without rounding, so the stored tax has to come from this same formula on the
        // unrounded total.
        QCOMPARE(p.carrello("imposta = aliquota_iva * totale_acquisto_variaz / 100"), QString("1"));
        QVERIFY(sessione().CarrelloDaRicalcolare);
        // The count is of pieces, not of lines: one line with quantity 2 gives 2.
        QCOMPARE(p.home.quantita, QString("( 2pz )"));
        // A pre-mounted glass keeps the panel open with the power added; anything else closes it.
        const bool premontato = codice == "P01";
        QCOMPARE(p.c("picQuantita")->isVisible(), premontato);
        if (premontato)
            QCOMPARE(p.testo("lbUltimoArticolo"), QString("ultimo potere aggiunto: +2,50 - Qta: 2"));
        else
            QVERIFY(p.c("griDati")->isVisible());
    }

    void unaRigaCompletaDellaMontatura() {
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(0, "F01");
        p.c<QLineEdit>("txQuantita1")->setText("2");
        pannello.lbAggiungi1_Click();
        // In SQL a NULL joined with || makes the whole text NULL, so this also proves that all
        // four columns are filled.
        QCOMPARE(p.carrello("fornitore || '|' || modello || '|' || CALIBRO || '|' || colore"),
                 QString("LUCENTA|TONDO|50|NERO"));
        QCOMPARE(p.carrello("acquisto"), QString("31.5"));
        // 2 pieces at 31.5 make 63, and 22% of 63 is the 13.86 expected below.
        QCOMPARE(p.carrello("totale_acquisto"), QString("63.0"));
        // A note left empty is stored as NULL, not as an empty text.
        QCOMPARE(p.carrello("altro3 IS NULL"), QString("1"));
        QCOMPARE(p.carrello("round(imposta, 2)"), QString("13.86"));
    }

    void domandaDellaStessaRiga() {
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(0, "P01");
        // Power and quantity stay as the panel proposes them. There is no earlier line to compare
        // with, so nothing is asked.
        pannello.lbAggiungi1_Click();
        QCOMPARE(p.righeCarrello(), 1);
        // The same power and quantity again: No adds nothing and leaves the panel open.
        pannello.lbAggiungi1_Click();
        // No answer was prepared, and the dialog fake then counts as a No.
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{"Attenzione, i valori dell'ultima lac inserita sono i medesimi di quelli appena "
                             "selezionata, continuo comunque?"});
        QCOMPARE(p.righeCarrello(), 1);
        QVERIFY(p.c("picQuantita")->isVisible());
        // Yes adds a second identical line.
        p.ambiente.dialoghi.rispondi(Dialoghi::Risposta::Si);
        pannello.lbAggiungi1_Click();
        QCOMPARE(p.righeCarrello(), 2);
        // Two lines of one piece each: the proposed quantity is 1.
        QCOMPARE(p.home.quantita, QString("( 2pz )"));
        // Another power asks nothing; closing the panel forgets the last line.
        p.c<QLineEdit>("txPotere")->setText("+3,00");
        pannello.lbAggiungi1_Click();
        // Still the two questions of the repeated adds, so the changed power was enough to add the
        // third line unasked.
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 2);
        QCOMPARE(p.righeCarrello(), 3);
        // Closes the panel, which also clears the text about the last power and the line the next
        // add would be compared with.
        pannello.lbQuantitaCarrello_Click(1);
        QCOMPARE(p.testo("lbUltimoArticolo"), QString());
        // The screen is on show with the same family loaded, so it is not rebuilt and the
        // reference taken at the start stays valid.
        p.apriPannello(0, "F01");
        pannello.lbAggiungi1_Click();
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 2);
        QCOMPARE(p.righeCarrello(), 4);
    }

    void lenteACercaNelSuoElencoDiPoteri() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        // The power box keeps what the last pre-mounted glass left in it.
        PannelloShowroom& pannello = p.apriPannello(0, "P01");
        // Left in the box on purpose: 2,50 is within the pre-mounted range but is missing from the
        // list of L01, which holds -1,00, -0,75 and +1,00.
        p.c<QLineEdit>("txPotere")->setText("+2,50");
        pannello.lbQuantitaCarrello_Click(1);
        // Choosing the lens type loads the lenses in place of the frames, and just the spherical
        // L01 remains.
        p.c<CasellaCombinata>("cbOrd_14")->selezionaIndice(0); // SFERICHE
        QCOMPARE(p.codici(), QStringList{"L01"});
        s.griDati_DblClick();
        pannello.lbAggiungi1_Click();
        // For a lens the power is looked up in the article's own list, so the value that suited
        // P01 is refused with a different message.
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{"Attezione, il potere selezionato non è disponibile"});
        QCOMPARE(p.righeCarrello(), 0);
        // A power of its own list passes.
        p.c<QLineEdit>("txPotere")->setText("1,00");
        pannello.lbAggiungi1_Click();
        QCOMPARE(p.righeCarrello(), 1);
        QCOMPARE(p.carrello("Categoria"), QString("LAC"));
    }

    void scritturaFallita() {
        ShowroomProva p;
        // The trigger makes SQLite abort any insert into the cart, so the write fails after all
        // the checks on the input have passed. It lives in this test's own database file and does
        // not reach other tests.
        QCOMPARE(DatabaseLocaleProva::esegui(sessione().connIni.dbmaster,
                                             "CREATE TRIGGER rifiuta BEFORE INSERT ON Carrello BEGIN "
                                             "SELECT RAISE(ABORT, 'rifiutata'); END;"),
                 QString());
        PannelloShowroom& pannello = p.apriPannello(4, "A01");
        p.home.quantitaScritte.clear();
        pannello.lbAggiungi1_Click();
        // It says so, stores nothing, keeps the flag and the panel; the count is read from the table again.
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        // Just the ending is compared, the part that names the failing step.
        QVERIFY(p.ambiente.dialoghi.ultimo().endsWith(" in: AggiungialCarrello"));
        QCOMPARE(p.righeCarrello(), 0);
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QVERIFY(p.c("picQuantita")->isVisible());
        // Unlike a refused input, which writes no count at all, a failed write has got as far as
        // the recount, and that finds 0 pieces.
        QCOMPARE(p.home.quantitaScritte, QStringList{"( 0pz )"});
        QVERIFY(!pannello.aggiuntaInCorso());
    }

    void unSecondoF10MentreAggiungeNonFaNulla() {
        ShowroomProva p;
        PannelloShowroom& pannello = p.apriPannello(0, "P01");
        // Needed so that the next add repeats the last line and stops at the question, the moment
        // at which the second F10 is sent.
        pannello.lbAggiungi1_Click();
        // The repeat question of the second add: a further F10 while it is on screen is ignored.
        int righeDurante = -1;
        // Runs inside the second lbAggiungi1_Click, while its question is on screen and the add
        // has not ended.
        p.ambiente.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            QVERIFY(pannello.aggiuntaInCorso());
            // Confirms that the key was delivered; that it had no effect is shown by the counts.
            QVERIFY(TastoAlFuoco(Qt::Key_F10));
            righeDurante = p.righeCarrello();
        };
        // Queued beforehand, because the fake takes its answer as soon as the question appears.
        p.ambiente.dialoghi.rispondi(Dialoghi::Risposta::Si);
        pannello.lbAggiungi1_Click();
        // The callback refers to local variables of this test, so it must not outlive them in the
        // fake.
        p.ambiente.dialoghi.allaComparsa = nullptr;
        QCOMPARE(righeDurante, 1);
        QCOMPARE(p.righeCarrello(), 2);
        // One question in all: the F10 pressed meanwhile did not start an add that would have
        // asked again.
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
    }

    void tasti() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        // F10 with the panel closed does nothing; Enter on the list opens the panel, Enter in it adds.
        tasto(s, 121);
        QVERIFY(!p.c("picQuantita")->isVisible());
        p.vaiA("F01");
        // Enter acts according to the focused control, so the list has to hold the focus for it to
        // open the panel.
        p.griglia().setFocus();
        tasto(s, 13);
        QVERIFY(p.c("picQuantita")->isVisible());
        // The same key now adds, since opening the panel has moved the focus into it; being a
        // frame, F01 also closes the panel.
        tasto(s, 13);
        QCOMPARE(p.righeCarrello(), 1);
        QVERIFY(!p.c("picQuantita")->isVisible());
        // F10 adds as Enter does; Esc closes the panel leaving the action images hidden.
        p.vaiA("P01");
        tasto(s, 13);
        tasto(s, 121);
        QCOMPARE(p.righeCarrello(), 2);
        // A pre-mounted glass leaves the panel open after the add, which gives the Esc below
        // something to close.
        QVERIFY(p.c("picQuantita")->isVisible());
        tasto(s, 27);
        QVERIFY(!p.c("picQuantita")->isVisible());
        QVERIFY(p.c("griDati")->isVisible());
        // The list is back, but these controls must not come back with it; the name is passed on
        // so that a failure tells which one did.
        for (const char* nome : {"imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0", "cmTips"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        QCOMPARE(p.testo("lbUltimoArticolo"), QString());
        // The numeric pad's plus and minus start nothing.
        tasto(s, 107);
        tasto(s, 109);
        QVERIFY(!p.c("picQuantita")->isVisible());
        QVERIFY(s.isVisible());
    }

    void filtroDeiCaratteri() {
        ShowroomProva p;
        p.apriPannello(0, "P01");
        // Typed characters are upper-cased; the power box takes a signed decimal only.
        auto* nota = p.c<QLineEdit>("txNotaRiga");
        nota->setFocus();
        QTest::keyClicks(nota, "nero ");
        QKeyEvent accentata(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("à")); // no key of QTest
        // sendEvent delivers at once and does not take ownership, so an event on the stack will
        // do. It carries the text à with key code 0, and the filter has to work from the text to
        // turn it into À.
        QCoreApplication::sendEvent(nota, &accentata);
        QCOMPARE(nota->text(), QString("NERO À"));
        auto* q = p.c<QLineEdit>("txQuantita1");
        q->setFocus();
        // Selects the proposed quantity so that the typing replaces it.
        q->selectAll();
        QTest::keyClicks(q, "2x");
        // Letters are let through here, just upper-cased; a quantity such as 2A is refused later,
        // by the add.
        QCOMPARE(q->text(), QString("2X"));
        auto* potere = p.c<QLineEdit>("txPotere");
        potere->setFocus();
        potere->clear();
        // Filtered one character at a time: the minus, 1 and 5 stay, the dot becomes a comma, the
        // letter, the space and the later plus are dropped, and the percent sign stays, giving
        // -1,5%.
        QTest::keyClicks(potere, "-1.5a +%");
        QCOMPARE(potere->text(), QString("-1,5%"));
    }
};

// Provides main with a QApplication, which the widgets and their focus need.
QTEST_MAIN(TestAggiuntaShowroom)
#include "tst_AggiuntaShowroom.moc"
