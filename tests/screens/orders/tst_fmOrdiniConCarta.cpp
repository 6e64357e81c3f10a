// The card-payment screen against the tests' server, with the recording payment component (and with
// the real one against a gateway of the test's own): the list's filter and layout, the empty view, the
// detail and notes panels, F11 and Esc, every refusal of the pay command and of the payment start with
// its case, the seventeen values the component gets, an accepted and a refused initialisation with the
// payment panel's text, the status label emptied at each start, what the gateway gives back checked
// before it is opened, its texts bounded and without the terminal password whatever stands inside it,
// a text without a blank wrapped within the panel and the real message box, the real component's
// refusals after one initialisation each, a missing component, a payment page the shell does not open,
// the list read again when the screen is activated, and a list or a detail that the server refuses.
#include "AmbienteProva.h"
#include "AspettoProva.h"
#include "Controlli.h"
#include "DialoghiQt.h"
#include "ElencoProva.h"
#include "PagamentoCartaFinto.h"
#include "PagamentoCartaHttps.h"
#include "PagamentoOrdine.h"
#include "PagamentoProva.h"
#include "PaginaInizialeFinta.h"
#include "PannelloDettaglioOrdine.h"
#include "PannelloFlottante.h"
#include "ServerGatewayProva.h"
#include "ServerProva.h"
#include "Servizi.h"
#include "Sessione.h"
#include "TestoACapo.h"
#include "TestoGateway.h"
#include "fmOrdiniConCarta.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ElencoProva;
using V = PagamentoCarta::Valore;
using Risposta = Dialoghi::Risposta;

namespace {

// Each row stands for one case. Order 1234 has a total that needs a thousands separator and two
// lines; 10 is the one with notes; 20, 21 and 22 differ in their authorisation (NULL, 's', 'N');
// 30, 31, 40 and 50 each fall outside the list of C01 for one reason or another. The script
// empties both tables first and init() runs it before each test, so a test may update or delete
// rows freely.
const char* const Ordini = R"(
    DELETE FROM lc_ordine_corpo; DELETE FROM lc_ordine_testa;
    INSERT INTO lc_ordine_testa (id, codice_cliente, stato, pezzi, totale, pagamento, pagato, autorizza_pagamento,
                                 note, note_variazione, data_ordine) VALUES
      (1234, 'C01', 'DA EVADERE', 32, 1234.5, 'CARTA DI CREDITO', 'n', 'S', NULL, NULL, '2024-05-02 09:00:00'),
      (10, 'C01', 'DA EVADERE', 1, 10, 'CARTA DI CREDITO', 'n', 'S', 'urgente',
       'Sostituito LC-VF3 con LC-VF6 allo stesso prezzo', '2024-04-02 09:00:00'),
      (20, 'C01', 'DA EVADERE', 1, 20, 'CARTA DI CREDITO', 'n', NULL, NULL, NULL, '2024-04-03 09:00:00'),
      (21, 'C01', 'DA EVADERE', 1, 21, 'CARTA DI CREDITO', 'n', 's', NULL, NULL, '2024-04-04 09:00:00'),
      (22, 'C01', 'DA EVADERE', 1, 22, 'CARTA DI CREDITO', 'n', 'N', NULL, NULL, '2024-04-05 09:00:00'),
      (30, 'C01', 'EVASO', 1, 30, 'CARTA DI CREDITO', 'S', 'S', NULL, NULL, '2024-04-06 09:00:00'),
      (31, 'C01', 'DA EVADERE', 1, 31, 'CONTRASSEGNO', 'n', 'S', NULL, NULL, '2024-04-07 09:00:00'),
      (40, 'ALTRO', 'DA EVADERE', 1, 40, 'CARTA DI CREDITO', 'n', 'S', NULL, NULL, '2024-04-08 09:00:00'),
      (50, 'UNO', 'DA EVADERE', 2, 50, 'CARTA DI CREDITO', 'n', 'S', NULL, NULL, '2024-04-09 09:00:00');
    INSERT INTO lc_ordine_corpo (id, id_ordine, Genere, descrizione, Quantita, unitario, Totale, stato) VALUES
      (1, 1234, 'Contattologia', 'OPTIMA TORICA', 30, 39.5, 1185, 'DA EVADERE'),
      (2, 1234, 'Contattologia', 'VISIOFLEX 6', 2, 21, 42, 'DA EVADERE'),
      (3, 50, 'Marchio', 'GOCCE', 2, 25, 50, 'DA EVADERE');
)";

// The list's records, newest first: 1234, 22, 21, 20, 10.
int record(qint64 id) {
    // Gives the position counted from zero, so record(1234) is 0 and record(10) is 4; an id
    // outside the list gives -1. The positions hold for optician C01 as long as no order has left
    // the list: once 22 is paid and the list read again, 10 stands at 3.
    return QList<qint64>{1234, 22, 21, 20, 10}.indexOf(id);
}

// sendEvent delivers at once, so the screen's handler has finished when this returns and the test
// can compare straight away. The event goes to the widget without any real change of the active
// window, which keeps the tests independent of the desktop's focus.
void attiva(QWidget* w, QEvent::Type tipo = QEvent::WindowActivate) {
    QEvent e(tipo);
    QCoreApplication::sendEvent(w, &e);
}

// Answers the real message boxes as they show, Yes where it is offered and OK otherwise, after noting
// of each the text it says, its height, whether it lies within its screen, the share of its text that it
// paints, whether its text's lines keep within the text's width, and what the shop copies of the text.
class BoxMisurati : public QObject {
public:
    // The six lists grow together, one entry for each box shown, so the same index in each of them
    // speaks of the same box. For a payment that is refused, index 0 is the question and index 1
    // the refusal.
    QStringList testi;
    QList<int> altezze;
    QList<bool> nelloSchermo;
    QList<double> inchiostri;
    QList<bool> righeEntro;
    QStringList copiati;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* box = qobject_cast<QMessageBox*>(oggetto);
        // The filter sees the Show event before the box itself does, when its layout is not
        // settled yet. The zero timer puts the measuring off until the event loop runs again,
        // which the box's own modal loop does. With the box as context, the call is dropped if the
        // box is destroyed first.
        if (box && evento->type() == QEvent::Show)
            QTimer::singleShot(0, box, [this, box] {
                testi << box->text();
                altezze << box->frameGeometry().height();
                nelloSchermo << box->screen()->availableGeometry().contains(box->frameGeometry());
                auto* testo = Controllo<TestoACapo>(box, "testoMessaggio");
                inchiostri << InchiostroMostrato(testo);
                // The function returns a pair: whether the lines keep within the width, kept here,
                // and how many lines there are, which the payment panel's test also uses.
                righeEntro << RigheEntroLarghezza(testo).first;
                copiati << CopiatoDallaTastiera(testo);
                // button() returns null for a button the box does not offer, hence the fallback to
                // OK. The click comes last because it closes the box and lets the code waiting on
                // it go on; a box met by this filter must offer one of the two.
                QAbstractButton* pulsante = box->button(QMessageBox::Yes);
                (pulsante ? pulsante : box->button(QMessageBox::Ok))->click();
            });
        // The event goes on to its receiver in any case: the filter watches and does not swallow,
        // otherwise the box would never appear.
        return false;
    }
};

} // namespace

