// The designer-frames screen against the tests' server, through its controls with the fakes: loading
// from either tile, the frames search with its statement's rows, counts, layout and state texts, the
// line requirement, the designer-stock search with its layout and filters, the tab switch rules, the
// keys, confidential mode on both tabs, the availability of warehouses 2, 5, 0 and 11 in words, colours
// and cart flag, the adds of a frame and of a stock article with every cart column, the refused
// quantities, the detail of both tabs, the photos and the export read back.
#include "MontatureFirmateProva.h"

#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "FotoProva.h"
#include "LetturaXls.h"
#include "MontatureProva.h"
#include "PannelloOcchiali.h"
#include "Percorsi.h"
#include "ScatoleMostrate.h"
#include "StradaOrdineProva.h"
#include "Twips.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The screen's captions are compared letter by letter, spaces included. This one, with a capital
// E, is what a switch of tab writes on a tab with no search result to show.
const QString Effettuare = "E f f e t t u a r e    u n a   r i c e r c a";
// Differs from Effettuare in its first letter alone. The lower-case form is what the frames tab
// shows after loading, and it stays there when a search is refused for want of a line, so the two
// constants tell "never touched" from "switched back to".
const QString EffettuareIniziale = "e f f e t t u a r e    u n a   r i c e r c a";
// The text left behind a grid with rows. Its gaps are five and three spaces wide, while the
// caption of a search still under way has four and four. unaRicercaCheFallisce relies on that
// difference, so the two must not be merged.
const QString Risultato = "R i c e r c a     i n   c o r s o ...";
const QString Nessuno = "N e s s u n    o c c h i a l e    t r o v a t o";

} // namespace

