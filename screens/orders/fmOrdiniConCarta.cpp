/*
 * Lists the customer's orders that wait for card payment and starts the payment of the selected
 * one. A button click goes to cmdMenu_Click, which checks the selected row's cells;
 * AvviaPagamentoConCarta then checks the order itself, initialises the payment through MyObj and
 * hands the payment page to the shell. The list is read on load and again on later activations.
 * The flags caricato_, attivato_ and disattivatoDaMessaggio_ decide together whether an activation
 * reads it.
 */
#include "fmOrdiniConCarta.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "Dialoghi.h"
#include "Didascalia.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LayoutGriglia.h"
#include "NumeriItaliani.h"
#include "OrdiniCliente.h"
#include "PagamentoOrdine.h"
#include "PannelloDettaglioOrdine.h"
#include "PannelloFlottante.h"
#include "RidisegnaOra.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Shell.h"
#include "StileColonna.h"
#include "Tavolozza.h"
#include "TestoACapo.h"
#include "TestoGateway.h"

#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Positions for cellAt, tied to the order of colonneOrdini: totale 6, pagato 7, note 8,
// note_variazione 9, autorizza_pagamento 10. A column put in before them shifts the rest, and the
// payment checks would then read the wrong cells.
constexpr int ColonnaId = 1;
constexpr int ColonnaTotale = 6;
constexpr int ColonnaPagato = 7;
constexpr int ColonnaNoteVariazione = 9;
constexpr int ColonnaAutorizza = 10;

// The shared heading columns come first, so a column added to colonneTestata also moves the ones
// appended here.
QVector<ColonnaProgetto> colonneOrdini() {
    return SchermoOrdini::colonneTestata() +
           QVector<ColonnaProgetto>{
               {"totale", "totale", "totale", 1200, false, ""},
               {"pagato", "pagato", "pagato", 792, false, ""},
               {"note", "note", "note", 2100, false, ""},
               {"note_variazione", "note_variazione", "note_variazione", 1200, true, ""},
               {"autorizza_pagamento", "autorizza_pagamento", "autorizz", 408, false, ""}};
}

// Entries name their column by key, not by position; note and note_variazione get none here.
LayoutGriglia formatoOrdini() {
    return {SchermoOrdini::formatoTestata() +
            QVector<ColonnaLayout>{
                {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "totale"},
                {.allineamento = sgAlignCenterCenter, .chiave = "pagato"},
                {.allineamento = sgAlignCenterCenter, .chiave = "autorizza_pagamento"}}};
}

// A panel with a title and a lower-case close mark "x".
PannelloFlottante* pannello(QWidget* schermo, const QString& nome, const QString& etichette,
                            const QString& titolo, int larghezza, int altezza) {
    PannelloFlottante::Aspetto a;
    a.larghezza = larghezza;
    a.altezzaInterno = altezza;
    a.titolo = titolo;
    a.nome = nome;
    a.interno = nome + "1";
    a.etichette = etichette;
    auto* p = new PannelloFlottante(schermo, a);
    // The close mark is found by object name, for example lbPagamentoConCarta_1. The panel's
    // constructor must already have created it, since findChild gives null for an unknown name.
    p->findChild<QLabel*>(etichette + "_1")->setText(QStringLiteral("x"));
    // A click on any title label closes the panel, whatever its index. The panel is hidden, not
    // deleted, because the screen opens the same one again.
    QObject::connect(p, &PannelloFlottante::titoloCliccato, p, [p](int) { p->hide(); });
    return p;
}