// A test prepares the fakes, calls apri(), queues the answer to the question and then pays. The
// answer has to be queued before the click, because the question is asked and answered inside it.
// What the screen did is then read from its own widgets and from the records that the fakes keep:
// dialogs, shell, home page and payment component.
class TestFmOrdiniConCarta : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Stands in for the page the screen returns to; its `chiamate` keeps the calls in their order,
    // which is how the tests see that closing gave the home page back its menu.
    std::unique_ptr<PaginaInizialeFinta> home;
    std::unique_ptr<fmOrdiniConCarta> schermo;
    // Shared with the fake component, in both directions: the test writes here what the component
    // is to answer (`messaggi`, `stato`, `errore`, `id`, `pagina`) and reads what happened to it
    // (`creati`, `vivi`, `inizializzazioni`, `impostati`). It outlives the components, so `vivi`
    // can be read after the last one is gone.
    std::shared_ptr<PagamentoCartaFinto::Registro> registro;
    // The test's own way to the database, used to change an order behind the screen's back once
    // the list has been read.
    std::shared_ptr<ConnessioneServer> server;
    // Raised by the callback that init() installs, which the screen calls when the payment
    // component is missing.
    int registrazioni = 0;
    // Holds the gateway's certificate and key, created once for the whole run, and is removed
    // together with the test object.
    QTemporaryDir cartella;
    // Stays null in the tests that use the fake component; usaGatewayReale() fills it and
    // cleanup() empties it.
    std::unique_ptr<ServerGatewayProva> gateway;

    // The real component, against a gateway of the test's own answering as `regola` says.
    void usaGatewayReale(ServerGatewayProva::Regola regola) {
        // Call this before paying: it replaces the factory that init() installed, so from here on
        // the screen gets the real component and `registro` no longer records anything. A QVERIFY
        // that fails in a helper leaves the helper alone, not the test that called it, though the
        // test is marked as failed.
        gateway = std::make_unique<ServerGatewayProva>();
        // Port 0 lets the system choose a free one, so runs side by side do not collide. The port
        // really taken is known only after listening, and is copied into the session's parameters
        // below.
        QVERIFY(gateway->ascolta(ServerProva::host(), 0, cartella.filePath("gateway.pem"),
                                 cartella.filePath("gateway.key")));
        gateway->regola = std::move(regola);
        // The path is copied into the factory because the factory is called later, after this
        // function has returned. The component is given the very certificate the gateway serves,
        // which no public authority has signed and which it would otherwise have no ground to
        // accept.
        const QString certificati = cartella.filePath("gateway.pem");
        PagamentoCarta::impostaFabbrica([certificati] {
            return std::make_unique<PagamentoCartaHttps>(PagamentoCartaHttps::Opzioni{10000, certificati});
        });
        // Address and port alone are replaced; the other payment parameters stay as init() left
        // them, the terminal password included.
        sessione().parametriEPayment.WebAdress = ServerProva::host();
        sessione().parametriEPayment.PortStr = QString::number(gateway->porta());
    }

    // The optician's code goes into the session before the screen exists, because the screen picks
    // the orders by it. Waiting for the window to become active lets the real activation pass
    // first: arriving later, it could read the list again or hide the payment panel in the middle
    // of a test.
    void apri(const QString& cliente = "C01") {
        sessione().CodiceCliente = cliente;
        schermo = std::make_unique<fmOrdiniConCarta>();
        schermo->apri();
        QVERIFY(QTest::qWaitForWindowActive(schermo.get()));
    }
    // Valid only after apri(), since it goes through the screen, and only until the screen is
    // replaced or destroyed.
    GrigliaDati& lista() { return *schermo->griOrdini; }
    QStringList ids() { return mostrati(lista(), "id"); }
    // Selects the order `id` and presses the pay command.
    void paga(qint64 id) {
        // The order must be one of those record() knows, otherwise the selection is set to -1; the
        // test on order 50 clicks the command by itself for this reason. The whole attempt runs
        // inside the click, dialogs and gateway included, so its outcome can be compared on the
        // next line.
        lista().impostaRecordCorrente(record(id));
        QTest::mouseClick(schermo->cmdMenu[0], Qt::LeftButton);
    }
    // paga(id) with the real dialogs, their boxes measured into `box`.
    void pagaConDialoghiVeri(qint64 id, BoxMisurati& box) {
        // The fake dialogs must be back before `veri` is destroyed, as the service keeps a pointer
        // to it. Locals are destroyed in reverse order, so the guard declared after `veri` runs
        // first, even when something throws.
        DialoghiQt veri;
        Servizi::impostaDialoghi(&veri);
        const auto rimetti = qScopeGuard([&] { Servizi::impostaDialoghi(&amb->dialoghi); });
        // Installed on the application, the filter sees the boxes although the screen creates them
        // itself and hands them to nobody. It is taken away as soon as the payment ends, so that
        // boxes shown later are neither answered nor measured.
        qApp->installEventFilter(&box);
        paga(id);
        qApp->removeEventFilter(&box);
    }
    // The payment of order 1234 confirmed, and refused by the gateway after one status message.
    void pagaConRifiutoDelGateway() {
        // These settings stay in the record until changed: a second payment in the same test is
        // refused too, unless `stato` is set back to Accettato. One answer is queued, for the
        // question; the refusal's own box, with OK alone, needs none.
        registro->messaggi = {"Collegamento al sito di pagamento"};
        registro->stato = PagamentoCarta::Rifiutato;
        registro->errore = "Carta non accettata dal circuito";
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
    }
    QString domanda(qint64 id) {
        return "Inizio la procedura di pagamento con Carta per l'ordine " + QString::number(id) + "?";
    }

