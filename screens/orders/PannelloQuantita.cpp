/*
 * Edits the quantity and the note of one cart line and shows the price that follows from them.
 * carica copies the line's ID, unit price and carton factor into members, and from then on the
 * totals are computed from these and the typed text, without reading the cart again. A change of
 * the quantity field goes through txQuantita1_Change to CalcolaTotaleOcchiali. The button writes
 * the line by its ID; the signals then tell the owner to read the cart again and to free its grid.
 */
#include "PannelloQuantita.h"

#include "AggiornaRigaCarrello.h"
#include "CarattereSchermo.h"
#include "Didascalia.h"
#include "Errore.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "LimitiServer.h"
#include "NumeriItaliani.h"
#include "QuantitaIntera.h"
#include "Recordset.h"
#include "SelettoreQuantita.h"
#include "Tavolozza.h"
#include "ValidatoreByte.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Larghezza = 480;
constexpr int AltezzaTitolo = 32;
// The controls are placed by hand within this height: the button ends at 216 + 50 = 266, which
// leaves 26 pixels below it.
constexpr int AltezzaInterno = 292;

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto, double punti,
                  bool grassetto = false) {
    return NuovaDidascalia(genitore, nome, testo, posto, CarattereSchermo(punti, grassetto),
                           Tavolozza::TestoScuro);
}

} // namespace

PannelloQuantita::PannelloQuantita(QWidget* schermo)
    : PannelloFlottante(schermo, {.larghezza = Larghezza,
                                  .altezzaTitolo = AltezzaTitolo,
                                  .altezzaInterno = AltezzaInterno,
                                  .titolo = QStringLiteral("QUANTITA' DA MODIFICARE "),
                                  .puntiTitolo = 10,
                                  .suggerimentoChiudi = QStringLiteral("Chiudi")}) {
    connect(this, &PannelloFlottante::titoloCliccato, this, [this] { lbQuantitaCarrello_Click(); });
    QFrame* interno = this->interno();
    const int w = interno->width();

    lbModello1 = etichetta(interno, "lbModello1", {}, {20, 12, w - 40, 50}, 10, true);
    lbModello1->setWordWrap(true);
    lbModello1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lbQuantita = etichetta(interno, "lbQuantita", QStringLiteral("quantità"), {20, 70, 200, 20}, 9);
    SelettoreQuantita::Aspetto selettore;
    selettore.larghezzaPulsante = 40;
    selettore.spazio = 6;
    selettore.puntiCampo = 13;
    selettore.puntiPulsanti = 14;
    selettore.stileCampo = QStringLiteral(
        "QLineEdit { background: white; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px; }");
    selettore.stilePulsanti = QStringLiteral(
        "QPushButton { background: #f4f6ff; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px; }"
        "QPushButton:hover { background: #ffffc0; }"
        "QPushButton:pressed { background: #c0c0ff; }");
    quantita_ = new SelettoreQuantita(interno, {20, 92, 184, 36}, selettore,
                                      SelettoreQuantita::DopoNonNumero::Prosegui);
    txQuantita1 = quantita_->campo();
    connect(quantita_, &SelettoreQuantita::cambiata, this, [this] { txQuantita1_Change(); });

    // Starting at 236 with width w - 256, the label ends at w - 20, the same right margin as the
    // note field.
    lbAcquisto1 = etichetta(interno, "lbAcquisto1", {}, {236, 88, w - 256, 20}, 9.5);
    lbAcquisto1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbTotale1 = etichetta(interno, "lbTotale1", {}, {236, 110, w - 256, 24}, 12, true);
    lbTotale1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lbNotaRiga = etichetta(interno, "lbNotaRiga", QStringLiteral("nota articolo"), {20, 142, 200, 20}, 9);
    txNotaRiga = new QLineEdit(interno);
    txNotaRiga->setObjectName(QStringLiteral("txNotaRiga"));
    ValidatoreByte::applica(txNotaRiga, ByteColonnaText); // lc_ordine_corpo.note_cliente
    txNotaRiga->setGeometry(20, 164, w - 40, 32);
    txNotaRiga->setFont(CarattereSchermo(10));
    txNotaRiga->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px;"
        " padding: 0 6px; }"));

    impostaColoriPulsante(Tavolozza::PulsanteRiposo, Tavolozza::PulsanteSopra);
    creaPulsante(QStringLiteral("Aggiorna Carrello"), {20, 216, w - 40, 50}, 12, std::nullopt,
                 QStringLiteral("color: #0000c0; background: transparent;"));
    connect(this, &PannelloFlottante::pulsanteCliccato, this, [this] { lbAggiungi1_Click(); });

    setTabOrder(txQuantita1, txNotaRiga);
}