// Each test builds its own MontatureFirmateProva and opens the screen with apri(0) for the frames
// tab or apri(1) for the stock tab. The database filled by initTestCase is shared by all of them,
// so a test that alters a price or renames a table has to put it back for the tests that follow.
// The expected codes, counts and prices all come from that one data set.
class TestFmMontatureFirmate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // ricrea answers with an error text, so an empty string means that the database was
        // rebuilt. A failure here stops the run before any test can work on old data.
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql() + QString::fromUtf8(ElenchiMontature)), QString());
        // 8001's own photo red, its second view blue; 8002's photo stored under another name; SF1 blue.
        auto cn = ServerProva::connessione();
        // The photo table is emptied first, so the four rows written below are the whole of it and
        // the photo tests can count on which codes have none.
        cn->esegui("DELETE FROM lc_articoli_foto");
        const QString foto = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
        // 8001 gets two rows on purpose: the photo tests need a second view that must not be taken
        // for the main photo, and the photo filter of the frames search must still list the frame
        // once.
        cn->esegui(foto, {QString("8001"), QString("8001.jpg"), JpegProva(Qt::red)});
        cn->esegui(foto, {QString("8001"), QString("8001-retro.jpg"), JpegProva(Qt::blue)});
        cn->esegui(foto, {QString("8002"), QString("altra.jpg"), JpegProva(Qt::blue)});
        cn->esegui(foto, {QString("SF1"), QString("sf1.jpg"), JpegProva(Qt::blue)});
    }

    // ---- loading, tabs, keys ---------------------------------------------------------------------------

    void dallaTesseraCollezione() {
        MontatureFirmateProva p;
        // The argument is the tile the screen is opened from: 0 leads to tab 1, the frames, and 1
        // to tab 2, the designer stock.
        fmMontatureFirmate& s = p.apri(0);
        QCOMPARE(s.windowTitle(), QString("SELEZIONA ARTICOLI"));
        QCOMPARE(s.schedaAttiva(), 1);
        QVERIFY(p.mostrato("picCerca"));
        QVERIFY(!p.mostrato("picCercaStock"));
        QVERIFY(!p.mostrato("griDatiOcchiali"));
        // No search has run yet at this point, so the caption still has its lower-case first
        // letter.
        QCOMPARE(p.testo("lbRicerca_0"), EffettuareIniziale);
        // The actions need a current row, so they stay hidden until a search has found something.
        // The name is passed as the message because a failure inside the loop would not tell which
        // control was wrong.
        for (const char* nome : {"lbMenuArticoli", "lbTastiMenu_0", "lbTastiMenu_1", "imgDettaglioArticolo",
                                 "imgAggiungiCarrello"})
            QVERIFY2(!p.mostrato(nome), nome);
        // Opening the screen turns confidential mode on. A test that wants to see purchase prices
        // must therefore switch it off after apri, not before.
        QVERIFY(sessione().ModalitaConfidenziale);
        // The lists: genres fixed, lines upper-cased in the query's order, the stock lists of the genre.
        auto* genere = p.c<CasellaCombinata>("cbDati_0");
        QCOMPARE(genere->testo(), QString("TUTTI"));
        QStringList linee;
        auto* linea = p.c<CasellaCombinata>("cbDati_2");
        for (int i = 0; i < linea->numeroVoci(); ++i)
            linee << linea->voce(i);
        QCOMPARE(linee, QStringList({"AURORA", "AURORA SPORT", "BOREALE", "D'ORO"}));
        // From this tile the holder stays at "TUTTO". It takes the stock genre when tab 2 is
        // entered, as ilCambioDiScheda checks.
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_2")->testo(), QString("TUTTO"));
        QVERIFY(!p.mostrato("cbDati_1"));
        QVERIFY(p.ambiente.dialoghi.testi().isEmpty());
    }

    void dallaTesseraScontato() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(1);
        QCOMPARE(s.schedaAttiva(), 2);
        QVERIFY(p.mostrato("picCercaStock"));
        QVERIFY(!p.mostrato("picCerca"));
        // The designer stock without any filter, in its order; the family holder reads the stock genre.
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_2")->testo(), QString("STOCK_FIRMATO"));
        // No search button is pressed here: opening from this tile runs the stock search by
        // itself, which is why the other stock tests can move to an article straight after
        // apri(1).
        QCOMPARE(p.codiciStock(), QStringList({"SF1", "SF2", "SF3", "SF4"}));
        QVERIFY(p.mostrato("griDati"));
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: 4"));
        QVERIFY(p.mostrato("lbMenuArticoli"));
        // The stock layout, the purchase price (CONF) hidden by confidential mode.
        QCOMPARE(
            MontatureFirmateProva::colonneVisibili(p.stock()).mid(0, 4),
            QStringList({"MODELLO:" + QString::number(p.stock().columns(3).width()),
                         "LINEA:" + QString::number(p.stock().columns(4).width()), "Cal.:500", "Col.:1400"}));
        QVERIFY(p.stock().columns(15).hidden());
        QVERIFY(!p.stock().columns(33).hidden());
        QCOMPARE(p.stock().columns(33).caption(), QString("Prz Listino"));
        QCOMPARE(p.stock().columns(35).caption(), QString("Pubbl."));
        QCOMPARE(p.stock().columns(35).width(), 900);
        QVERIFY(!p.stock().columns(36).hidden());
        // A sample of the columns that must stay out of sight. The column number is the failure
        // message, since the line number alone would not say which one showed up.
        for (int k : {1, 2, 7, 10, 14, 16, 26, 27, 34, 37, 50})
            QVERIFY2(p.stock().columns(k).hidden(), qPrintable(QString::number(k)));
    }

    void ilCambioDiScheda() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        // Tab 2 through the tab strip: the stock genre in the family holder; no search yet there.
        s.selezionaScheda(2);
        QCOMPARE(s.schedaAttiva(), 2);
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_2")->testo(), QString("STOCK_FIRMATO"));
        QCOMPARE(p.testo("lbRicerca_1"), Effettuare);
        QVERIFY(!p.mostrato("griDati"));
        // Back on tab 1 before any frames search.
        s.selezionaScheda(1);
        // The capital E shows that the switch has rewritten the caption, even though tab 1 still
        // has no result.
        QCOMPARE(p.testo("lbRicerca_0"), Effettuare);
        // A search that finds nothing, then tab 2 and back: the no-result text again.
        p.cercaOcchiali("NESSUNA");
        QCOMPARE(p.testo("lbRicerca_0"), Nessuno);
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: 0"));
        QVERIFY(!p.mostrato("imgAggiungiCarrello"));
        s.selezionaScheda(2);
        // The counter is one label for both tabs. Tab 2 has not searched yet, so the "0" of the
        // frames search must not be left standing there.
        QCOMPARE(p.testo("lbArticoliTrovati"), QString());
        s.selezionaScheda(1);
        // Tab 1 remembers that its last search was empty. Tab 2 behaves differently in the same
        // situation, as the end of this test shows.
        QCOMPARE(p.testo("lbRicerca_0"), Nessuno);
        // A search with rows: shown again unchanged after a visit to tab 2 (whose search found rows too).
        p.cercaOcchiali("AURORA");
        // The order matters here: the grid lists these three frames as 8003, 8002, 8001, and the
        // same order must come back after the visit to tab 2.
        QCOMPARE(p.codiciOcchiali(), QStringList({"8003", "8002", "8001"}));
        s.imgCerca_Click();
        s.selezionaScheda(2);
        // The same button serves both tabs and searches the active one. The frames search just
        // above and this stock search leave two independent results, each kept by its own grid.
        s.imgCerca_Click();
        QCOMPARE(p.codiciStock(), QStringList({"SF1", "SF2", "SF3", "SF4"}));
        s.selezionaScheda(1);
        QCOMPARE(p.testo("lbRicerca_0"), Risultato);
        QVERIFY(p.mostrato("griDatiOcchiali"));
        QVERIFY(p.mostrato("imgAggiungiCarrello"));
        QCOMPARE(p.codiciOcchiali(), QStringList({"8003", "8002", "8001"}));
        // Back on tab 2, whose last search found rows: its grid and the text behind a grid with rows.
        s.selezionaScheda(2);
        QCOMPARE(p.testo("lbRicerca_1"), Risultato);
        QVERIFY(p.mostrato("griDati"));
        QVERIFY(p.mostrato("imgAggiungiCarrello"));
        // After a stock search that found nothing, tab 2 has no text of its own at the switch.
        p.c<QLineEdit>("txModello_0")->setText("NESSUNO");
        s.imgCerca_Click();
        QCOMPARE(p.testo("lbRicerca_1"), Nessuno);
        s.selezionaScheda(1);
        s.selezionaScheda(2);
        // The switch brings back the invitation to search and not the no-result text, although the
        // last stock search found nothing. On tab 1 the same steps give the no-result text.
        QCOMPARE(p.testo("lbRicerca_1"), Effettuare);
    }

    void iTasti() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        // Enter with no result: the search of the visible panel (the line requirement answers).
        Premi(&s, Qt::Key_Return);
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList({"Selezionare una linea prima di effettuare la ricerca."}));
        // The list of messages grows through the whole test. Clearing it keeps the refusal just
        // provoked out of any later comparison.
        p.ambiente.dialoghi.azzera();
        p.cercaOcchiali("AURORA");
        // Enter with a result: the panel for the current frame; the numeric pad steps it; F11 keeps
        // confidential mode on; Esc closes the panel, then leaves the screen.
        Premi(&s, Qt::Key_Return);
        PannelloOcchiali* q = s.pannelloQuantita();
        QVERIFY(q->aperto());
        QVERIFY(!p.mostrato("griDatiOcchiali"));
        QVERIFY(!p.mostrato("imgCerca"));
        // The panel starts at quantity 1, so plus, plus, minus gives 1, 2, 3 and then 2. The
        // keypad modifier is part of the key sent, because it is the numeric pad that steps the
        // quantity.
        Premi(&s, Qt::Key_Plus, Qt::KeypadModifier);
        Premi(&s, Qt::Key_Plus, Qt::KeypadModifier);
        Premi(&s, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), QString("2"));
        Premi(&s, Qt::Key_F11);
        Premi(&s, Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        QVERIFY(!p.mostrato("lbAcquisto1"));
        // Esc works from the inside out, one layer for each press: first the quantity panel, later
        // the detail, and the screen itself when nothing is open over the grid.
        Premi(&s, Qt::Key_Escape);
        QVERIFY(!q->aperto());
        QVERIFY(p.mostrato("griDatiOcchiali"));
        QVERIFY(p.mostrato("imgCerca"));
        // Leaving the panel with Esc drops the quantity of 2 that was set: nothing reaches the
        // cart.
        QCOMPARE(p.righeCarrello(), 0);
        // The detail panel: Esc closes it alone.
        s.imgDettaglioArticolo_Click();
        QVERIFY(p.mostrato("picDettaglio"));
        Premi(&s, Qt::Key_Escape);
        QVERIFY(!p.mostrato("picDettaglio"));
        QVERIFY(s.isVisible());
        Premi(&s, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
        // Closing the screen has to give the home page its menu back; the fake home records the
        // call under this name.
        QVERIFY(p.home.chiamate.contains("menu+"));
    }

    // ---- frames search -------------------------------------------------------------------------------

    void ricercaOcchiali_data() {
        QTest::addColumn<QString>("genere");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<bool>("disponibili");
        QTest::addColumn<bool>("conFoto");
        QTest::addColumn<QStringList>("codici");
        // The statement's example: a line, a model, VISTA, the availability tick.
        QTest::newRow("example") << "VISTA"
                                 << "AURORA"
                                 << "TONDO" << true << false << QStringList{"8002", "8001"};
        // Without the availability tick 8003 comes back. 8004 stays out, because its line is
        // AURORA SPORT and the line is compared whole.
        QTest::newRow("line alone, every genre")
            << "TUTTI"
            << "AURORA"
            << "" << false << false << QStringList{"8003", "8001", "8002"};
        QTest::newRow("line exact, not contained") << "TUTTI"
                                                   << "AURORA SPORT"
                                                   << "" << false << false << QStringList{"8004"};
        // The availability tick is enough to search without a line, which is otherwise required.
        // Of the codes from 8001 to 8007 only 8003 is missing, being in stock nowhere.
        QTest::newRow("no line, availability tick")
            << "TUTTI"
            << ""
            << "" << true << false << QStringList{"8001", "8002", "8004", "8006", "8007", "8005"};
        // 8001 has two photo rows and must still be listed once, so a plain join on the photo
        // table would break this case. 8002 counts as having a photo although its file name does
        // not match its code, and 8003 has no photo row at all.
        QTest::newRow("photo tick: once per frame") << "TUTTI"
                                                    << "AURORA"
                                                    << "" << false << true << QStringList{"8001", "8002"};
        // Both the line and the model contain an apostrophe. Put into the statement as plain text
        // it would end the SQL string early and the search would fail instead of finding 8005.
        QTest::newRow("apostrophe as itself") << "TUTTI"
                                              << "D'ORO"
                                              << "MOD'A" << false << false << QStringList{"8005"};
        // The C++ literal stands for A\B. In a LIKE pattern the backslash is MySQL's default
        // escape character, so unless it is escaped itself the pattern would look for "AB" and
        // miss 8006, whose model is "A\B 50".
        QTest::newRow("backslash as itself") << "TUTTI"
                                             << "BOREALE"
                                             << "A\\B" << false << false << QStringList{"8006"};
        // The percent sign is passed through to LIKE, unlike the backslash. A%B accepts anything
        // between the two letters, so it finds 8006 with its backslash and 8007 as well.
        QTest::newRow("typed % is a wildcard") << "TUTTI"
                                               << "BOREALE"
                                               << "A%B" << false << false << QStringList{"8006", "8007"};
        QTest::newRow("sun genre") << "SOLE"
                                   << "AURORA"
                                   << "" << false << false << QStringList{"8003"};
    }
    void ricercaOcchiali() {
        QFETCH(QString, genere);
        QFETCH(QString, linea);
        QFETCH(QString, modello);
        QFETCH(bool, disponibili);
        QFETCH(bool, conFoto);
        QFETCH(QStringList, codici);
        MontatureFirmateProva p;
        p.apri(0);
        // cercaOcchiali has no argument for the genre, so it has to be chosen in the combo before
        // the search starts.
        p.c<CasellaCombinata>("cbDati_0")->impostaTesto(genere);
        p.cercaOcchiali(linea, modello, disponibili, conFoto);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QStringList trovati = p.codiciOcchiali();
        // The sets compare the codes without their order. A set would also hide a frame listed
        // twice, so the comparison of the sizes that follows is needed to catch duplicates.
        QCOMPARE(QSet<QString>(trovati.begin(), trovati.end()), QSet<QString>(codici.begin(), codici.end()));
        QCOMPARE(trovati.size(), codici.size());
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: %1").arg(codici.size()));
        QCOMPARE(p.testo("lbRicerca_0"), Risultato);
        // With at least one row the grid and every action on the current frame appear together.
        // These are the controls that dallaTesseraCollezione finds hidden, plus the grid.
        for (const char* nome : {"griDatiOcchiali", "lbMenuArticoli", "imgDettaglioArticolo",
                                 "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1"})
            QVERIFY2(p.mostrato(nome), nome);
    }

    void laLineaERichiesta() {
        MontatureFirmateProva p;
        p.apri(0);
        // A model alone does not replace the line. The refusal must come before any query is run:
        // the result is not even opened and the initial caption stays.
        p.cercaOcchiali("", "TONDO");
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList({"Selezionare una linea prima di effettuare la ricerca."}));
        // The cursor is taken to the missing field, so the optician can choose the line at once
        // after closing the message.
        QCOMPARE(p.schermo->focusWidget(), p.c("cbDati_2"));
        QVERIFY(!p.schermo->risultatoOcchiali().aperto());
        QCOMPARE(p.testo("lbRicerca_0"), EffettuareIniziale);
    }

    void ilLayoutDegliOcchiali() {
        MontatureFirmateProva p;
        p.apri(0);
        // Loading has just turned the mode on. It is switched off before the search so that the
        // layout is built with the purchase column visible.
        sessione().ModalitaConfidenziale = false;
        p.cercaOcchiali("AURORA");
        GrigliaDati& g = p.occhiali();
        QCOMPARE(g.columnCount(), 24);
        // Column widths are in twips, as shares of the grid's width. With a grid of 10000 twips
        // Linea would be 1600 and Acquisto 900. The same integer division as below must be used
        // for the comparison, since it drops fractions; the shares add up to 93 per cent.
        const int w = TwipsDaPixel(g.width());
        // Confidential mode off (as another screen may leave it): the purchase column in its place.
        QCOMPARE(
            MontatureFirmateProva::colonneVisibili(g),
            QStringList({QString("Categ.:%1").arg(w * 7 / 100), QString("Fornitore:%1").arg(w * 10 / 100),
                         QString("Linea:%1").arg(w * 16 / 100), QString("Modello:%1").arg(w * 16 / 100),
                         QString("nr_col:%1").arg(w * 6 / 100), QString("colore:%1").arg(w * 9 / 100),
                         QString("Cal:%1").arg(w * 4 / 100), QString("Pon:%1").arg(w * 4 / 100),
                         QString("Ast:%1").arg(w * 4 / 100), QString("Acquisto:%1").arg(w * 9 / 100),
                         QString("Pubblico:%1").arg(w * 8 / 100)}));
        QVERIFY(!g.columns(10).hidden());
        // F11: confidential mode on, the purchase column (10) hidden.
        Premi(p.schermo.get(), Qt::Key_F11);
        QVERIFY(g.columns(10).hidden());
        // Hiding a column does not renumber the others: index 10 is still the purchase price. Code
        // that addresses columns by number depends on this.
        QCOMPARE(g.columns(10).key(), QString("Acquisto"));
        QCOMPARE(g.columns("Pubblico").style().format(), QString("Currency"));
    }

    // ---- availability -----------------------------------------------------------------------------------

    void laDisponibilita_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<uint>("coloreTesto");
        QTest::addColumn<uint>("tinta"); // 0: the row keeps the grid's own colour
        QTest::addColumn<QString>("altro1");
        QTest::newRow("2: own warehouse") << "2"
                                          << "8001"
                                          << "OCCHIALE IN PRONTA CONSEGNA" << 0x26B73Cu << 0x00C000u << "S";
        QTest::newRow("2: another warehouse")
            << "2"
            << "8002"
            << "OCCHIALE DISP IN ALTRO MAGAZZINO" << 0x004080u << 0x80C0FFu << "A";
        // Being nowhere leaves the row untinted, which is what the 0 means; the state is told by
        // the words and their colour.
        QTest::newRow("2: nowhere") << "2"
                                    << "8003"
                                    << "OCCHIALE NON DISPONIBILE" << 0x0000FFu << 0u << "N";
        QTest::newRow("5: own, also in 2") << "5"
                                           << "8001"
                                           << "OCCHIALE IN PRONTA CONSEGNA" << 0x26B73Cu << 0x00C000u << "S";
        // The same frame is "another warehouse" for station 2 and "own" for station 5, so the
        // answer depends on the station and not on the frame alone.
        QTest::newRow("5: own alone") << "5"
                                      << "8002"
                                      << "OCCHIALE IN PRONTA CONSEGNA" << 0x26B73Cu << 0x00C000u << "S";
        // 8001 is in two warehouses, yet a station with warehouse 0 has none of its own to match,
        // so the best it can get is "another warehouse".
        QTest::newRow("0: no warehouse, in stock elsewhere")
            << "0"
            << "8001"
            << "OCCHIALE DISP IN ALTRO MAGAZZINO" << 0x004080u << 0x80C0FFu << "A";
        QTest::newRow("0: nowhere") << "0"
                                    << "8003"
                                    << "OCCHIALE NON DISPONIBILE" << 0x0000FFu << 0u << "N";
        // Warehouse 11 has no column of its own in the frames table. Such a station must fall back
        // to the other warehouses and must not fail on a missing field.
        QTest::newRow("11: no column, in stock elsewhere")
            << "11"
            << "8002"
            << "OCCHIALE DISP IN ALTRO MAGAZZINO" << 0x004080u << 0x80C0FFu << "A";
        QTest::newRow("11: nowhere") << "11"
                                     << "8003"
                                     << "OCCHIALE NON DISPONIBILE" << 0x0000FFu << 0u << "N";
    }
    void laDisponibilita() {
        QFETCH(QString, magazzino);
        QFETCH(QString, codice);
        QFETCH(QString, testo);
        QFETCH(uint, coloreTesto);
        QFETCH(uint, tinta);
        QFETCH(QString, altro1);
        MontatureFirmateProva p(1, magazzino);
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        GrigliaDati& g = p.occhiali();
        // Grid rows count from 1 and the list of codes from 0, hence the 1 added. 8001, last of
        // the three, is at index 2 and so on row 3.
        const int riga = p.codiciOcchiali().indexOf(codice) + 1;
        // Rows are striped: odd ones take the first colour, even ones the second. Row 3 must
        // therefore be compared with rigaPrima; comparing with the wrong stripe would make an
        // untinted row look tinted.
        const uint32_t disegno = riga % 2 ? g.aspetto().rigaPrima : g.aspetto().rigaSeconda;
        const uint32_t c = g.rowStyle(riga).backColor();
        // A row that still has its stripe colour counts as 0, the value the data rows use for "no
        // tint". Any other colour is taken as it is.
        QCOMPARE(c == disegno ? 0u : uint(c), tinta);
        QVERIFY(MontatureFirmateProva::vaiA(g, "Codice a Barre", codice));
        // The double click opens the quantity panel for the current row, so the cursor has to be
        // on the frame first.
        s.griDatiOcchiali_DblClick();
        QCOMPARE(p.testo("lbDispCarrello"), testo);
        QCOMPARE(p.c<QLabel>("lbDispCarrello")->property("colore").toUInt(), coloreTesto);
        // The label of the detail must say the same as the label of the panel, though the detail
        // has not been opened here.
        QCOMPARE(p.testo("lbDisp"), testo);
        // A frame that is in stock nowhere can still be ordered: there is no message, and the cart
        // line carries N so that the state is not lost.
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // The separators on both sides make the match exact: a longer value beginning with the
        // same letter would not pass.
        QVERIFY(p.ultimaRiga().contains(" | altro1=" + altro1 + " | "));
    }

    // ---- adds
    // ----------------------------------------------------------------------------------------------

    void unOcchialeNelCarrello() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA", "TONDO 52");
        QCOMPARE(p.codiciOcchiali(), QStringList({"8001"}));
        s.griDatiOcchiali_DblClick();
        // This text is also the beginning of the description stored in the cart, including the two
        // spaces after the colon.
        QCOMPARE(p.testo("lbModello1"), QString("Occhiale:  VISTA ALPHA AURORA TONDO 52 001 NERO 52 18 140"));
        auto* tipo = p.c<CasellaCombinata>("cbTipo");
        QCOMPARE(tipo->testo(), QString("Mont. Completa"));
        // Entry 4 is "Altro", the one type that needs words of its own, so choosing it brings up
        // the free text field.
        tipo->selezionaIndice(4);
        QVERIFY(p.mostrato("txAltro"));
        p.c<QLineEdit>("txAltro")->setText("vite");
        p.c<QLineEdit>("txQuantita1")->setText("3");
        p.c<QLineEdit>("txNotaRiga")->setText("per l'ottico");
        sessione().ModalitaConfidenziale = false;
        // The flag was changed directly in the session, so the screen does not know of it yet.
        // This call makes the labels follow; without it the purchase price would remain hidden.
        s.GestioneConfidenziale();
        QCOMPARE(p.testo("lbAcquisto1"), QString("Acquisto: € 45,50"));
        // Three pieces at 45,50 make 136,50.
        QCOMPARE(p.testo("lbTotale1"), QString("Totale: € 136,50"));
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QVERIFY(!s.pannelloQuantita()->aperto());
        QCOMPARE(p.home.quantita, QString("( 3pz )"));
        // The add leaves this flag set for whoever next works out the cart's totals. A failed add
        // must leave it alone, as unAggiuntaFallitaNonCambiaNulla checks.
        QVERIFY(sessione().CarrelloDaRicalcolare);
        // The whole line is compared, so a new or renamed cart column shows up here. The
        // description ends with the type and the free text; with variazione at 0 the two purchase
        // prices are equal; the tax is 22 per cent of 136.5, which is 30.03.
        QCOMPARE(
            p.ultimaRiga(),
            QString(
                "genere_articolo=1 | codice=8001 | fornitore=ALPHA | descrizione=Occhiale:  VISTA ALPHA "
                "AURORA TONDO 52 001 NERO 52 18 140 TIPO: Altro vite | Quantita=3 | acquisto=45.5 | "
                "acquisto_variaz=45.5 | variazione=0 | Categoria=MONTFIRM | pubblico=120 | udm=PZ | "
                "totale_acquisto=136.5 | totale_acquisto_variaz=136.5 | linea=AURORA | modello=TONDO 52 | "
                "CALIBRO=52 | colore=NERO | ponte=18 | asta=140 | Utente=UOMO | Materiale=ACETATO | "
                "nr_colore=001 | altro1=S | altro2=NULL | altro3=per l'ottico | aliquota_iva=22 | "
                "imposta=30.03"));
        // The note stays for the next article.
        QCOMPARE(p.c<QLineEdit>("txNotaRiga")->text(), QString("per l'ottico"));
    }

    void unArticoloDelloStockNelCarrello() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(1);
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF1"));
        s.griDati_DblClick();
        QCOMPARE(p.testo("lbModello1"), QString("STOCK_FIRMATO AURORA TONDO 52 NERO 52"));
        // Availability by warehouse belongs to the frames tab, so its label must not appear for a
        // stock article. The photo gives way while the panel is open.
        QVERIFY(!p.mostrato("lbDispCarrello"));
        QVERIFY(!p.mostrato("imgFoto"));
        QCOMPARE(p.c<CasellaCombinata>("cbTipo")->testo(), QString("Mont. Completa"));
        p.c<QLineEdit>("txQuantita1")->setText("2");
        // This label is the mouse's way to the same add that F10 starts from the keyboard.
        QTest::mouseClick(p.c("lbAggiungi1"), Qt::LeftButton);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.home.quantita, QString("( 2pz )"));
        // Two pieces at 30 make 60, and 22 per cent of that is 13.2. The fields a stock article
        // does not have (bridge, temple, colour number, availability flag) are stored as NULL and
        // not as empty text, and so is the note left blank.
        QCOMPARE(
            p.ultimaRiga(),
            QString(
                "genere_articolo=1 | codice=SF1 | fornitore=ALPHA | descrizione=STOCK_FIRMATO AURORA "
                "TONDO 52 NERO 52 TIPO: Mont. Completa | Quantita=2 | acquisto=30 | acquisto_variaz=30 | "
                "variazione=0 | Categoria=STOCK_FIRMATO | pubblico=60 | udm=PZ | totale_acquisto=60 | "
                "totale_acquisto_variaz=60 | linea=AURORA | modello=TONDO 52 | CALIBRO=52 | colore=NERO | "
                "ponte=NULL | asta=NULL | Utente=UOMO | Materiale=ACETATO | nr_colore=NULL | altro1=NULL | "
                "altro2=NULL | altro3=NULL | aliquota_iva=22 | imposta=13.2"));
        // Sold out at the supplier (lower-case s is not "S" for the message): only the spare parts.
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF2"));
        s.griDati_DblClick();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // The panel opens, but the type no longer starts at "Mont. Completa": a complete frame
        // cannot be had, while replacement temples still can.
        QCOMPARE(p.c<CasellaCombinata>("cbTipo")->testo(), QString("Aste Sostituzione"));
        // SF2's panel has to be gone before SF3 is tried, because the last check of this test
        // reads a closed panel as the proof that none was opened.
        s.lbQuantitaCarrello_Click(1);
        // Sold out everywhere: the message, no panel.
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF3"));
        s.griDati_DblClick();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList({"Attenzione, Articolo completamente esaurito."}));
        QVERIFY(!s.pannelloQuantita()->aperto());
    }

    // Each way for a quantity to be wrong: nothing, below nothing, a fraction written with the
    // decimal comma, and 32768, one more than a signed 16-bit number can hold (32767).
    void leQuantitaRifiutate_data() {
        QTest::addColumn<QString>("quantita");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("decimal") << "1,5";
        QTest::newRow("too many") << "32768";
    }
    void leQuantitaRifiutate() {
        QFETCH(QString, quantita);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        s.griDatiOcchiali_DblClick();
        p.c<QLineEdit>("txQuantita1")->setText(quantita);
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList({"Attezione, quantita errata"}));
        // The panel stays open so that the quantity can be corrected without choosing the frame
        // again.
        QVERIFY(s.pannelloQuantita()->aperto());
        QCOMPARE(p.righeCarrello(), 0);
        // This is the fake home's value as long as no quantity has been written to it, so it
        // proves that the refused add did not touch the home page.
        QCOMPARE(p.home.quantita, QString("(non scritta)"));
    }

    // A price below zero is a wrong price: F10 refuses it and writes nothing. A price of zero, like one
    // that is not available, still adds.
    void unPrezzoSottoZeroNonEntraNelCarrello_data() {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<bool>("aggiunto");
        QTest::newRow("frame at -45,50") << 0 << "-45.5" << false;
        QTest::newRow("frame at -0,01") << 0 << "-0.01" << false;
        QTest::newRow("frame at 0") << 0 << "0" << true;
        QTest::newRow("stock article at -30") << 1 << "-30" << false;
    }
    void unPrezzoSottoZeroNonEntraNelCarrello() {
        QFETCH(int, scheda);
        QFETCH(QString, prezzo);
        QFETCH(bool, aggiunto);
        auto cn = ServerProva::connessione();
        // The two tabs take the purchase price from different tables: the frames from the list
        // cost in T_Magazzini, the stock from conf in lc_articoli.
        const QString imposta =
            scheda == 0 ? "UPDATE T_Magazzini SET `Costo Listino EURO` = ? WHERE `Codice a Barre` = '8001'"
                        : "UPDATE lc_articoli SET conf = ? WHERE CODICE = 'SF1'";
        // The old price is kept because the database is shared: the cart and detail tests expect
        // 45.5 for 8001 and 30 for SF1.
        const QVariant prima =
            cn->interroga(scheda == 0
                              ? "SELECT `Costo Listino EURO` FROM T_Magazzini WHERE `Codice a Barre` = '8001'"
                              : "SELECT conf FROM lc_articoli WHERE CODICE = 'SF1'")
                .value(0);
        // The new price has to be in place before the screen opens, since apri(1) already runs the
        // stock search and the rows would otherwise carry the old one.
        cn->esegui(imposta, {prezzo});
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(scheda);
        if (scheda == 0) {
            p.cercaOcchiali("AURORA", "TONDO 52");
            QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8001"));
            s.griDatiOcchiali_DblClick();
        } else {
            QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF1"));
            s.griDati_DblClick();
        }
        Premi(&s, Qt::Key_F10);
        // Put back before the outcome is compared: a QCOMPARE that fails leaves the test function
        // at once, and the lines after it would not run.
        cn->esegui(imposta, {prima});
        if (aggiunto) {
            QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
            QCOMPARE(p.righeCarrello(), 1);
            return;
        }
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{
                     "Attenzione, prezzo non disponibile: l'articolo non può essere aggiunto al carrello."});
        // The icon is part of the contract as well: the refusal is a warning to the optician, not
        // a program error.
        QCOMPARE(p.ambiente.dialoghi.mostrati().last().icona, Dialoghi::Icona::Esclamazione);
        QVERIFY(s.pannelloQuantita()->aperto());
        QCOMPARE(p.righeCarrello(), 0);
        QCOMPARE(p.home.quantita, QString("(non scritta)"));
    }

    // A second F10 or click while an add runs (here while its message is up) is ignored.
    void unaSecondaAggiuntaInCorsoEIgnorata() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        s.griDatiOcchiali_DblClick();
        // A quantity of 0 makes the first add stop at its message, and that pause is the moment in
        // which a second add can be attempted.
        p.c<QLineEdit>("txQuantita1")->setText("0");
        int dentro = 0;
        // The callback runs while the message is on screen, so everything in it happens inside the
        // first add, before that has returned.
        p.ambiente.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            // Only the first message tries again. Without this guard a second add that did get
            // through to a message would call back endlessly.
            if (dentro++ > 0) return;
            // The quantity is made valid first, so a nested add that was not ignored would succeed
            // and leave a cart line. That makes the empty cart below a real proof, for the key and
            // for the click.
            p.c<QLineEdit>("txQuantita1")->setText("1");
            Premi(&s, Qt::Key_F10);
            QTest::mouseClick(p.c("lbAggiungi1"), Qt::LeftButton);
        };
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList({"Attezione, quantita errata"}));
        QCOMPARE(p.righeCarrello(), 0);
        // Once it has ended, the next add goes through.
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.righeCarrello(), 1);
    }

    // A cart that refuses the line: the failure is reported, nothing else changes, the panel stays open.
    void unAggiuntaFallitaNonCambiaNulla() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        s.griDatiOcchiali_DblClick();
        // The table is dropped after the panel has opened, so the failure falls exactly on the
        // writing of the line and not on an earlier step.
        sessione().DbLocale->esegui("DROP TABLE Carrello");
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(s.pannelloQuantita()->aperto());
        // The flag and the home's count must be set after the line is written. Set earlier, they
        // would announce an article that the cart does not have.
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QCOMPARE(p.home.quantita, QString("(non scritta)"));
    }

    // ---- detail ------------------------------------------------------------------------------------------

    void ilDettaglio() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("BOREALE");
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8006"));
        s.imgDettaglioArticolo_Click();
        QVERIFY(p.mostrato("picDettaglio"));
        QVERIFY(!p.mostrato("griDatiOcchiali"));
        // The eleven labels are read as a whole, hidden ones included, because testo gives a
        // label's text whether or not it can be seen.
        QStringList valori;
        for (int i = 0; i <= 10; ++i)
            valori << p.testo(QString("lbDettaglioOccihale_%1").arg(i));
        // 8006 has no sizes and no colour, so the composed labels show nothing but their
        // separators: " /  / " for three blank parts and " / " for two.
        QCOMPARE(valori, QStringList({"8006", "VISTA", "BETA", "BOREALE", "A\\B 50", " /  / ", " / ", "", "",
                                      "€ 80,00", "€ 30,00"}));
        // Labels 10 (purchase price) and 2 (supplier) have been filled, as the comparison above
        // shows, but confidential mode keeps them from the customer's eyes.
        QVERIFY(!p.mostrato("lbDettaglioOccihale_10"));
        QVERIFY(!p.mostrato("lbDettaglioOccihale_2"));
        QVERIFY(p.mostrato("lbDisp"));
        QCOMPARE(p.testo("lbDisp"), QString("OCCHIALE DISP IN ALTRO MAGAZZINO"));
        // A second command closes it, the grid back.
        s.imgDettaglioArticolo_Click();
        QVERIFY(!p.mostrato("picDettaglio"));
        QVERIFY(p.mostrato("griDatiOcchiali"));
        // The stock tab: the article's own fields, no availability.
        s.imgMenu_Click(1);
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF1"));
        s.imgDettaglioArticolo_Click();
        valori.clear();
        for (int i = 0; i <= 10; ++i)
            valori << p.testo(QString("lbDettaglioOccihale_%1").arg(i));
        // The same eleven labels mean other things on this tab: label 1 is the stock genre here
        // and the frame's type there, and the sizes are no longer joined with slashes.
        QCOMPARE(valori, QStringList({"SF1", "STOCK_FIRMATO", "ALPHA", "AURORA", "TONDO 52", "52", "NERO",
                                      "UOMO", "ACETATO", "€ 60,00", "€ 30,00"}));
        QVERIFY(!p.mostrato("lbDisp"));
        QVERIFY(!p.mostrato("lbDettaglioOccihale_10"));
    }

    // Esc, "X" and the title close the detail of either tab and bring that tab's grid back.
    void ilDettaglioSiChiude_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("come");
        // Two tabs by three ways of closing make six rows, named for example "stock, Esc".
        for (int menu : {0, 1})
            for (const char* come : {"Esc", "lbDettaglio_1", "lbDettaglio_0"})
                QTest::addRow("%s, %s", menu == 0 ? "frames" : "stock", come) << menu << QString(come);
    }
    void ilDettaglioSiChiude() {
        QFETCH(int, menu);
        QFETCH(QString, come);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(menu);
        // The stock tab has its rows from the opening; the frames tab has none until a line is
        // searched, and the detail needs a current row.
        if (menu == 0) p.cercaOcchiali("AURORA");
        const QString griglia = menu == 0 ? "griDatiOcchiali" : "griDati";
        // A real mouse click and not a call of the slot, so the connection between the picture and
        // its action is tested too.
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        QVERIFY(p.mostrato("picDettaglio"));
        QVERIFY(!p.mostrato(griglia));
        if (come == "Esc")
            Premi(&s, Qt::Key_Escape);
        else
            QTest::mouseClick(p.c(come), Qt::LeftButton);
        QVERIFY(!p.mostrato("picDettaglio"));
        QVERIFY(p.mostrato(griglia));
        // Esc also leaves the screen when nothing is open over the grid, so the same key press
        // must not do both.
        QVERIFY(s.isVisible());
    }

    // "aggiungi" while the detail is open: on the frames tab it only closes the detail; on the stock
    // tab it closes the detail and opens the quantity panel.
    void aggiungiColDettaglioAperto() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        // The first click is spent on closing the detail; a second one would be needed to open the
        // panel for the frame.
        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        QVERIFY(!p.mostrato("picDettaglio"));
        QVERIFY(!s.pannelloQuantita()->aperto());
        QVERIFY(p.mostrato("griDatiOcchiali"));
        // The command for tab 2 also loads the stock rows, so SF1 can be looked for straight away.
        s.imgMenu_Click(1);
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF1"));
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        QVERIFY(p.mostrato("picDettaglio"));
        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        QVERIFY(!p.mostrato("picDettaglio"));
        QVERIFY(s.pannelloQuantita()->aperto());
        QCOMPARE(p.testo("lbModello1"), QString("STOCK_FIRMATO AURORA TONDO 52 NERO 52"));
    }

    // ---- the stock search driven by its combos ---------------------------------------------------------

    // A filter chosen from its combo with the keyboard, as the optician does: every change searches.
    void leComboDelloStock_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QStringList>("codici");
        QTest::newRow("line") << "cbOrd_1"
                              << "BOREALE" << QStringList{"SF4"};
        QTest::newRow("colour") << "cbOrd_3"
                                << "BLU" << QStringList{"SF3"};
        QTest::newRow("size") << "cbOrd_4"
                              << "50" << QStringList{"SF3"};
        QTest::newRow("lens type") << "cbOrd_5"
                                   << "SOLE" << QStringList{"SF2"};
        QTest::newRow("wearer") << "cbOrd_6"
                                << "UNISEX" << QStringList{"SF3"};
        QTest::newRow("material") << "cbOrd_13"
                                  << "METALLO" << QStringList{"SF2"};
    }
    void leComboDelloStock() {
        QFETCH(QString, combo);
        QFETCH(QString, valore);
        QFETCH(QStringList, codici);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(1);
        auto* c = p.c<CasellaCombinata>(combo);
        QCOMPARE(c->testo(), QString("TUTTO"));
        // The keys below are sent to the widget that has the focus, so the combo must receive it
        // first. A search that took the focus away from the combo would also break the walk and be
        // noticed here.
        c->setFocus();
        // "TUTTO" is the last entry, so the wanted value lies upwards. For the size the steps are
        // "52" and then "50", each with its own search. The number of entries limits the walk, so
        // a value that is not in the list fails the next comparison and does not hang the test.
        for (int passi = 0; c->testo() != valore && passi < c->numeroVoci(); ++passi)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(c->testo(), valore);
        QCOMPARE(p.codiciStock(), codici);
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: %1").arg(codici.size()));
        QVERIFY(p.mostrato("griDati"));
        QVERIFY(p.mostrato("imgCerca"));
        // The purchase price stays hidden after every change.
        QVERIFY(p.stock().columns(15).hidden());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // Back to "TUTTO": no filter.
        while (c->testo() != "TUTTO")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(p.codiciStock(), QStringList({"SF1", "SF2", "SF3", "SF4"}));
        Q_UNUSED(s);
    }

    // A change of a stock combo closes an open quantity panel before it searches.
    void unaComboChiudeIlPannello() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(1);
        // The opening search has left a current article, so the panel can open without choosing
        // one.
        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        QVERIFY(s.pannelloQuantita()->aperto());
        auto* c = p.c<CasellaCombinata>("cbOrd_4");
        c->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // One step up from "TUTTO" is the largest size. SF1 and SF4 are the articles that have it.
        QCOMPARE(c->testo(), QString("52"));
        QVERIFY(!s.pannelloQuantita()->aperto());
        QCOMPARE(p.codiciStock(), QStringList({"SF1", "SF4"}));
        QVERIFY(p.mostrato("griDati"));
        QCOMPARE(p.righeCarrello(), 0);
    }

    // While the quantity panel is open a frames search changes nothing.
    void nessunaRicercaColPannelloAperto() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        QVERIFY(s.pannelloQuantita()->aperto());
        // The new line is set in the combo but must have no effect: what is checked below is still
        // the result of the AURORA search.
        p.c<CasellaCombinata>("cbDati_2")->impostaTesto("BOREALE");
        // Called directly, because the search button is hidden while the panel is open. The guard
        // has to be in the search itself and not only in the button's visibility.
        s.imgCerca_Click();
        QVERIFY(s.pannelloQuantita()->aperto());
        QCOMPARE(p.codiciOcchiali(), QStringList({"8003", "8002", "8001"}));
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: 3"));
        QCOMPARE(p.testo("lbRicerca_0"), Risultato);
    }

    // "Altro" with its own text, then "Aste": the free text is no longer part of the description,
    // though it stays in its hidden field.
    void altroPoiAste() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA", "TONDO 52");
        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        auto* tipo = p.c<CasellaCombinata>("cbTipo");
        tipo->setFocus();
        while (tipo->testo() != "Altro")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(p.mostrato("txAltro"));
        // The focus moves to the free text as soon as "Altro" is chosen, so the word typed next
        // goes there without a click.
        QCOMPARE(QApplication::focusWidget(), p.c("txAltro"));
        QTest::keyClicks(QApplication::focusWidget(), "vite");
        // The focus is still in the text field. Without giving it back to the combo the Up keys
        // would be lost there and the loop below would not end.
        tipo->setFocus();
        while (tipo->testo() != "Aste")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(!p.mostrato("txAltro"));
        QCOMPARE(p.c<QLineEdit>("txAltro")->text(), QString("vite"));
        Premi(&s, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // The separator right after "Aste" is the point of the match: with the old free text still
        // attached it would read "Aste vite". The quantity was not touched and is the starting 1.
        QVERIFY(p.ultimaRiga().contains(" TIPO: Aste | Quantita=1 | "));
    }

    // ---- failures ---------------------------------------------------------------------------------------

    // A frames search whose statement fails: its report, the grid hidden with the waiting caption, the
    // count of the search before.
    void unaRicercaCheFallisce() {
        MontatureFirmateProva p;
        p.apri(0);
        p.cercaOcchiali("AURORA");
        // Renaming the table makes the statement fail on the server while the connection itself
        // stays good. It needs the administrator's rights, and an empty answer means that it
        // worked.
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE T_Magazzini TO T_Magazzini_via"),
                 QString());
        p.cercaOcchiali("BOREALE");
        // The name is restored straight after the search, before the outcome is looked at, so that
        // a failed check below does not leave the later tests without the table.
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE T_Magazzini_via TO T_Magazzini"),
                 QString());
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(p.ambiente.dialoghi.ultimo().startsWith("Errore: "));
        // The report ends with the name of the procedure that failed. Here it is the frames
        // search; the stock search and the loading of the lists sign with their own names.
        QVERIFY2(p.ambiente.dialoghi.ultimo().endsWith(" in: sbCerca"),
                 qPrintable(p.ambiente.dialoghi.ultimo()));
        QVERIFY(!p.mostrato("griDatiOcchiali"));
        // Written out and not taken from Risultato, whose spacing differs. This is the caption put
        // up when a search starts, so seeing it proves that the search did not get as far as its
        // result.
        QCOMPARE(p.testo("lbRicerca_0"), QString("R i c e r c a    i n    c o r s o ..."));
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: 3"));
    }

    // A stock search whose query fails: its report; the captions and the actions as they were.
    void unaRicercaDelloStockCheFallisce() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(1);
        // The helper receives the click as a function so that the search runs while the articles
        // table is out of the way; an empty answer means that taking it away and putting it back
        // both worked.
        QCOMPARE(SenzaTabellaArticoli([&] { s.imgCerca_Click(); }), QString());
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(p.ambiente.dialoghi.ultimo().startsWith("Errore: "));
        QVERIFY2(p.ambiente.dialoghi.ultimo().endsWith(" in: sbCercaStock"),
                 qPrintable(p.ambiente.dialoghi.ultimo()));
        // The 4 comes from the search made at opening. Unlike the frames search, a failed stock
        // search leaves the actions on screen.
        QCOMPARE(p.testo("lbArticoliTrovati"), QString("Occhiali trovati: 4"));
        QVERIFY(p.mostrato("imgAggiungiCarrello"));
        QVERIFY(p.mostrato("lbMenuArticoli"));
    }

    // A supplier list that cannot be read at loading: its report; the loading goes on with the lines.
    void unElencoCheFallisceAlCaricamento() {
        // This has to come before apri, because the lists are read during loading. The table is
        // back before the checks begin.
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE lc_disp_fornitori TO lc_disp_via"),
                 QString());
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE lc_disp_via TO lc_disp_fornitori"),
                 QString());
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(p.ambiente.dialoghi.ultimo().startsWith("Errore: "));
        QVERIFY2(p.ambiente.dialoghi.ultimo().endsWith(" in: sbCarica_Combo_Personalizzata"),
                 qPrintable(p.ambiente.dialoghi.ultimo()));
        // One list that fails must not take the others with it: the lines and the stock sizes are
        // complete, and the screen still ends up on tab 1 in confidential mode.
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbDati_2")),
                 QStringList({"AURORA", "AURORA SPORT", "BOREALE", "D'ORO"}));
        // "TUTTO" comes last, after the values in order. The keyboard tests count on this when
        // they walk upwards from it.
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_4")), QStringList({"49", "50", "52", "TUTTO"}));
        QVERIFY(sessione().ModalitaConfidenziale);
        QCOMPARE(s.schedaAttiva(), 1);
    }

    // ---- photos ------------------------------------------------------------------------------------------

    void leFoto() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        auto* foto = p.c<QLabel>("imgFotoOcchiali");
        // 8001: its own photo, not its second view.
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8001"));
        QCOMPARE(ColoreFoto(foto), QString("red"));
        QVERIFY(!p.mostrato("lbNonDisp2"));
        // 8002: a photo row under another name only: never the photo written for 8001.
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8002"));
        // The label still shows red from the row before when this move begins, so a photo that is
        // not replaced would be caught here too.
        QVERIFY(ColoreFoto(foto) != "red");
        QVERIFY(p.mostrato("lbNonDisp2"));
        // 8003: no photo row.
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8003"));
        QCOMPARE(ColoreFoto(foto), QString("none"));
        QVERIFY(p.mostrato("lbNonDisp2"));
        // The enlarged window takes the photo and the model.
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8001"));
        // The enlarged window takes the current row, so the cursor was brought back to 8001 first;
        // on 8003 there would be no photo to enlarge.
        s.imgFotoOcchiali_Click();
        QVERIFY(p.mostrato("picFotoLarga"));
        QCOMPARE(p.testo("lbModello"), QString("TONDO 52"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
        // The stock tab: SF1 its photo, SF2 an empty name (the photo hidden), SF3 a Null name.
        s.imgMenu_Click(1);
        auto* fotoStock = p.c<QLabel>("imgFoto");
        // SF2 is visited before SF1 so that the label is hidden first: SF1 then has to bring it
        // back as well as fill it.
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF2"));
        QVERIFY(!p.mostrato("imgFoto"));
        QVERIFY(p.mostrato("lbNonDisp"));
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF1"));
        QCOMPARE(ColoreFoto(fotoStock), QString("blue"));
        QVERIFY(p.mostrato("imgFoto"));
        QVERIFY(!p.mostrato("lbNonDisp"));
        QVERIFY(MontatureFirmateProva::vaiA(p.stock(), "CODICE", "SF3"));
        QCOMPARE(ColoreFoto(fotoStock), QString("none"));
        QVERIFY(p.mostrato("lbNonDisp"));
        // SF3 has no photo, yet the enlarged window must still take its model and not keep the
        // "TONDO 52" of the frame enlarged earlier.
        s.imgFoto_Click();
        QCOMPARE(p.testo("lbModello"), QString("CLUB_50"));
    }

    // Photos of a camera's size are shown on both tabs, kept at the size shown, after a row change by the
    // keyboard, and in the enlarged window.
    void unaFotoDiFotocamera_data() {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QSize>("misura");
        QTest::newRow("frame, 7000 x 5000") << 0 << QSize(7000, 5000);
        QTest::newRow("frame, 7360 x 4912") << 0 << QSize(7360, 4912);
        QTest::newRow("stock article, 7360 x 4912") << 1 << QSize(7360, 4912);
    }
    void unaFotoDiFotocamera() {
        QFETCH(int, scheda);
        QFETCH(QSize, misura);
        const bool occhiale = scheda == 0;
        const QString codice = occhiale ? "8001" : "SF1";
        const QString campo = occhiale ? "Codice a Barre" : "CODICE";
        const QString colore = occhiale ? "red" : "blue";
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(scheda);
        GrigliaDati& griglia = occhiale ? p.occhiali() : p.stock();
        auto* imgFoto = p.c<QLabel>(occhiale ? "imgFotoOcchiali" : "imgFoto");
        QWidget* avviso = p.c(occhiale ? "lbNonDisp2" : "lbNonDisp");
        {
            // The large photo exists as long as this object does. The block therefore waits for
            // the photo to arrive before it ends, and the checks after it work on what the screen
            // has kept.
            const FotoDiFotocamera grande(codice, occhiale ? "8001.jpg" : "sf1.jpg",
                                          occhiale ? Qt::red : Qt::blue, misura);
            // Searched with the large photo already in place, so that the rows are not shown with
            // the small one first.
            if (occhiale) p.cercaOcchiali("AURORA");
            // The position is looked up because the grid's order is not the order of the codes:
            // 8001 is at index 2. A code that is missing gives -1, which the next check stops.
            const int record = int(MontatureFirmateProva::colonna(griglia, campo).indexOf(codice));
            QVERIFY(record >= 0);
            RecordConIlTasto(griglia, record);
            QVERIFY(FotoArrivata(imgFoto, avviso));
        }
        QCOMPARE(MontatureFirmateProva::colonna(griglia, campo).value(griglia.recordCorrente()), codice);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // The helper answers with a description of what is wrong and with an empty text when
        // nothing is, so the text serves both as the condition and as the failure message.
        const QString difetto = DifettoFotoGrande(imgFoto, avviso, misura, colore);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        if (occhiale)
            s.imgFotoOcchiali_Click();
        else
            s.imgFoto_Click();
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), colore);
    }

    // ---- export ------------------------------------------------------------------------------------------

    void lEsportazione() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        // The file name is built from this date, so a fixed day makes it predictable. Day, month
        // and year are joined without leading zeros: 5 March 2019 gives 532019.
        s.dataOdierna = [] { return QDate(2019, 3, 5); };
        p.cercaOcchiali("AURORA");
        QTest::mouseClick(p.c("imgExport"), Qt::LeftButton);
        const QString file = PercorsoProgramma("Export_532019.xls");
        QCOMPARE(p.ambiente.shell.aperti, QStringList({file}));
        CartellaLetta x = LeggiXls(file);
        QCOMPARE(x.errore, QString());
        // The visible columns only: the warehouses, barcode and (confidential) purchase price left out.
        QCOMPARE(x.riga(0), QVariantList({"Categoria", "Fornitore", "Linea", "Modello", "nr_col", "colore",
                                          "Cal", "Pon", "Ast", "Pubblico"}));
        // One heading row and three frames. Row 3 is then the third frame of the grid, 8001, with
        // its model in column 3 and its public price of 120 in column 9, stored as a number.
        QCOMPARE(x.righe.size(), 4);
        QCOMPARE(x.valore(3, 3).toString(), QString("TONDO 52"));
        QCOMPARE(x.valore(3, 9).toDouble(), 120.0);
        // The stock tab on 11 January 2019, though tab 1 holds frames: the stock grid's columns.
        s.dataOdierna = [] { return QDate(2019, 1, 11); };
        s.imgMenu_Click(1);
        s.sbEsporta_Excel();
        const QString stock = PercorsoProgramma("Export_1112019.xls");
        QCOMPARE(p.ambiente.shell.aperti.last(), stock);
        x = LeggiXls(stock);
        QCOMPARE(x.errore, QString());
        // One heading row and the four stock articles.
        QCOMPARE(x.righe.size(), 5);
        // SF2's Null prices are empty cells.
        // The heading row holds the field names.
        QCOMPARE(x.riga(0), QVariantList({"MODELLO", "LINEA", "CALIBRO", "COLORE", "TIPOLENTE", "PORTATORE",
                                          "LISTINO", "PUBB", "Esaurito"}));
        // The column is found by its name, so the check does not depend on the layout. Row 2 is
        // SF2, and its missing price must give a cell without a value, since a 0 would read as a
        // real price.
        const int pubb = x.riga(0).indexOf(QVariant("PUBB"));
        QVERIFY(pubb >= 0);
        QVERIFY(!x.valore(2, pubb).isValid());
    }

    // No program for .xls on the station: the workbook is written all the same, and the optician is told
    // that it did not open and its full path.
    void unEsportazioneCheNonSiApreDiceDoveESalvata_data() {
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QStringList>("scatole"); // %1: the workbook's path
        QTest::newRow("opened") << true << QStringList{};
        QTest::newRow("no program for .xls")
            << false
            << QStringList{"Praxilo | esclamazione | ok | Attenzione, non è stato possibile aprire il file "
                           "esportato.\nIl file è stato salvato in:\n%1"};
    }
    void unEsportazioneCheNonSiApreDiceDoveESalvata() {
        QFETCH(bool, aperto);
        QFETCH(QStringList, scatole);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        s.dataOdierna = [] { return QDate(2019, 3, 5); };
        p.cercaOcchiali("AURORA");
        // Clears whatever the opening and the search may have shown, so that the boxes compared
        // below come from the export alone.
        p.ambiente.dialoghi.azzera();
        // Sets what the fake shell answers when it is asked to open the file.
        p.ambiente.shell.esito = aperto;
        QTest::mouseClick(p.c("imgExport"), Qt::LeftButton);
        const QString file = QDir(p.ambiente.cartella()).filePath("Export_532019.xls");
        QCOMPARE(p.ambiente.shell.aperti, QStringList({file}));
        // The path depends on the folder of this run, so it is filled in here. In the "opened"
        // case the list is empty and the loop does nothing.
        for (QString& t : scatole)
            t = t.arg(file);
        QCOMPARE(ScatoleMostrate(p.ambiente.dialoghi), scatole);
        // Read in both cases: failing to open the workbook must not affect what has been written
        // to disk.
        const CartellaLetta x = LeggiXls(file);
        QCOMPARE(x.errore, QString());
        QCOMPARE(x.righe.size(), 4);
        QCOMPARE(x.valore(3, 3).toString(), QString("TONDO 52"));
    }

    void unEsportazioneFallitaNonLasciaFile() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        s.dataOdierna = [] { return QDate(2019, 3, 5); };
        p.cercaOcchiali("AURORA");
        const QString file = PercorsoProgramma("Export_532019.xls");
        // A folder in the file's place: the workbook cannot be written.
        QVERIFY(QDir().mkpath(file));
        s.sbEsporta_Excel();
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(p.ambiente.dialoghi.ultimo().startsWith("Attenzione, esportazione non riuscita."));
        // A workbook that was not written must not be handed to the shell.
        QVERIFY(p.ambiente.shell.aperti.isEmpty());
        QVERIFY(QFileInfo(file).isDir());
        // The filter takes files only, so the folder made above is not counted. Anything found
        // would be a partial or temporary workbook left behind by the failed export.
        const QStringList resti = QDir(QFileInfo(file).path()).entryList({"Export_*"}, QDir::Files);
        QCOMPARE(resti, QStringList());
    }
};

// Supplies the main function with a QApplication, which the widgets need. The include after it is
// required because the class with Q_OBJECT is declared in a .cpp file, and its generated code has
// to be compiled together with it.
QTEST_MAIN(TestFmMontatureFirmate)
#include "tst_fmMontatureFirmate.moc"