private slots:
    void initTestCase() {
        // The database is built once for the run, and init() then puts the rows back for each
        // test. The macro compares with an empty string because these helpers return the error's
        // text, so a failure prints its cause.
        QCOMPARE(ServerProva::ricrea(), QString());
        server = ServerProva::connessione();
        QVERIFY(cartella.isValid());
        // The certificate is made out to the host the gateway listens on and the component
        // connects to; with another name in it the component's TLS check of the host would fail.
        QCOMPARE(ServerGatewayProva::creaCertificato(cartella.path(), ServerProva::host()), QString());
    }
    void init() {
        // Rows first, then the surroundings, then the fakes that the screen will look for. The
        // screen itself is left to apri(), because several tests change the optician or the
        // payment factory before it opens.
        QCOMPARE(ServerProva::eseguiComeAmministratore(Ordini), QString());
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        registro = PagamentoCartaFinto::installa();
        registrazioni = 0;
        Servizi::impostaFinestraRegistrazione([this] { ++registrazioni; });
        PagamentoProva::SessioneDiPagamento();
    }
    void cleanup() {
        // The screen goes first, while the gateway, the factory, the home page and the dialogs it
        // may still reach exist. Qt runs this after a failed test as well, and resetting an empty
        // pointer does nothing, so it does not matter how far the test came.
        schermo.reset();
        gateway.reset();
        PagamentoCartaFinto::disinstalla();
        home.reset();
        amb.reset();
    }

    // --- list --------------------------------------------------------------------------------------

    void theListShowsOnlyTheOpticiansUnpaidCardOrders() {
        apri();
        QCOMPARE(schermo->lbMenu->text(), QString("ORDINI IN ATTESA DI PAGAMENTO CON CARTA DI CREDITO"));
        // 30 is paid, 31 is cash on delivery, 40 is another optician's.
        QCOMPARE(ids(), (QStringList{"1234", "22", "21", "20", "10"}));
        // The order of the columns is part of the contract: the F11 test addresses the total as
        // column 6 and the activation test the id as column 1, both counted from 1. Hidden columns
        // are still loaded, and the notes panel shows `note_variazione`, which the list does not.
        QCOMPARE(colonne(lista()), (QStringList{"id numero 1200", "cliente cliente 1200 hidden",
                                                "data data 1992", "stato stato 1992", "pezzi pezzi 792",
                                                "totale totale 1200", "pagato pagato 792", "note note 2100",
                                                "note_variazione note_variazione 1200 hidden",
                                                "autorizza_pagamento autorizz 408"}));
        // The amounts are compared as shown, in the Italian manner: 1234.5 becomes € 1.234,50,
        // with a dot for the thousands, a comma for the decimals and always two of them.
        QCOMPARE(mostrati(lista(), "totale"),
                 (QStringList{"€ 1.234,50", "€ 22,00", "€ 21,00", "€ 20,00", "€ 10,00"}));
        for (const char* chiave : {"id", "data", "pezzi", "pagato", "autorizza_pagamento"})
            QCOMPARE(formato(lista(), chiave), QString("5/5"));
        QCOMPARE(formato(lista(), "stato"), QString("5/5 bold"));
        QCOMPARE(formato(lista(), "totale"), QString("6/6 currency"));
        QCOMPARE(schermo->cmdMenu[0]->text(), QString("AVVIA IL PAGAMENTO PER L'ORDINE SELEZIONATO"));
        QCOMPARE(schermo->cmdMenu[1]->text(), QString("VISUALIZZA VARIAZIONI ORDINE"));
        // The casts give the list's elements one common type, without which the loop's braces
        // would not compile, as the grid and the buttons are different classes.
        for (QWidget* w : {static_cast<QWidget*>(&lista()), static_cast<QWidget*>(schermo->cmdMenu[0]),
                           static_cast<QWidget*>(schermo->cmdMenu[1])})
            QVERIFY(w->isVisible());
        // isHidden() asks whether the panel itself is hidden, whereas a false isVisible() could
        // also come from a parent not shown. The test therefore cannot pass merely because the
        // window is not up.
        for (QWidget* w :
             {static_cast<QWidget*>(schermo->picDettaglio), static_cast<QWidget*>(schermo->picNoteOrdine),
              static_cast<QWidget*>(schermo->picCarta)})
            QVERIFY(w->isHidden());
    }

    void withoutUnpaidCardOrdersOnlyNothingToPayShows() {
        // No row of the test data has this code, so the query succeeds and returns nothing, which
        // is a different case from the failing query tested further down.
        apri("NESSUNO");
        QVERIFY(schermo->lbNiente->isVisible());
        QCOMPARE(schermo->lbNiente->text(), QString("N E S S U N   O R D I N E    D A   P A G A R E"));
        QVERIFY(lista().isHidden());
        QVERIFY(schermo->cmdMenu[0]->isHidden());
        QVERIFY(schermo->cmdMenu[1]->isHidden());
        // The way back must remain when the list and both commands are gone.
        QVERIFY(Controllo(schermo.get(), "imgBack")->isVisible());
    }

    void theDetailShowsTheLinesInTheCardLayout() {
        apri();
        doppioClic(lista(), record(1234));
        QVERIFY(schermo->picDettaglio->isVisible());
        GrigliaDati& righe = *schermo->picDettaglio->griOrdiniCorpo;
        QCOMPARE(Controllo<QLabel>(schermo.get(), "lbDettaglio_1")->text(),
                 QString("Dettaglio ordine numero 1234"));
        // The lines have their own key for the amount, `total`, where the list has `totale`. It is
        // the seventh column, the one F11 hides here.
        QCOMPARE(colonne(righe),
                 (QStringList{"id numero 1200 hidden", "id_ordine id_ordine 1200 hidden",
                              "genere genere 1308", "descrizione descrizione 6300", "quantita qta 600",
                              "unitario unitario 1008 hidden", "total totale 1008", "stato stato 1200"}));
        // Only the two lines of 1234 appear, although the table also holds a line of order 50, so
        // this also checks that the detail is read by order.
        QCOMPARE(mostrati(righe, "descrizione"), (QStringList{"OPTIMA TORICA", "VISIOFLEX 6"}));
        QCOMPARE(formato(righe, "stato"), QString("5/5 bold 40c0"));
    }

    void theOnlyOrderOfAnOpticianOpensAndPays() {
        apri("UNO");
        // The grid counts its heading as a row: two rows are the heading and one record, which is
        // why the double click below is on record 0.
        QCOMPARE(lista().rowCount(), 2);
        doppioClic(lista(), 0);
        QVERIFY(schermo->picDettaglio->isVisible());
        amb->dialoghi.rispondi(Risposta::Si);
        // paga() is no help here, as it looks the order up among those of C01. The command acts on
        // the record that the double click left selected.
        QTest::mouseClick(schermo->cmdMenu[0], Qt::LeftButton);
        QCOMPARE(registro->inizializzazioni, 1);
        QVERIFY(schermo->chiuso());
    }

    void theNotesCommandShowsTheNotesOnChanges() {
        apri();
        lista().impostaRecordCorrente(record(10));
        QTest::mouseClick(schermo->cmdMenu[1], Qt::LeftButton);
        QVERIFY(schermo->picNoteOrdine->isVisible());
        // Order 10 has both kinds of notes, 'urgente' in `note` and this text in
        // `note_variazione`, so the comparison fails if the panel takes the wrong one.
        QCOMPARE(schermo->lbNote->text(), QString("Sostituito LC-VF3 con LC-VF6 allo stesso prezzo"));
        QCOMPARE(Controllo<QLabel>(schermo.get(), "lbDettaglioNote_0")->text(), QString("VARIAZIONI ORDINE"));
        QLabel* chiudi = Controllo<QLabel>(schermo.get(), "lbDettaglioNote_1");
        QCOMPARE(chiudi->text(), QString("x"));
        // An order without notes: the panel with an empty text.
        lista().impostaRecordCorrente(record(1234));
        // The panel is still open with the text of order 10, so a NULL has to replace that text
        // with an empty one; leaving the label untouched would show one order's changes under
        // another.
        QTest::mouseClick(schermo->cmdMenu[1], Qt::LeftButton);
        QCOMPARE(schermo->lbNote->text(), QString());
        QTest::mouseClick(chiudi, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(schermo->picNoteOrdine->isHidden());
    }

    void escLooksOnlyAtTheDetailPanel() {
        apri();
        doppioClic(lista(), 0);
        // This first Esc is spent on the detail panel, so the screen stays open; the second one
        // below finds the detail hidden and closes the screen, whatever the notes panel shows.
        tasto(schermo.get(), Qt::Key_Escape);
        QVERIFY(schermo->picDettaglio->isHidden());
        QVERIFY(!schermo->chiuso());
        // With only the notes panel open, Esc returns to the home page.
        QTest::mouseClick(schermo->cmdMenu[1], Qt::LeftButton);
        QVERIFY(schermo->picNoteOrdine->isVisible());
        tasto(schermo.get(), Qt::Key_Escape);
        QVERIFY(schermo->chiuso());
        // Closing leaves the same two calls, in the same order, as an accepted payment does.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void f11HidesTheTotalOfTheListAndOfTheLines() {
        apri();
        doppioClic(lista(), 0);
        tasto(schermo.get(), Qt::Key_F11);
        // F11 is a switch kept in the session, not in the screen: the first press sets it and the
        // second clears it. Both grids must follow, also when the detail is already open.
        QVERIFY(sessione().ModalitaConfidenziale);
        QVERIFY(lista().columns(6).hidden());
        QVERIFY(schermo->picDettaglio->griOrdiniCorpo->columns(7).hidden());
        tasto(schermo.get(), Qt::Key_F11);
        QVERIFY(!lista().columns(6).hidden());
        QVERIFY(!schermo->picDettaglio->griOrdiniCorpo->columns(7).hidden());
    }

    // --- paying ------------------------------------------------------------------------------------

    void refusals_data() {
        // The `chiede` column tells where each refusal is decided. A missing authorisation is read
        // from the list's row and refused before the question; what depends on the session or on
        // the order as it is now on the server comes after a Yes. A row with `chiede` true
        // therefore expects two texts, the question and the refusal.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("intanto"); // SQL run after the list was read
        QTest::addColumn<QString>("stato");   // what the session is changed to
        QTest::addColumn<bool>("chiede");     // the question is asked (and answered Yes)
        QTest::addColumn<QString>("rifiuto");
        QTest::newRow("not authorised, Null") << qint64(20) << ""
                                              << "" << false << MessaggiPagamento::NonAutorizzato("20");
        // Authorisation counts only as a capital S: the small one is refused just like NULL and N.
        // The paid flag is read the other way, with both S and s meaning paid, so that in doubt
        // the payment does not start.
        QTest::newRow("not authorised, s") << qint64(21) << ""
                                           << "" << false << MessaggiPagamento::NonAutorizzato("21");
        QTest::newRow("not authorised, N") << qint64(22) << ""
                                           << "" << false << MessaggiPagamento::NonAutorizzato("22");
        QTest::newRow("paid meanwhile, S")
            << qint64(10) << "UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = 10"
            << "" << true << MessaggiPagamento::GiaPagato("10");
        QTest::newRow("paid meanwhile, s")
            << qint64(10) << "UPDATE lc_ordine_testa SET pagato = 's' WHERE id = 10"
            << "" << true << MessaggiPagamento::GiaPagato("10");
        // The list still shows the S read earlier, so the question is asked; it is the second
        // reading, after the Yes, that finds the N.
        QTest::newRow("consent withdrawn meanwhile")
            << qint64(10) << "UPDATE lc_ordine_testa SET autorizza_pagamento = 'N' WHERE id = 10"
            << "" << true << MessaggiPagamento::NonAutorizzato("10");
        QTest::newRow("order gone") << qint64(10) << "DELETE FROM lc_ordine_testa WHERE id = 10"
                                    << "" << true << MessaggiPagamento::ErroreRicerca("10");
        // Same text as for a deleted order: the second reading looks for the order among those of
        // the logged optician, so one that has changed hands is simply not found.
        QTest::newRow("order of another optician now")
            << qint64(10) << "UPDATE lc_ordine_testa SET codice_cliente = 'ALTRO' WHERE id = 10"
            << "" << true << MessaggiPagamento::ErroreRicerca("10");
        QTest::newRow("no longer by card")
            << qint64(10) << "UPDATE lc_ordine_testa SET pagamento = 'CONTRASSEGNO' WHERE id = 10"
            << "" << true << MessaggiPagamento::NonConCarta("10");
        QTest::newRow("total 0 meanwhile")
            << qint64(10) << "UPDATE lc_ordine_testa SET totale = 0 WHERE id = 10"
            << "" << true << MessaggiPagamento::ImportoNonValido("10");
        QTest::newRow("total below zero meanwhile")
            << qint64(10) << "UPDATE lc_ordine_testa SET totale = -50 WHERE id = 10"
            << "" << true << MessaggiPagamento::ImportoNonValido("10");
        QTest::newRow("not connected") << qint64(10) << ""
                                       << "scollegato" << true << QString(MessaggiPagamento::NonConnesso);
        // This state sets the demonstration login and also removes the settings, so the row proves
        // that the demonstration is told before the missing settings.
        QTest::newRow("demonstration login, settings missing")
            << qint64(10) << ""
            << "dimostrativa" << true << QString(MessaggiPagamento::Dimostrativa);
        // Not connected is told first.
        QTest::newRow("not connected in the demonstration login")
            << qint64(10) << ""
            << "scollegato dimostrativa" << true << QString(MessaggiPagamento::NonConnesso);
        QTest::newRow("settings missing")
            << qint64(10) << ""
            << "senza parametri" << true << QString(MessaggiPagamento::ParametriMancanti);
    }
    void refusals() {
        QFETCH(qint64, id);
        QFETCH(QString, intanto);
        QFETCH(QString, stato);
        QFETCH(bool, chiede);
        QFETCH(QString, rifiuto);
        apri();
        // The change comes after apri() on purpose. Made before, it would take some of these
        // orders out of the list, and paga(), which selects by fixed position, would pick the
        // wrong record or none.
        if (!intanto.isEmpty()) server->esegui(intanto);
        Sessione& s = sessione();
        // contains() rather than equality, so that one row can combine two states, as "scollegato
        // dimostrativa" does.
        if (stato.contains("scollegato")) s.Connesso = false;
        if (stato.contains("dimostrativa")) s.ModalitaAmministratore = true;
        if (stato.contains("dimostrativa") || stato == "senza parametri") s.ParametriEPaymentCaricati = false;
        if (chiede) amb->dialoghi.rispondi(Risposta::Si);
        paga(id);
        QStringList attesi;
        if (chiede) attesi << domanda(id);
        attesi << rifiuto;
        QCOMPARE(amb->dialoghi.testi(), attesi);
        const DialoghiFinti::Mostrato& m = amb->dialoghi.mostrati().last();
        QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(m.icona, Dialoghi::Icona::Nessuna);
        // A refusal by the checks must come before the component is created, so nothing was sent
        // to a gateway and neither the panel nor the status label shows a trace of the attempt.
        QCOMPARE(registro->creati, 0);
        QVERIFY(schermo->picCarta->isHidden());
        QCOMPARE(schermo->lbCarta->text(), QString());
        QVERIFY(!schermo->chiuso());
        QVERIFY(amb->shell.aperti.isEmpty());
    }

    void aReferenceThatIsNoNumberIsRefusedWithoutTheServer() {
        apri();
        // Without the session's connection a look-up on the server could not succeed, so getting
        // the reference's own message shows that the check comes earlier. "12a" begins with
        // digits, so it also shows that the whole text must be a number. The direct call skips the
        // question.
        sessione().Cn.reset();
        QVERIFY(!schermo->AvviaPagamentoConCarta(QString("12a")));
        QCOMPARE(amb->dialoghi.testi(), QStringList{MessaggiPagamento::RiferimentoNonCorretto});
    }

    void answeringNoLeavesTheScreenAsItWas() {
        apri();
        amb->dialoghi.rispondi(Risposta::No);
        paga(10);
        QCOMPARE(amb->dialoghi.testi(), QStringList{domanda(10)});
        // The question carries an icon, whereas the refusals above have none.
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Domanda);
        QCOMPARE(registro->creati, 0);
        QVERIFY(schermo->picCarta->isHidden());
        QVERIFY(!schermo->chiuso());
    }

    // The examples are shared with the helper that works out the expected values, so the order,
    // the amount and the track of each row stay in step with valoriAttesi().
    void anAcceptedPaymentOpensTheBanksPageAndClosesTheScreen_data() { PagamentoProva::esempiOrdini(); }
    void anAcceptedPaymentOpensTheBanksPageAndClosesTheScreen() {
        QFETCH(qint64, id);
        QFETCH(QString, importo);
        QFETCH(QString, udf2);
        QFETCH(QString, traccia);
        apri();
        registro->messaggi = {"Collegamento al sito di pagamento", "Invio dei dati"};
        QString durante;
        bool pannelloDurante = false;
        // The fake calls this while the initialisation is running, the one moment when the panel
        // can be seen with the status messages alone; afterwards the id and the page are added and
        // the screen closes. It captures locals by reference, which is enough because the call
        // comes inside paga().
        registro->durante = [&] {
            durante = schermo->lbCarta->text();
            pannelloDurante = schermo->picCarta->isVisible();
        };
        amb->dialoghi.rispondi(Risposta::Si);
        paga(id);

        QCOMPARE(amb->dialoghi.testi(), QStringList{domanda(id)});
        QVERIFY(pannelloDurante);
        // Each status message is followed by its line feed, including the last, which is why the
        // final text has an empty line between the messages and the payment id.
        QCOMPARE(durante, QString("Collegamento al sito di pagamento\nInvio dei dati\n"));
        QCOMPARE(registro->impostati, PagamentoProva::valoriAttesi(id, importo, udf2, traccia));
        QCOMPARE(schermo->lbCarta->text(),
                 QString("Collegamento al sito di pagamento\nInvio dei dati\n\nPAY-0001\n"
                         "https://pagamenti.banca.example/pagina"));
        // The browser gets the page with the payment id added as a parameter, while the label
        // above shows the two apart, on separate lines.
        QCOMPARE(amb->shell.aperti, QStringList{"https://pagamenti.banca.example/pagina?PaymentID=PAY-0001"});
        QVERIFY(schermo->chiuso());
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
        // After an accepted payment the component is released; after a refused one it is kept, as
        // the next test shows.
        QCOMPARE(registro->vivi, 0);
        QVERIFY(!schermo->lbCarta->text().contains("segreto-terminale"));
    }

    void aRefusedInitialisationKeepsThePanelWithItsText() {
        apri();
        pagaConRifiutoDelGateway();
        QCOMPARE(amb->dialoghi.testi(),
                 (QStringList{domanda(1234),
                              MessaggiPagamento::ErroreGateway("Carta non accettata dal circuito")}));
        // The message with its line feed, one more line feed, then the error: the same layout as
        // for an accepted payment, with the error in place of the id and the page.
        QCOMPARE(schermo->lbCarta->text(),
                 QString("Collegamento al sito di pagamento\n\nCarta non accettata dal circuito"));
        QVERIFY(schermo->picCarta->isVisible());
        QVERIFY(!schermo->chiuso());
        QVERIFY(amb->shell.aperti.isEmpty());
        // The component stays until the next start replaces it.
        QCOMPARE(registro->vivi, 1);
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        // Two were created and one is alive, so the first was destroyed when the second start
        // replaced it; keeping both would leave an old attempt able to write to the panel.
        QCOMPARE(registro->creati, 2);
        QCOMPARE(registro->vivi, 1);
        // The panel's labels close it.
        QTest::mouseClick(Controllo<QLabel>(schermo.get(), "lbPagamentoConCarta_1"), Qt::LeftButton, {},
                          QPoint(3, 3));
        QVERIFY(schermo->picCarta->isHidden());
    }

    // Each start begins with an empty status label: after a refused initialisation, a start refused by its
    // checks shows nothing of it, and an accepted one only its own lines.
    void eachStartEmptiesTheStatusLabel() {
        apri();
        pagaConRifiutoDelGateway();
        QCOMPARE(schermo->lbCarta->text(),
                 QString("Collegamento al sito di pagamento\n\nCarta non accettata dal circuito"));
        // This start fails before any component is created, so nothing from the gateway can
        // overwrite the old text: if the label is empty, the start itself emptied it.
        sessione().Connesso = false;
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QCOMPARE(amb->dialoghi.ultimo(), QString(MessaggiPagamento::NonConnesso));
        QCOMPARE(schermo->lbCarta->text(), QString());
        sessione().Connesso = true;
        registro->stato = PagamentoCarta::Accettato;
        // The first message is replaced by another, so a leftover of the refused attempt could not
        // be mistaken for a line of this one.
        registro->messaggi = {"Invio dei dati"};
        QString durante;
        registro->durante = [&] { durante = schermo->lbCarta->text(); };
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QCOMPARE(durante, QString("Invio dei dati\n"));
        QCOMPARE(schermo->lbCarta->text(),
                 QString("Invio dei dati\n\nPAY-0001\nhttps://pagamenti.banca.example/pagina"));
        QVERIFY(schermo->chiuso());
    }

    void aMissingComponentHidesThePanelAndStartsTheRegistration() {
        apri();
        // Taken away after the screen has opened, so the component is looked for at each payment
        // and not once at the start. cleanup() calls this again, so it has to bear being called
        // twice.
        PagamentoCartaFinto::disinstalla();
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QCOMPARE(amb->dialoghi.testi(), QStringList{domanda(1234)});
        QCOMPARE(registrazioni, 1);
        // The panel was about to serve a payment that cannot start, so it must not stay open
        // behind the registration window.
        QVERIFY(schermo->picCarta->isHidden());
        QVERIFY(!schermo->chiuso());
    }

    void aPaymentPageTheShellDoesNotOpenIsReported() {
        apri();
        // The fake shell still notes the address it was given and then reports a failure, so the
        // test can tell a page not opened from one never asked for.
        amb->shell.esito = false;
        amb->dialoghi.rispondi(Risposta::Si);
        // Called directly, the start asks no question, so the report is the one text expected. The
        // result is false although the gateway accepted: the payment counts as started only once
        // the page is open.
        QVERIFY(!schermo->AvviaPagamentoConCarta(qint64(1234)));
        const QString pagina = "https://pagamenti.banca.example/pagina?PaymentID=PAY-0001";
        QCOMPARE(amb->dialoghi.testi(), QStringList{MessaggiPagamento::PaginaNonAperta(pagina)});
        QCOMPARE(amb->shell.aperti, QStringList{pagina});
        QVERIFY(!schermo->chiuso());
        QVERIFY(schermo->picCarta->isVisible());
    }

    // Whatever the component gives back goes to the browser only when it is sane.
    void whatTheGatewayGivesBackIsCheckedBeforeTheBanksPageOpens_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("rifiuto");
        const QString pagina = "https://pagamenti.banca.example/pagina";
        // 10 << 20 is 10,485,760 characters, all digits, so the length is the one thing wrong with
        // this id.
        QTest::newRow("10 MB id") << QString(10 << 20, '7') << pagina
                                  << QString(MessaggiPagamento::IdPagamentoNonValido);
        QTest::newRow("no id") << "" << pagina << QString(MessaggiPagamento::IdPagamentoNonValido);
        QTest::newRow("plain http page") << "PAY-1"
                                         << "http://pagamenti.banca.example/pagina"
                                         << QString(MessaggiPagamento::PaginaPagamentoNonValida);
        QTest::newRow("a script for page")
            << "PAY-1"
            << "javascript:alert(1)" << QString(MessaggiPagamento::PaginaPagamentoNonValida);
        QTest::newRow("10 MB page") << "PAY-1" << pagina + "?" + QString(10 << 20, 'p')
                                    << QString(MessaggiPagamento::PaginaPagamentoNonValida);
        // Characters that show nothing, or break a line, make an id that reads as another one.
        const std::pair<const char*, char16_t> invisibili[] = {
            {"a zero-width space in the id", 0x200B},   {"a soft hyphen in the id", 0x00AD},
            {"a byte order mark in the id", 0xFEFF},    {"a right-to-left override in the id", 0x202E},
            {"a line separator in the id", 0x2028},     {"a paragraph separator in the id", 0x2029},
            {"half a surrogate pair in the id", 0xD800}};
        // The mark stands between ordinary characters, so trimming the ends would not remove it,
        // and most of these ids would look exactly like PAY1 on screen.
        for (const auto& [riga, c] : invisibili)
            QTest::newRow(riga) << "PAY" + QString(QChar(c)) + "1" << pagina
                                << QString(MessaggiPagamento::IdPagamentoNonValido);
        // This character lies beyond what one QChar can hold, so it reaches the id as a valid
        // surrogate pair, unlike the lone half in the rows above. It has to be recognised as a
        // whole character, not unit by unit.
        QTest::newRow("a tag character beyond the first plane in the id")
            << "PAY" + QString::fromUcs4(U"\U000E0031") + "1" << pagina
            << QString(MessaggiPagamento::IdPagamentoNonValido);
    }
    void whatTheGatewayGivesBackIsCheckedBeforeTheBanksPageOpens() {
        QFETCH(QString, id);
        QFETCH(QString, pagina);
        QFETCH(QString, rifiuto);
        apri();
        registro->id = id;
        registro->pagina = pagina;
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QCOMPARE(amb->dialoghi.testi(), (QStringList{domanda(1234), rifiuto}));
        // The fake accepts the initialisation here, so it is the screen's own check that stops the
        // page. The refused id and page are not written to the panel either, and the label stays
        // empty as no status message was sent.
        QVERIFY(amb->shell.aperti.isEmpty());
        QVERIFY(!schermo->chiuso());
        QVERIFY(schermo->picCarta->isVisible());
        QCOMPARE(schermo->lbCarta->text(), QString());
    }

    // However long the gateway's texts and whatever they hold, the panel and the message show a few
    // hundred characters of each, and never the terminal password: a text as long as is looked through for
    // it is cut, a longer one is not shown at all.
    void theGatewaysTextsAreShownBoundedAndWithoutThePassword() {
        apri();
        const QString password = PagamentoProva::parametri().TranportalPassword;
        // The second message is filled up to exactly MassimoTestoVerificato characters, the
        // longest text still searched for the password. The error, with over a million characters
        // after the password, is past that limit and must be replaced as a whole.
        registro->messaggi = {"Collegamento con " + password + " in corso",
                              password + QString(MassimoTestoVerificato - password.size(), 'm')};
        registro->stato = PagamentoCarta::Rifiutato;
        registro->errore = "Terminale non valido: " + password + " " + QString(1 << 20, 'x');
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        const QString carta = schermo->lbCarta->text();
        const QStringList righe = carta.split('\n');
        // Two status messages, the empty line and the error. A line feed let through from one of
        // the texts would change the count.
        QCOMPARE(righe.size(), 4);
        QCOMPARE(righe[0], QString("Collegamento con ******** in corso"));
        // Masking comes before cutting: the eight asterisks count towards the limit, so
        // MassimoTestoGateway - 8 letters follow them, and the ellipsis comes on top. Cutting
        // first would leave fewer letters, and could split a password standing at the edge so that
        // it is no longer recognised.
        QCOMPARE(righe[1], "********" + QString(MassimoTestoGateway - 8, 'm') + QChar(0x2026));
        QCOMPARE(righe[2], QString());
        const QString errore = QString::fromUtf8(TestoGatewayNonVerificato);
        QCOMPARE(righe[3], errore);
        // Index 0 is the question. value() gives an empty string when the second text is missing,
        // so the test fails on the comparison instead of stopping at a bad index.
        const QString messaggio = amb->dialoghi.testi().value(1);
        QCOMPARE(messaggio,
                 "Attenzione, si è verificato un errore nel tentativo di collegarsi al sito per il "
                 "pagamento con carta di credito:\n" +
                     errore);
        QVERIFY(!carta.contains(password));
        QVERIFY(!messaggio.contains(password));
        QVERIFY(schermo->picCarta->isVisible());
    }

    // A gateway's error text of many short lines, within the characters shown: the message keeps to its
    // heading and one line of the text, and its box, as the real dialogs build it, stays within a screen
    // 768 pixels high.
    void aGatewayTextOfManyLinesKeepsTheMessageBoxWithinTheScreen_data() {
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("mostrato");
        QTest::newRow("200 line feeds") << QString("x\n").repeated(200) << QString("x ").repeated(200);
        // A CR LF pair becomes one blank, not two: 133 times three characters are 399, and the
        // text shown has 133 times two, that is 266.
        QTest::newRow("133 CR LF") << QString("x\r\n").repeated(133) << QString("x ").repeated(133);
        QTest::newRow("200 line separators")
            << QString("x" + QString(QChar(0x2028))).repeated(200) << QString("x ").repeated(200);
    }
    void aGatewayTextOfManyLinesKeepsTheMessageBoxWithinTheScreen() {
        QFETCH(QString, errore);
        QFETCH(QString, mostrato);
        // Makes sure the rows stay within the limit, where nothing is cut; if the constant were
        // lowered, this line would tell the cause and not the long comparison below.
        QVERIFY(errore.size() <= MassimoTestoGateway);
        apri();
        registro->stato = PagamentoCarta::Rifiutato;
        registro->errore = errore;
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        const QString rifiuto =
            "Attenzione, si è verificato un errore nel tentativo di collegarsi al sito per il "
            "pagamento con carta di credito:\n" +
            mostrato;
        QCOMPARE(amb->dialoghi.testi().value(1), rifiuto);
        QCOMPARE(schermo->lbCarta->text(), "\n" + mostrato);

        // The same with the real dialogs: the question answered Yes, the refusal's box measured.
        BoxMisurati box;
        // The refusal has left the screen open and the fake still set to refuse, so the same order
        // can be paid again with no further preparation. The fake dialogs checked the text; this
        // second run checks the size of the box.
        pagaConDialoghiVeri(1234, box);
        QCOMPARE(box.testi, (QStringList{domanda(1234), rifiuto}));
        // The last box is the refusal, the one that carries the gateway's text. With 200 line
        // breaks kept, it would be far higher than this.
        QVERIFY2(box.altezze.last() <= 768, qPrintable(QString::number(box.altezze.last())));
    }

    // The terminal password with characters inside it that show nothing or that the panel shows as a
    // blank: the panel and the message mask it all the same.
    void thePasswordStaysMaskedWhateverStandsInsideIt_data() {
        QTest::addColumn<QString>("dentro");
        QTest::newRow("a zero-width space") << QString(QChar(0x200B));
        QTest::newRow("a soft hyphen") << QString(QChar(0xAD));
        QTest::newRow("a line feed") << "\n";
        QTest::newRow("blanks and a line break") << " \r\n ";
    }
    void thePasswordStaysMaskedWhateverStandsInsideIt() {
        QFETCH(QString, dentro);
        apri();
        const QString password = PagamentoProva::parametri().TranportalPassword;
        // The password is broken after its third character, so a plain search for the whole word
        // finds nothing. The match has to pass over what stands inside, and the mask has to cover
        // the inserted characters too.
        const QString spezzata = password.left(3) + dentro + password.mid(3);
        registro->messaggi = {"Collegamento con " + spezzata + " in corso"};
        registro->stato = PagamentoCarta::Rifiutato;
        registro->errore = "Terminale non valido: " + spezzata + ".";
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        // Eight asterisks replace the whole broken password, whatever was put inside it, while the
        // words around it and the closing full stop remain.
        QCOMPARE(schermo->lbCarta->text(),
                 QString("Collegamento con ******** in corso\n\nTerminale non valido: ********."));
        QCOMPARE(amb->dialoghi.testi().value(1),
                 MessaggiPagamento::ErroreGateway("Terminale non valido: ********."));
    }

    // A gateway text without a blank, as long as the screen shows one, and the 2,048 characters of a
    // payment page the shell did not open: every character is painted, the text wrapped within the
    // payment panel and within the real message box, and the box within the screen; what the panel and the
    // box hold, and what the shop copies of them, is the text itself.
    void aTextWithoutABlankIsShownWrappedWithinTheScreen_data() {
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("pagina");
        // The word has 29 letters and digits; 14 times makes 406, cut to 400. With no blank there
        // is no place to break the line between words, so the text must be broken inside the word.
        const QString senzaSpazi = QString("Errore17TerminaleNonAbilitato").repeated(14).left(400);
        const QString indirizzo = "https://pagamenti.banca.example/pagina?sessione=";
        QTest::newRow("a refusal's text of 400 characters") << senzaSpazi << QString();
        // The filler has 8 characters, so 256 times makes 2,048, more than enough; it is then cut
        // so that address and filler together are exactly 2,048.
        QTest::newRow("a page of 2,048 characters not opened")
            << QString() << indirizzo + QString("a1B2c3D4").repeated(256).left(2048 - indirizzo.size());
    }
    void aTextWithoutABlankIsShownWrappedWithinTheScreen() {
        QFETCH(QString, errore);
        QFETCH(QString, pagina);
        apri();
        // An empty `errore` chooses the second case: the gateway accepts, and the failure comes
        // from the shell when the page is to be opened.
        if (!errore.isEmpty()) {
            registro->stato = PagamentoCarta::Rifiutato;
            registro->errore = errore;
        } else {
            registro->pagina = pagina;
            amb->shell.esito = false;
        }
        BoxMisurati box;
        pagaConDialoghiVeri(1234, box);

        // The report on the page not opened quotes the address as given to the shell, with the
        // payment id added, whereas the panel shows the bare page. The empty second argument means
        // there is no password to mask.
        const QString mostrato =
            errore.isEmpty() ? TestoGatewayMostrato(pagina + "?PaymentID=PAY-0001", {}) : errore;
        QCOMPARE(box.testi.value(1), errore.isEmpty() ? MessaggiPagamento::PaginaNonAperta(mostrato)
                                                      : MessaggiPagamento::ErroreGateway(mostrato));
        // Both boxes are checked, the question and the refusal. The comparison above has already
        // ensured that the second one exists, so the loop cannot pass by having nothing to look
        // at.
        for (qsizetype i = 0; i < box.testi.size(); ++i) {
            QVERIFY2(box.nelloSchermo[i], qPrintable(box.testi[i]));
            // A share and not the full text: up to a tenth may be missing in the measure before
            // the test fails, while a text clipped at the edge of the box would lose far more.
            QVERIFY2(box.inchiostri[i] > 0.9, qPrintable(QString::number(box.inchiostri[i])));
            QVERIFY2(box.righeEntro[i], qPrintable(box.testi[i]));
            // The breaks made for the display must not end up in what is copied: an address pasted
            // elsewhere has to be in one piece.
            QCOMPARE(box.copiati[i], box.testi[i]);
        }
        QVERIFY(schermo->picCarta->isVisible());
        QCOMPARE(EtichetteTagliate(schermo->picCarta).join(" | "), QString());
        const QString testoCarta =
            errore.isEmpty() ? "\nPAY-0001\n" + TestoGatewayMostrato(pagina, {}) : "\n" + errore;
        // The id and the page are written to the panel before the shell is tried, so they remain
        // there when it fails and the optician can still copy the address.
        QCOMPARE(schermo->lbCarta->text(), testoCarta);
        const double carta = InchiostroMostrato(schermo->lbCarta);
        QVERIFY2(carta > 0.9, qPrintable(QString::number(carta)));
        const auto [entro, righe] = RigheEntroLarghezza(schermo->lbCarta);
        QVERIFY(entro);
        // Unwrapped, the refusal's text would take two lines, the empty one and its own; more than
        // two shows that it was really broken.
        QVERIFY2(righe > 2, qPrintable(QString::number(righe)));
        QCOMPARE(CopiatoDallaTastiera(schermo->lbCarta), testoCarta);
    }

    void theRealComponentAgainstAGatewayOfOurOwn() {
        usaGatewayReale([](const ServerGatewayProva::Richiesta&) {
            ServerGatewayProva::Risposta r;
            r.corpo = "paymentid=991&paymentpage=https%3A%2F%2Fbanca.example%2Fpaga";
            return r;
        });
        apri();
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QCOMPARE(amb->dialoghi.testi(), QStringList{domanda(1234)});
        QCOMPARE(gateway->richieste.size(), 1);
        // The gateway gets the amount with a dot and without a trailing zero, 1234.5, unlike the €
        // 1.234,50 of the list. The track joins the order's number and the optician's code.
        QCOMPARE(gateway->richieste.first().campo("amt"), QString("1234.5"));
        QCOMPARE(gateway->richieste.first().campo("trackid"), QString("1234-C01"));
        const QStringList righe = schermo->lbCarta->text().split('\n');
        // Three status lines from the real component, the empty line, the id and the page. Only
        // the beginning of the first line is compared.
        QCOMPARE(righe.size(), 6);
        QVERIFY(righe[0].startsWith("Collegamento al sito di pagamento "));
        QCOMPARE(righe.mid(1),
                 (QStringList{"Connessione sicura stabilita.", "Risposta ricevuta dal sito di pagamento.", "",
                              "991", "https://banca.example/paga"}));
        QCOMPARE(amb->shell.aperti, QStringList{"https://banca.example/paga?PaymentID=991"});
        QVERIFY(schermo->chiuso());
    }

    // --- the server refusing -------------------------------------------------------------------------

    // The list's query fails: the report names the load, the screen stays open with nothing listed, and
    // its commands find no order to act on.
    void aFailingListLoadIsReportedAndLeavesNothingListed() {
        // The table is away only while the screen opens; the empty string returned says that
        // taking it away and putting it back went well, not that the screen succeeded.
        QCOMPARE(ServerProva::senzaTabella("lc_ordine_testa", [&] { apri(); }), QString());
        QVERIFY(UnRapporto(amb->dialoghi, "FormLoad"));
        QVERIFY(!schermo->chiuso());
        // One row is the heading alone, with no record under it.
        QCOMPARE(lista().rowCount(), 1);
        amb->dialoghi.azzera();
        // The handlers are called directly, so they run whatever the state of the widgets, and
        // with no current record they must return quietly. The dialogs were cleared just above, so
        // any text found afterwards would come from these calls.
        schermo->griOrdini_DblClick();
        for (int i = 0; i < 2; ++i)
            schermo->cmdMenu_Click(i);
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QVERIFY(schermo->picDettaglio->isHidden());
        QVERIFY(schermo->picNoteOrdine->isHidden());
        QCOMPARE(registro->creati, 0);
    }

    // The detail's query fails: the report names the double click, and the panel stays as it was, hidden,
    // or showing the order it showed.
    void aFailingDetailQueryLeavesThePanelAsItWas() {
        apri();
        QCOMPARE(ServerProva::senzaTabella("lc_ordine_corpo", [&] { doppioClic(lista(), record(1234)); }),
                 QString());
        QVERIFY(UnRapporto(amb->dialoghi, "griOrdini_DblClick"));
        QVERIFY(schermo->picDettaglio->isHidden());
        // The table is back by now, so the same double click succeeds: the earlier failure has
        // left nothing behind that blocks the detail.
        doppioClic(lista(), record(1234));
        QVERIFY(schermo->picDettaglio->isVisible());
        amb->dialoghi.azzera();
        QCOMPARE(ServerProva::senzaTabella("lc_ordine_corpo", [&] { doppioClic(lista(), record(10)); }),
                 QString());
        QVERIFY(UnRapporto(amb->dialoghi, "griOrdini_DblClick"));
        QVERIFY(schermo->picDettaglio->isVisible());
        // Heading and lines must both still speak of 1234. Writing the new number before the query
        // has succeeded would put the heading of order 10 over the lines of another order.
        QCOMPARE(Controllo<QLabel>(schermo.get(), "lbDettaglio_1")->text(),
                 QString("Dettaglio ordine numero 1234"));
        QCOMPARE(mostrati(*schermo->picDettaglio->griOrdiniCorpo, "descrizione"),
                 (QStringList{"OPTIMA TORICA", "VISIOFLEX 6"}));
        QVERIFY(!schermo->chiuso());
    }

    // The real component's refusals as the optician sees them, each after one click that sent one
    // initialisation.
    void theRealComponentsRefusalsOnScreen_data() {
        QTest::addColumn<QByteArray>("corpo");
        // The enumeration travels as an int, a type Qt's test tables already know, and is turned
        // back when the reply is built.
        QTest::addColumn<int>("chiusura");
        QTest::addColumn<bool>("senzaLunghezza");
        QTest::addColumn<QString>("errore");
        const int corretta = int(ServerGatewayProva::Chiusura::Corretta);
        QTest::newRow("the gateway hangs up")
            << QByteArray() << int(ServerGatewayProva::Chiusura::SenzaRisposta) << false
            << "Il sito di pagamento ha chiuso il collegamento senza rispondere.";
        QTest::newRow("1 MB error text") << "error=" + QByteArray(1 << 20, 'x') << corretta << false
                                         << "La risposta del sito di pagamento supera la lunghezza ammessa.";
        // In the form encoding a plus is a blank and %3A a colon, so the text decodes to
        // "Terminale non valido: segreto-terminale" before the password is looked for and masked.
        QTest::newRow("the password in the error")
            << QByteArray("error=Terminale+non+valido%3A+segreto-terminale") << corretta << false
            << "Terminale non valido: ********";
        QTest::newRow("a plain http page")
            << QByteArray("paymentid=991&paymentpage=http%3A%2F%2Fbanca.example%2Fpaga") << corretta << false
            << "Il sito di pagamento ha indicato una pagina di pagamento che non è un indirizzo sicuro "
               "(https).";
        // Today's bytes that are no UTF-8 would reach the bank's page as replacement characters.
        QTest::newRow("an id that is no UTF-8")
            << QByteArray("paymentid=99%FF1&paymentpage=https%3A%2F%2Fbanca.example%2Fpaga") << corretta
            << false << "Risposta non valida dal sito di pagamento.";
        // The repeated id comes after a reply that would otherwise be complete and valid. Taking
        // the first or the last would be a guess about which payment is meant, so the whole reply
        // is refused.
        QTest::newRow("two payment ids")
            << QByteArray("paymentid=991&paymentpage=https%3A%2F%2Fbanca.example%2Fpaga&paymentid=992")
            << corretta << false << "Risposta non valida dal sito di pagamento.";
        QTest::newRow("cut short")
            << QByteArray("paymentid=991&paymentpage=https%3A%2F%2Fbanca.example%3A44")
            << int(ServerGatewayProva::Chiusura::SenzaTls) << true
            << "La risposta del sito di pagamento è incompleta: il collegamento si è interrotto prima della "
               "fine.";
    }
    void theRealComponentsRefusalsOnScreen() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, chiusura);
        QFETCH(bool, senzaLunghezza);
        QFETCH(QString, errore);
        // The rule refers to the locals fetched above; they are still alive when paga() makes the
        // request that calls it.
        usaGatewayReale([&](const ServerGatewayProva::Richiesta&) {
            ServerGatewayProva::Risposta r;
            r.corpo = corpo;
            r.chiusura = ServerGatewayProva::Chiusura(chiusura);
            r.senzaLunghezza = senzaLunghezza;
            return r;
        });
        apri();
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        // One click, one request: the component does not try again by itself, not even when the
        // gateway hangs up, since a second initialisation could open a second payment.
        QCOMPARE(gateway->richieste.size(), 1);
        QCOMPARE(amb->dialoghi.testi(),
                 (QStringList{domanda(1234), MessaggiPagamento::ErroreGateway(errore)}));
        // Only the last line is compared, because the status lines before it depend on how far the
        // connection came in each case.
        QCOMPARE(schermo->lbCarta->text().split('\n').last(), errore);
        QVERIFY(amb->shell.aperti.isEmpty());
        QVERIFY(!schermo->chiuso());
    }

    // --- activation --------------------------------------------------------------------------------

    void anOrderPaidMeanwhileLeavesTheListOnActivation() {
        apri();
        lista().impostaRecordCorrente(record(10));
        server->esegui("UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = 22");
        attiva(schermo.get());
        // Order 10 was at position 4 and is now at 3, since 22 left from above it. The selection
        // has to follow the order's id; kept by position, it would point past the last record.
        QCOMPARE(ids(), (QStringList{"1234", "21", "20", "10"}));
        // The selected order stays selected.
        QCOMPARE(lista().cellAt(lista().recordCorrente() + 1, 1).toLongLong(), 10);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void theLastOrderPaidMeanwhileLeavesNothingToPay() {
        apri("UNO");
        server->esegui("UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = 50");
        // The empty view has to appear on this path too, not just when the screen opens with no
        // orders.
        attiva(schermo.get());
        QVERIFY(lista().isHidden());
        QVERIFY(schermo->cmdMenu[0]->isHidden());
        QVERIFY(schermo->lbNiente->isVisible());
    }

    void activationHidesThePaymentPanelButNotAfterOurOwnMessageBox() {
        apri();
        registro->stato = PagamentoCarta::Rifiutato;
        registro->errore = "rifiutato";
        amb->dialoghi.rispondi(Risposta::Si);
        paga(1234);
        QVERIFY(schermo->picCarta->isVisible());
        // This row is the telltale: the list still shows five orders until it is read again, and
        // four afterwards, so its size says whether an activation caused a reading.
        server->esegui("UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = 22");
        {
            // One of our message boxes takes the activation and gives it back.
            QMessageBox box(schermo.get());
            // The box exists while the screen loses the activation and is destroyed at the end of
            // the block, before the activation returns. The screen must therefore notice it at the
            // deactivation and remember it; looking for it at the activation would be too late.
            attiva(schermo.get(), QEvent::WindowDeactivate);
        }
        attiva(schermo.get());
        QVERIFY(schermo->picCarta->isVisible());
        QCOMPARE(ids().size(), 5);
        // Another window's activation hides the panel and reads the list again.
        attiva(schermo.get(), QEvent::WindowDeactivate);
        // The same pair of events with no box in between, so the screen takes it for a return from
        // another window. It also shows that the memory of the box was used up by the first
        // return.
        attiva(schermo.get());
        QVERIFY(schermo->picCarta->isHidden());
        QCOMPARE(ids().size(), 4);
    }
};

// Creates the application object that widgets need and runs the slots in order. The .moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestFmOrdiniConCarta)
#include "tst_fmOrdiniConCarta.moc"
