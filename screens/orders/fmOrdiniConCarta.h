#pragma once

#include "PagamentoCarta.h"
#include "SchermoOrdini.h"

#include <QVariant>
#include <array>
#include <memory>

class PannelloFlottante;
class QLabel;
class QPushButton;
class TestoACapo;

// The card payments: the logged-in optician's orders to be paid by credit card and not paid yet, newest
// first, in `griOrdini`; a double click shows the order's lines (`picDettaglio`), `cmdMenu_1` the
// distributor's notes on changes (`picNoteOrdine`), `cmdMenu_0` starts the payment of the selected order
// through the gateway component after the checks and the question, with its progress on the payment
// panel `picCarta`; what the gateway gives back is checked before the bank's page is opened, and every
// text of the gateway is shown on one line, bounded and without the terminal password (a fixed sentence in
// its place when it cannot be looked through for it). With no such order only the title, `lbNiente` and
// the back picture show. It writes nothing to either database; a payment start that opened the bank's page
// closes the screen. Opening it lets the payment component get ready for its first secure connection away
// from the window (PagamentoCarta::prepara).
//
// Whenever the screen becomes the active window again (after another window of the program or another
// program, not after its own message boxes) the payment panel is hidden and the list is read again, so
// that an order paid meanwhile leaves it; the selected order stays selected while it is listed.
//
// Keys: Esc closes the detail panel, else the screen; F11 toggles the confidential mode (the order's
// total and the line total hidden).
class fmOrdiniConCarta : public SchermoOrdini {
    Q_OBJECT

public:
    explicit fmOrdiniConCarta(QWidget* genitore = nullptr);
    ~fmOrdiniConCarta() override;

    // Shows the screen modally over `sopra` (the home page); it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

    // 0 starts the payment of the selected order, 1 shows its notes on changes.
    void cmdMenu_Click(int indice);

    // Starts the card payment of the order `idOrdine`: true when the bank's payment page was opened
    // (the screen is then closed). Every refusal shows its message and gives false.
    bool AvviaPagamentoConCarta(const QVariant& idOrdine);
    // The component's status event: the message and a line break appended to `lbCarta`, shown at once.
    void MyObj_StatusMessage(const QString& messaggio);

    QLabel* lbNiente = nullptr;
    std::array<QPushButton*, 2> cmdMenu{};
    PannelloFlottante* picNoteOrdine = nullptr;
    QLabel* lbNote = nullptr;
    PannelloFlottante* picCarta = nullptr;
    TestoACapo* lbCarta = nullptr;
    // The gateway component of the payment being started; kept after a refusal until the next start.
    std::unique_ptr<PagamentoCarta> MyObj;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool event(QEvent* evento) override;

private:
    void leggiElenco();
    // Without orders to pay only the title, lbNiente and the back picture show.
    void mostraElenco();
    // The value of the current row's cell at `posizione`; invalid without a current row.
    QVariant cella(int posizione) const;
    // What the screen shows of a text from the gateway (status lines, error text, payment id and page):
    // the terminal password masked, on one line, the length bounded (TestoGatewayMostrato).
    QString mostrato(const QString& testoGateway) const;
    // Appends `righe` to `lbCarta`, which wraps each run of characters without blanks where the panel's
    // line ends.
    void aggiungiACarta(const QString& righe);

    bool caricato_ = false;
    bool attivato_ = false;
    bool disattivatoDaMessaggio_ = false;
};