// The label takes its size from the panel's interior at creation, less 16 pixels at the sides and
// 12 above and below; it does not follow a later resize.
QLabel* testoPannello(PannelloFlottante* p, const QString& nome) {
    QLabel* l = NuovaDidascalia(p->interno(), nome, {}, p->interno()->rect().adjusted(16, 12, -16, -12),
                                CarattereSchermo(10), Tavolozza::TestoScuro, Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The payment panel's status text: as testoPannello's label looks, its long runs wrapped where the line
// ends (TestoACapo).
TestoACapo* testoCarta(PannelloFlottante* p, const QString& nome) {
    auto* t = new TestoACapo(p->interno());
    t->setObjectName(nome);
    t->setGeometry(p->interno()->rect().adjusted(16, 12, -16, -12));
    t->setFont(CarattereSchermo(10));
    t->setStyleSheet(QStringLiteral("TestoACapo { color: %1; background: transparent; }")
                         .arg(ColoriVb::qt(Tavolozza::TestoScuro).name()));
    return t;
}

QPushButton* comando(QWidget* schermo, int indice, const QString& testo, QRect posto) {
    auto* b = new QPushButton(testo, schermo);
    b->setObjectName(QStringLiteral("cmdMenu_%1").arg(indice));
    b->setGeometry(posto);
    b->setFont(CarattereSchermo(10, true));
    b->setCursor(Qt::PointingHandCursor);
    // In a dialog Qt makes push buttons auto-default, so Enter could press one; here that could
    // begin a payment.
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background: #f6f7fd; color: #0b1a3a; border: 1px solid #7aa2ff; border-radius: 8px; }"
        "QPushButton:hover { background: #c0ffff; }"
        "QPushButton:pressed { background: #ffc0c0; }"));
    return b;
}

} // namespace

fmOrdiniConCarta::fmOrdiniConCarta(QWidget* genitore)
    : SchermoOrdini(genitore, QStringLiteral("fmOrdiniConCarta"),
                    QStringLiteral("Praxilo - Ordini da pagare con carta di credito"),
                    QStringLiteral("ORDINI IN ATTESA DI PAGAMENTO CON CARTA DI CREDITO"),
                    SchermoOrdini::colonneRighe(1308, 6300)) {
    // The grid runs from 84 to Altezza - 80, which leaves 16 pixels above the buttons at Altezza -
    // 64.
    griOrdini->setGeometry(20, 84, Larghezza - 40, Altezza - 164);
    griOrdini->impostaColonneProgetto(colonneOrdini());

    lbNiente = NuovaDidascalia(
        this, QStringLiteral("lbNiente"), QStringLiteral("N E S S U N   O R D I N E    D A   P A G A R E"),
        {20, 280, Larghezza - 40, 60}, CarattereSchermo(18, true), 0xC0C0C0, Qt::AlignCenter);
    // Kept beneath the other widgets, so the caption needs no switching: it comes into view when
    // mostraElenco hides the grid.
    lbNiente->lower();

    cmdMenu[0] = comando(this, 0, QStringLiteral("AVVIA IL PAGAMENTO PER L'ORDINE SELEZIONATO"),
                         {20, Altezza - 64, 470, 44});
    cmdMenu[1] = comando(this, 1, QStringLiteral("VISUALIZZA VARIAZIONI ORDINE"),
                         {Larghezza - 490, Altezza - 64, 470, 44});
    for (int i = 0; i < 2; ++i)
        connect(cmdMenu[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMenu_Click(i); });

    // The panels are created after the grid and the buttons, so they stack above them.
    picNoteOrdine = pannello(this, QStringLiteral("picNoteOrdine"), QStringLiteral("lbDettaglioNote"),
                             QStringLiteral("VARIAZIONI ORDINE"), 560, 240);
    lbNote = testoPannello(picNoteOrdine, QStringLiteral("lbNote"));
    picCarta = pannello(this, QStringLiteral("picCarta"), QStringLiteral("lbPagamentoConCarta"),
                        QStringLiteral("INIZIALIZZAZIONE PAGAMENTO CON CARTA"), 640, 300);
    lbCarta = testoCarta(picCarta, QStringLiteral("lbCarta"));
}

fmOrdiniConCarta::~fmOrdiniConCarta() = default;

void fmOrdiniConCarta::mostraModale(QWidget* sopra) {
    fmOrdiniConCarta schermo(sopra);
    schermo.apriModale();
}

// --- list ------------------------------------------------------------------------------------------

void fmOrdiniConCarta::Form_Load() {
    // The payment component's first secure connection loads its library and settings away from the
    // window, while the optician chooses the order.
    PagamentoCarta::prepara();
    Trappa("FormLoad", [&] {
        riempiElenco(OrdiniDaPagareConCarta(sessione().CodiceCliente));
        ApplicaLayout(*griOrdini, formatoOrdini());
        // Set only once the list has been read and laid out; if either step throws, later
        // activations do not try to read the list.
        caricato_ = true;
        mostraElenco();
        GestioneConfidenziale();
    });
}

