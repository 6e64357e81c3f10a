// The order history against the tests' server, driven as the optician drives it: whose orders and in
// which order, the list's and the detail's layouts, the detail of an order (one with lines, one without,
// the only order of an optician), the confidential columns at opening and on F11, Esc closing the panel
// first, the panel's labels, the position over the home page, and a list query that fails.
#include "AmbienteProva.h"
#include "Controlli.h"
#include "ElencoProva.h"
#include "PaginaInizialeFinta.h"
#include "PannelloDettaglioOrdine.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmStorico.h"

#include <QLabel>
#include <QtTest>

using namespace ElencoProva;

// Checks the order history screen by opening it on a real window for one customer code and reading
// back what its two grids show. The server tables are filled once and then shared, while the
// environment, the recorded home page and the session's connection are made anew before each test
// and dropped after it. A test sets the customer through apri, which builds and shows the screen.
// It then works on the order grid, or on the line grid inside the detail panel, through the small
// accessors, which are valid only after apri has run.
class TestFmStorico : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    // Declared last, so that it would also be destroyed first: the screen reports its closing to
    // the home page above it.
    std::unique_ptr<fmStorico> schermo;

    // Puts the customer code in the session before the screen is built, because the list is
    // selected by it while the screen opens. It returns void because QVERIFY leaves the function
    // with a plain return.
    void apri(const QString& cliente) {
        sessione().CodiceCliente = cliente;
        schermo = std::make_unique<fmStorico>();
        schermo->apri();
        QVERIFY(QTest::qWaitForWindowExposed(schermo.get()));
    }
    GrigliaDati& lista() { return *schermo->griOrdini; }
    GrigliaDati& righe() { return *schermo->picDettaglio->griOrdiniCorpo; }
    // Reads one label of the panel's numbered set: 0 is the title's shadow, 1 the title itself, 2
    // the closing X.
    QString titolo(int i) {
        return Controllo<QLabel>(schermo.get(), QString("lbDettaglio_%1").arg(i))->text();
    }
    bool pannello() { return schermo->picDettaglio->isVisible(); }