void PannelloQuantita::mostra() {
    apriCentrato(Tavolozza::SfumaturaAttesa);
}

// The price and the factor are set before the quantity text, because setText can run
// txQuantita1_Change at once, and that handler would otherwise multiply by the values of the line
// shown before.
void PannelloQuantita::carica(const Recordset& riga) {
    id_ = riga.value("ID").toLongLong();
    // Cleared first, so that a Null or unreadable price does not leave the former line's price in
    // place.
    unitario_.reset();
    if (!riga.isNull("acquisto_variaz")) {
        try {
            unitario_ = riga.valuta("acquisto_variaz");
        } catch (const Errore&) { // text that is no number: no price to show
        }
    }
    const bool cartone = riga.textOrEmpty("udm") == QLatin1String("CARTONE");
    // The multiplier turns cartons into pieces: with `altro2` 12, a quantity of 2 counts as 24
    // pieces. On other units `altro2` is ignored, even when it holds a value.
    fattore_ = cartone && !riga.isNull("altro2") ? riga.value("altro2").toLongLong() : 1;

    lbModello1->setText(riga.textOrEmpty("descrizione"));
    // Setting the same text raises no change: the prices are computed below either way.
    txQuantita1->setText(riga.textOrEmpty("Quantita"));
    txNotaRiga->setText(riga.textOrEmpty("altro3"));
    CalcolaTotaleOcchiali();
    txQuantita1->setFocus();
    // With the whole quantity selected, the first digit typed replaces it.
    txQuantita1->selectAll();
}

void PannelloQuantita::chiudi() {
    // Hidden before the signal, so a receiver that looks at the panel finds it closed already.
    hide();
    emit grigliaLibera();
}

void PannelloQuantita::impostaConfidenziale(bool confidenziale) {
    lbAcquisto1->setVisible(!confidenziale);
    lbTotale1->setVisible(!confidenziale);
}

void PannelloQuantita::CalcolaTotaleOcchiali() {
    Trappa("CalcolaTotaleOcchiali", [&] {
        // A missing price is not treated as zero: both labels say so, and the quantity is not even
        // read. Otherwise, a unit price of 4.50 with quantity 2 and factor 12 gives 4.50 × 2 × 12
        // = 108.00.
        if (!unitario_) {
            lbAcquisto1->setText(QStringLiteral("Acquisto: non disp."));
            lbTotale1->setText(QStringLiteral("Totale: non disp."));
            return;
        }
        const std::optional<Valuta> quantita = NumeriItaliani::valutaSeNumero(txQuantita1->text());
        lbAcquisto1->setText(QStringLiteral("Acquisto: ") + FormattaImporto(*unitario_));
        // A quantity that is no number makes no total.
        lbTotale1->setText(quantita ? QStringLiteral("Totale: ") +
                                          FormattaImporto(*unitario_ * *quantita * fattore_)
                                    : QStringLiteral("Totale: non disp."));
    });
}

void PannelloQuantita::txQuantita1_Change() {
    // leggiTesto sorts the text into four cases, and only two of them recompute. In the other two
    // the labels keep their last total for the moment.
    switch (quantita_->leggiTesto()) {
    case TestoQuantita::SenzaCifre: // the field has taken "1", which runs this handler again
    case TestoQuantita::InCorso:    // the total waits for the digits
        return;
    case TestoQuantita::Numero:
    case TestoQuantita::NonQuantita: // no total is made of it, and the update refuses it
        CalcolaTotaleOcchiali();
        return;
    }
}

void PannelloQuantita::cmdPiuMeno_Click(int indice) {
    quantita_->passo(indice);
}

// A refused update leaves the panel open with what was typed. After a successful one `aggiornata`
// goes out before `grigliaLibera`, so a directly connected screen has read the cart again by the
// time its grid is enabled.
void PannelloQuantita::lbAggiungi1_Click() {
    if (AggiornaRigaCarrello(id_, txQuantita1->text(), txNotaRiga->text())) {
        emit aggiornata();
        hide();
    }
    emit grigliaLibera();
}

void PannelloQuantita::lbQuantitaCarrello_Click() {
    chiudi();
}