// With no rows, both grids and both buttons are hidden, so neither command can be clicked without
// an order. The casts give the initializer list one common type.
void fmOrdiniConCarta::mostraElenco() {
    const bool vuoto = elenco_.recordCount() == 0;
    for (QWidget* w : {static_cast<QWidget*>(griOrdini), static_cast<QWidget*>(picDettaglio->griOrdiniCorpo),
                       static_cast<QWidget*>(cmdMenu[0]), static_cast<QWidget*>(cmdMenu[1])})
        w->setVisible(!vuoto);
}

void fmOrdiniConCarta::leggiElenco() {
    // Taken before the refill, which replaces the rows; the order is then found again by its ID,
    // as its position may have changed.
    const QVariant selezionato = cella(ColonnaId);
    riempiElenco(OrdiniDaPagareConCarta(sessione().CodiceCliente));
    mostraElenco();
    if (!selezionato.isValid()) return;
    for (int r = 0; r < elenco_.recordCount(); ++r) {
        // Grid row 0 is the heading, so record 0 is row 1. If the order has left the list nothing
        // matches, and the selection stays as riempiElenco left it.
        if (griOrdini->cellAt(r + 1, ColonnaId) == selezionato) {
            griOrdini->impostaRecordCorrente(r);
            break;
        }
    }
}

// Each deactivation sets the flag afresh. Switching to the browser with no box open leaves it
// false, so coming back counts as an activation and the list is read again.
bool fmOrdiniConCarta::event(QEvent* evento) {
    // Our own message and input boxes take the activation away and give it back: that is no activation
    // of the screen.
    if (evento->type() == QEvent::WindowDeactivate)
        disattivatoDaMessaggio_ =
            !findChildren<QMessageBox*>().isEmpty() || !findChildren<QInputDialog*>().isEmpty();
    return SchermoElenco::event(evento);
}

void fmOrdiniConCarta::Form_Activate() {
    if (disattivatoDaMessaggio_) {
        // Used up by one activation, so the next one is judged on its own deactivation.
        disattivatoDaMessaggio_ = false;
        return;
    }
    Trappa("Form_Activate", [&] {
        picCarta->hide();
        // The first activation follows the load, which has just read the list.
        const bool primo = !attivato_;
        attivato_ = true;
        if (caricato_ && !primo) leggiElenco();
    });
}

// Gives an invalid value when no row is current (record -1 makes riga 0) or when the grid holds
// only its heading. Its text is empty, so a comparison with "S" fails.
QVariant fmOrdiniConCarta::cella(int posizione) const {
    const int riga = griOrdini->recordCorrente() + 1;
    if (riga < 1 || griOrdini->rowCount() <= 1) return {};
    return griOrdini->cellAt(riga, posizione);
}

void fmOrdiniConCarta::cmdMenu_Click(int indice) {
    Trappa("cmdMenu_Click", [&] {
        if (griOrdini->rowCount() <= 1 || griOrdini->recordCorrente() < 0) return;
        const QVariant valore = cella(ColonnaId);
        const QString id = NumeriItaliani::eNumero(valore) ? TestoValore(valore) : QString();
        Dialoghi& dialoghi = Servizi::dialoghi();
        if (indice == 0) {
            // Tested before the authorisation, so a paid order is reported as paid even where its
            // autorizza_pagamento is not "S".
            if (cella(ColonnaPagato).toString() == QLatin1String("S")) {
                dialoghi.avviso(MessaggiPagamento::GiaPagatoElenco(id));
                return;
            }
            // Only an exact "S" passes; an empty cell or a lower-case "s" is refused.
            if (cella(ColonnaAutorizza).toString() != QLatin1String("S")) {
                dialoghi.avviso(MessaggiPagamento::NonAutorizzato(id));
                return;
            }
            if (dialoghi.domanda("Inizio la procedura di pagamento con Carta per l'ordine " + id + "?"))
                AvviaPagamentoConCarta(id);
        } else if (indice == 1) {
            const QVariant note = cella(ColonnaNoteVariazione);
            picNoteOrdine->apriCentrato(Tavolozza::SfumaturaAttesa);
            // Written even when there is no note, otherwise the previous order's text would
            // remain.
            lbNote->setText(note.isValid() ? note.toString() : QString());
        }
    });
}