private slots:
    void initTestCase() {
        // ricrea answers with the error text, so an empty string means the data is in. The orders
        // of RSS001 go in as 101, 105, 103, an order the list must not show, and 104 belongs to
        // another customer so that a missing filter would be seen. Order 103 has no lines, and
        // D'AMICO has a single order.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_ordine_testa (id, codice_cliente, stato, pezzi, totale, imposta, totale_ivato, note, data_ordine) VALUES
              (101, 'RSS001', 'EVASO', 12, 1234.5, 271.59, 1506.09, 'spedito', '2024-03-01 10:00:00'),
              (105, 'RSS001', 'DA EVADERE', 2, 10, 2.2, 12.2, NULL, '2024-04-01 10:00:00'),
              (103, 'RSS001', 'ANNULLATO', 0, 0, 0, 0, 'nessuna riga', '2024-03-15 10:00:00'),
              (104, 'BNC002', 'EVASO', 1, 5, 1.1, 6.1, NULL, '2024-03-20 10:00:00'),
              (110, 'D''AMICO', 'IN LAVORAZIONE', 3, 30, 6.6, 36.6, NULL, '2024-05-01 10:00:00');
            INSERT INTO lc_ordine_corpo (id, id_ordine, Genere, descrizione, Quantita, unitario, Totale, stato,
                                         note_cliente, note_per_il_cliente) VALUES
              (1, 101, 'Montatura', 'RB 3025', 1, 45.5, 45.5, 'EVASO', 'con cura', NULL),
              (2, 101, 'Contattologia', 'AQUAVISTA 30', 6, 16.065, 96.39, 'EVASO', NULL, 'asse 170 al posto di 180'),
              (3, 101, 'Contattologia', 'VISIOFLEX 6', 4, 18.9, 75.6, 'EVASO', NULL, NULL),
              (4, 105, 'Marchio', 'SOLUZIONE 100', 2, 5, 10, 'DA EVADERE', NULL, NULL),
              (5, 110, 'Marchio', 'GOCCE', 3, 10, 30, 'IN LAVORAZIONE', NULL, NULL);
        )"),
                 QString());
    }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        // An unusual position, so that a screen placed exactly over the home page can be told from
        // one left at a default place.
        home->pos = QPoint(40, 30);
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
    }
    void cleanup() {
        // The reverse of the order in init: the screen goes while the home page and the
        // environment it uses still exist.
        schermo.reset();
        home.reset();
        amb.reset();
    }

    void theListShowsTheOpticiansOrdersNewestFirstInItsLayout() {
        apri("RSS001");
        QCOMPARE(schermo->objectName(), QString("fmStorico"));
        QCOMPARE(schermo->lbMenu->text(),
                 QString("ELENCO ORDINI REGISTRATI (doppio click per il dettaglio)"));
        QCOMPARE(lista().toolTip(), QString("Doppio click per visualizzare il dettaglio dell'Ordine"));
        QCOMPARE(schermo->pos(), QPoint(40, 30));
        QVERIFY(!pannello());
        // The heading counts as a row: one heading plus the three orders of RSS001, without 104 of
        // the other customer.
        QCOMPARE(lista().rowCount(), 4);
        QCOMPARE(mostrati(lista(), "id"), (QStringList{"105", "103", "101"}));
        // The heading column comes first: cell column 1 is the order number.
        QCOMPARE(lista().cellAt(1, 1).toLongLong(), 105);
        // Each entry reads field, heading, width and, where it applies, hidden; the sequence of
        // the columns is checked too.
        QCOMPARE(colonne(lista()),
                 (QStringList{"id numero 1200", "cliente cliente 1200 hidden", "data data 1992",
                              "stato stato 1992", "pezzi pezzi 792", "netto netto 1008", "iva iva 852",
                              "totale totale 1200", "note note 1200"}));
        // Amounts are shown the Italian way, so 1234.5 becomes € 1.234,50, and a zero order shows
        // € 0,00 instead of a blank.
        QCOMPARE(mostrati(lista(), "netto"), (QStringList{"€ 10,00", "€ 0,00", "€ 1.234,50"}));
        QCOMPARE(mostrati(lista(), "totale"), (QStringList{"€ 12,20", "€ 0,00", "€ 1.506,09"}));
        // The note of 105 is NULL in the table and has to appear as an empty cell.
        QCOMPARE(mostrati(lista(), "note"), (QStringList{"", "nessuna riga", "spedito"}));
        QCOMPARE(formato(lista(), "id"), QString("5/5"));
        QCOMPARE(formato(lista(), "data"), QString("5/5"));
        QCOMPARE(formato(lista(), "stato"), QString("5/5 bold"));
        QCOMPARE(formato(lista(), "pezzi"), QString("5/5"));
        QCOMPARE(formato(lista(), "netto"), QString("6/6 currency"));
        QCOMPARE(formato(lista(), "iva"), QString("6/6 currency"));
        QCOMPARE(formato(lista(), "totale"), QString("6/6 currency"));
        QCOMPARE(formato(lista(), "note"), QString("0/0"));
        QCOMPARE(lista().aspetto().sfondoIntestazione, uint32_t(0xC00000));
        QCOMPARE(lista().aspetto().rigaSeconda, uint32_t(0xFFC0C0));
        // The background is optional; one that was never set reads as 0 here and fails the
        // comparison.
        QCOMPARE(lista().aspetto().sfondo.value_or(0), uint32_t(0xE0E0E0));
    }

    void aCustomerCodeWithAnApostropheSelectsItsOrders() {
        // The code is passed as it is spoken, with a bare apostrophe. Put unescaped into a quoted
        // SQL string it would end the string early, and the list would not hold order 110.
        apri("D'AMICO");
        QCOMPARE(mostrati(lista(), "id"), QStringList{"110"});
    }

    void theDetailShowsTheOrdersLinesByFamily() {
        apri("RSS001");
        // Rows are counted from 0 below the heading, newest first, so 2 is order 101.
        doppioClic(lista(), 2);
        QVERIFY(pannello());
        QCOMPARE(titolo(0), QString("Dettaglio ordine numero 101"));
        QCOMPARE(titolo(1), QString("Dettaglio ordine numero 101"));
        // The lines were stored with ids 1, 2, 3, the frame first. Sorting by family puts the two
        // Contattologia lines ahead of the Montatura one, and the amounts and notes checked below
        // follow that same order.
        QCOMPARE(mostrati(righe(), "descrizione"), (QStringList{"AQUAVISTA 30", "VISIOFLEX 6", "RB 3025"}));
        // The unit price is hidden by the layout itself, whatever the confidential mode is.
        QCOMPARE(colonne(righe()),
                 (QStringList{"id numero 1200 hidden", "id_ordine id_ordine 1200 hidden",
                              "genere genere 2004", "descrizione descrizione 6000", "quantita qta 600",
                              "unitario unitario 1008 hidden", "total totale 1008", "stato stato 1200",
                              "NOTA nota interna 2496", "Field9 nota per il cliente 3000"}));
        QCOMPARE(mostrati(righe(), "total"), (QStringList{"€ 96,39", "€ 75,60", "€ 45,50"}));
        QCOMPARE(mostrati(righe(), "Field9"), (QStringList{"asse 170 al posto di 180", "", ""}));
        QCOMPARE(mostrati(righe(), "NOTA"), (QStringList{"", "", "con cura"}));
        QCOMPARE(formato(righe(), "quantita"), QString("5/5"));
        QCOMPARE(formato(righe(), "unitario"), QString("6/6 currency"));
        QCOMPARE(formato(righe(), "total"), QString("6/6 currency"));
        QCOMPARE(formato(righe(), "stato"), QString("5/5 bold 40c0"));
        QCOMPARE(righe().aspetto().sfondoIntestazione, uint32_t(0x0040C0));
        QCOMPARE(righe().aspetto().linee, uint32_t(0x80C0FF));
        QCOMPARE(righe().aspetto().sfondo.value_or(0), uint32_t(0x9AC7F3));

        // A double click on another order while the panel is open refills it.
        doppioClic(lista(), 0);
        QCOMPARE(titolo(1), QString("Dettaglio ordine numero 105"));
        // A single description also proves that the three lines of order 101 were cleared before
        // the refill.
        QCOMPARE(mostrati(righe(), "descrizione"), QStringList{"SOLUZIONE 100"});
    }

    void anOrderWithoutLinesOpensAnEmptyPanel() {
        apri("RSS001");
        doppioClic(lista(), 1);
        QVERIFY(pannello());
        QCOMPARE(titolo(1), QString("Dettaglio ordine numero 103"));
        // Just the heading row: an order without lines is a normal case, so the panel still opens
        // with its title.
        QCOMPARE(righe().rowCount(), 1);
    }

    void anOpticianWithExactlyOneOrderOpensIt() {
        apri("D'AMICO");
        // Heading plus one order, the smallest list on which a double click has something to open.
        QCOMPARE(lista().rowCount(), 2);
        doppioClic(lista(), 0);
        QVERIFY(pannello());
        QCOMPARE(titolo(1), QString("Dettaglio ordine numero 110"));
        QCOMPARE(mostrati(righe(), "descrizione"), QStringList{"GOCCE"});
    }

    void anOpticianWithoutOrdersSeesAnEmptyListAndADoubleClickDoesNothing() {
        apri("NESSUNO");
        QCOMPARE(lista().rowCount(), 1);
        QTest::mouseDClick(lista().viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        // The handler is called directly as well, since the mouse event may not reach it when
        // there is no order row under the pointer. Without a current order it must neither open
        // the panel nor raise a message.
        schermo->griOrdini_DblClick();
        QVERIFY(!pannello());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void confidentialModeHidesTheNetAndTheLineTotalTogether() {
        apri("RSS001");
        QVERIFY(!lista().columns("netto").hidden());
        doppioClic(lista(), 2);
        // F11 is pressed with the panel open, so that one key press has to reach both grids.
        tasto(schermo.get(), Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        QVERIFY(lista().columns("netto").hidden());
        QVERIFY(righe().columns("total").hidden());
        // The VAT, the total with VAT and the unit price are not touched.
        QVERIFY(!lista().columns("iva").hidden());
        QVERIFY(!lista().columns("totale").hidden());
        // Already hidden by the layout before F11, and it stays so.
        QVERIFY(righe().columns("unitario").hidden());
        QVERIFY(pannello());
        tasto(schermo.get(), Qt::Key_F11);
        QVERIFY(!sessione().ModalitaConfidenziale);
        QVERIFY(!lista().columns("netto").hidden());
        QVERIFY(!righe().columns("total").hidden());
    }

    void confidentialModeAlreadyOnHidesTheNetFromTheStart() {
        // Set before apri: the screen has to take the mode from the session while opening, with no
        // key pressed.
        sessione().ModalitaConfidenziale = true;
        apri("RSS001");
        QVERIFY(lista().columns("netto").hidden());
        // Opening reads the mode and must not toggle it.
        QVERIFY(sessione().ModalitaConfidenziale);
    }

    void escClosesThePanelFirstThenTheScreen() {
        apri("RSS001");
        doppioClic(lista(), 0);
        QVERIFY(pannello());
        tasto(schermo.get(), Qt::Key_Escape);
        QVERIFY(!pannello());
        QVERIFY(!schermo->chiuso());
        // The first Esc stops at the panel, so the home page has not been told anything yet.
        QVERIFY(home->chiamate.isEmpty());
        tasto(schermo.get(), Qt::Key_Escape);
        QVERIFY(schermo->chiuso());
        // Closing calls the home page twice, and the sequence counts.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }

    // Qt Test pairs this with the slot of the same name and runs that slot once for each row, with
    // init and cleanup around each run.
    void eachLabelOfThePanelClosesIt_data() {
        QTest::addColumn<int>("etichetta");
        QTest::newRow("shadow") << 0;
        QTest::newRow("title") << 1;
        QTest::newRow("X") << 2;
    }
    void eachLabelOfThePanelClosesIt() {
        QFETCH(int, etichetta);
        apri("RSS001");
        doppioClic(lista(), 0);
        QLabel* l = Controllo<QLabel>(schermo.get(), QString("lbDettaglio_%1").arg(etichetta));
        // Of the three labels just the X is checked for a tooltip.
        if (etichetta == 2) QCOMPARE(l->toolTip(), QString("chiudi dettaglio ordine"));
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!pannello());
        QVERIFY(!schermo->chiuso());
    }

    void theBackPictureReturnsToTheHomePage() {
        apri("RSS001");
        QWidget* indietro = Controllo(schermo.get(), "imgBack");
        QCOMPARE(indietro->toolTip(), QString("Torna alla Home Page"));
        QTest::mouseClick(indietro, Qt::LeftButton, {}, indietro->rect().center());
        QVERIFY(schermo->chiuso());
        // The same two calls as closing with Esc, so both ways out leave the home page in the same
        // state.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void aFailingListQueryLeavesTheScreenOpenWithAnEmptyList() {
        // The screen is opened inside the callback so that its query meets the missing table. The
        // compared text is the helper's own error about removing the table, not the failure of the
        // query.
        QCOMPARE(ServerProva::senzaTabella("lc_ordine_testa", [&] { apri("RSS001"); }), QString());
        // The failure is reported once, under the name of the opening step.
        QVERIFY(UnRapporto(amb->dialoghi, "FormLoad"));
        QVERIFY(!schermo->chiuso());
        QCOMPARE(lista().rowCount(), 1);
    }
};

// The class is declared in a source file, so its meta-object code has to be included after it,
// below this line.
QTEST_MAIN(TestFmStorico)
#include "tst_fmStorico.moc"