// --- payment ---------------------------------------------------------------------------------------

bool fmOrdiniConCarta::AvviaPagamentoConCarta(const QVariant& idOrdine) {
    // Returns true only once the shell has opened the payment page; a refusal or an error is
    // reported to the user and gives false.
    Dialoghi& dialoghi = Servizi::dialoghi();
    try {
        // aggiungiACarta only appends, so the text of an earlier attempt has to go first.
        lbCarta->clear();
        // The cells checked in cmdMenu_Click date from the last reading of the list; this check
        // decides on the order itself, before the panel opens.
        const ControlloPagamento controllo = ControllaPagamentoOrdine(idOrdine);
        if (!controllo.ordine) {
            dialoghi.avviso(controllo.rifiuto);
            return false;
        }
        picCarta->apriCentrato(Tavolozza::SfumaturaAttesa);
        // Painted at once, because the initialisation below runs within this same call, before
        // control returns to the event loop.
        RidisegnaOra(picCarta);

        MyObj = PagamentoCarta::crea();
        // Connected before InizializzaPagamento, so that messages sent during the initialisation
        // reach the panel.
        connect(MyObj.get(), &PagamentoCarta::StatusMessage, this, &fmOrdiniConCarta::MyObj_StatusMessage);
        const int16_t stato = InizializzaPagamento(*MyObj, *controllo.ordine, sessione().parametriEPayment);
        if (stato != PagamentoCarta::Accettato) {
            const QString errore = mostrato(MyObj->testoErrore());
            aggiungiACarta("\n" + errore);
            dialoghi.avviso(MessaggiPagamento::ErroreGateway(errore));
            return false;
        }
        RidisegnaOra(picCarta);
        const QString idPagamento = MyObj->idPagamento();
        const QString pagina = MyObj->paginaPagamento();
        // An empty answer means that the payment ID and page can be used; otherwise it holds the
        // text to show.
        const QString rifiuto = ControllaEsitoGateway(idPagamento, pagina);
        if (!rifiuto.isEmpty()) {
            dialoghi.avviso(rifiuto);
            return false;
        }
        aggiungiACarta("\n" + mostrato(idPagamento) + "\n" + mostrato(pagina));
        // Built from the values as the gateway gave them; the versions passed through mostrato are
        // for display only.
        const QString indirizzo = IndirizzoPaginaPagamento(pagina, idPagamento);
        if (!Servizi::shell().apri(indirizzo)) {
            dialoghi.avviso(MessaggiPagamento::PaginaNonAperta(mostrato(indirizzo)));
            return false;
        }
        imgBack_Click();
        MyObj.reset();
        return true;
    } catch (const Errore& e) {
        // For this error number the panel is hidden before the error is reported; after other
        // errors it stays open with the messages received so far.
        if (e.numero == 429) picCarta->hide();
        GestioneErrore(e, "AvviaPagamentoConCarta");
    } catch (const std::exception& e) {
        GestioneErrore(ErroreDa(e), "AvviaPagamentoConCarta");
    }
    return false;
}

// Gateway text goes through here before it is shown; TestoGatewayMostrato is given the password
// along with it. New code that displays such text should do the same.
QString fmOrdiniConCarta::mostrato(const QString& testoGateway) const {
    return TestoGatewayMostrato(testoGateway, sessione().parametriEPayment.TranportalPassword);
}

// The line break follows the message here but precedes the text in AvviaPagamentoConCarta, so a
// status "A" and then an error "B" appear with a blank line between them.
void fmOrdiniConCarta::MyObj_StatusMessage(const QString& messaggio) {
    aggiungiACarta(mostrato(messaggio) + "\n");
    RidisegnaOra(lbCarta);
}

// Adds no separator; callers supply their own line breaks.
void fmOrdiniConCarta::aggiungiACarta(const QString& righe) {
    lbCarta->setText(lbCarta->text() + righe);
}
