/*
 * Builds one floating panel and uses it for two kinds of article, spectacle frames and stock
 * items, to choose type, quantity and note and add a line to the cart. apriOcchiale and apriStock
 * copy the record, set the cost and reset the quantity to 1; later quantity changes recompute the
 * two price labels. Adding hands the base class a check, a line builder and a closing step.
 * occhiale_ tells which opener ran last and decides how the line is built, so an opener must have
 * run before a line is made.
 */
#include "PannelloOcchiali.h"

#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "DescrizioneOcchiale.h"
#include "Didascalia.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "LimitiServer.h"
#include "NumeriItaliani.h"
#include "QuantitaIntera.h"
#include "RigaCarrelloOcchiali.h"
#include "SelettoreQuantita.h"
#include "Tavolozza.h"
#include "ValidatoreByte.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Larghezza = 520;
constexpr int AltezzaTitolo = 30;
// The fixed positions below must fit this height: the add button, the lowest item, ends at 278 +
// 46 = 324, which leaves 12 pixels.
constexpr int AltezzaInterno = 336;

const char* FoglioStile = R"(
QLineEdit, QComboBox { background: #ffffff; color: #102040; border: 1px solid #8d99a8; border-radius: 3px;
                       padding: 1px 4px; selection-background-color: #bcd3f5; selection-color: #102040; }
QLineEdit:focus, QComboBox:focus { border: 1px solid #3b74cc; }
QComboBox::drop-down { border: none; width: 14px; }
QPushButton { background: #f4f6ff; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 5px; }
QPushButton:hover { background: #ffffc0; }
QPushButton:pressed { background: #c0c0ff; }
)";

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, QRect posto, double punti,
                  bool grassetto, uint32_t colore,
                  Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
    return NuovaDidascalia(genitore, QString::fromLatin1(nome), testo, posto,
                           CarattereSchermo(punti, grassetto), colore, allineamento);
}

// An empty result means no usable price and is kept apart from zero: the panel then writes "non
// disp." instead of an amount. The field itself must exist, since Recordset::value throws for an
// unknown name, and also when there is no current row.
std::optional<Valuta> prezzo(const Recordset& riga, const char* campo) {
    const QVariant v = riga.value(QString::fromLatin1(campo));
    if (!NumeriItaliani::eNumero(v)) return std::nullopt;
    return NumeriItaliani::aValuta(v);
}

} // namespace

PannelloOcchiali::PannelloOcchiali(QWidget* schermo)
    : PannelloFlottante(schermo, {.larghezza = Larghezza,
                                  .altezzaTitolo = AltezzaTitolo,
                                  .altezzaInterno = AltezzaInterno,
                                  .titolo = QStringLiteral("QUANTITA' DA AGGIUNGERE AL CARRELLO"),
                                  .puntiTitolo = 9.5,
                                  .sfondo = QStringLiteral("#404040"),
                                  .bordo = QStringLiteral("#2f45d8"),
                                  .suggerimentoChiudi = QStringLiteral("Chiudi")}) {
    // Appended rather than assigned, so that the style the widget already has is kept.
    setStyleSheet(styleSheet() + QString::fromUtf8(FoglioStile));
    connect(this, &PannelloFlottante::titoloCliccato, this, [this](int i) { lbQuantitaCarrello_Click(i); });
    connect(this, &PannelloFlottante::pulsanteCliccato, this, [this] { lbAggiungi1_Click(); });

    QFrame* interno = this->interno();
    const int w = interno->width();
    const uint32_t chiaro = 0xFFFFFF;
    const uint32_t scuro = Tavolozza::TestoScuro;

    lbModello1 = etichetta(interno, "lbModello1", {}, {20, 8, w - 40, 46}, 10, true, chiaro);
    lbModello1->setWordWrap(true);

    picTipo = new QWidget(interno);
    picTipo->setObjectName(QStringLiteral("picTipo"));
    // Positions inside picTipo count from its own corner, not from that of interno. The 200-pixel
    // combo and a 12-pixel gap put txAltro at 212, and its width of w - 40 - 212 makes it end at
    // the right edge of picTipo.
    picTipo->setGeometry(20, 60, w - 40, 52);
    etichetta(picTipo, "lbTipo", QStringLiteral("Tipo"), {0, 0, 120, 18}, 8, true, chiaro);
    cbTipo = new CasellaCombinata(picTipo);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->impostaSoloElenco(true);
    cbTipo->setFont(CarattereSchermo(9));
    cbTipo->setGeometry(0, 20, 200, 28);
    connect(cbTipo, &CasellaCombinata::voceScelta, this, [this] { cbTipo_Click(); });
    txAltro = new QLineEdit(picTipo);
    txAltro->setObjectName(QStringLiteral("txAltro"));
    ValidatoreByte::applica(txAltro, ByteColonnaText); // it goes into the line's description
    txAltro->setFont(CarattereSchermo(9));
    txAltro->setGeometry(212, 20, w - 40 - 212, 28);
    txAltro->hide();

    etichetta(interno, "lbQuantita", QStringLiteral("quantità"), {20, 118, 184, 18}, 8, true, scuro);
    SelettoreQuantita::Aspetto selettore;
    selettore.larghezzaPulsante = 40;
    selettore.spazio = 6;
    selettore.puntiCampo = 13;
    selettore.puntiPulsanti = 14;
    quantita_ = new SelettoreQuantita(interno, {20, 138, 184, 36}, selettore,
                                      SelettoreQuantita::DopoNonNumero::Ferma);
    // This is the selector's own field, not a second widget, so the focus, totals and validation
    // code works on the same text the selector changes.
    txQuantita1 = quantita_->campo();
    connect(quantita_, &SelettoreQuantita::cambiata, this, [this] { txQuantita1_Change(); });

    lbAcquisto1 = etichetta(interno, "lbAcquisto1", {}, {230, 130, w - 250, 20}, 9.5, false, scuro,
                            Qt::AlignRight | Qt::AlignVCenter);
    lbTotale1 = etichetta(interno, "lbTotale1", {}, {230, 152, w - 250, 26}, 12, true, scuro,
                          Qt::AlignRight | Qt::AlignVCenter);

    lbDispCarrello = etichetta(interno, "lbDispCarrello", QStringLiteral("DISPONIBILE"),
                               {20, 184, w - 40, 30}, 13, true, 0x26B73C, Qt::AlignCenter);

    lbNotaRiga = etichetta(interno, "lbNotaRiga", QStringLiteral("inserisci qui una nota per l'articolo"),
                           {20, 218, w - 40, 18}, 8, false, scuro);
    txNotaRiga = new QLineEdit(interno);
    txNotaRiga->setObjectName(QStringLiteral("txNotaRiga"));
    ValidatoreByte::applica(txNotaRiga, ByteColonnaText); // lc_ordine_corpo.note_cliente
    txNotaRiga->setFont(CarattereSchermo(10));
    txNotaRiga->setGeometry(20, 238, w - 40, 30);

    impostaColoriPulsante(Tavolozza::PulsanteRiposo, Tavolozza::PulsanteSopra);
    creaPulsante(QStringLiteral("F10 - Aggiungi al Carrello"), {20, 278, w - 40, 46}, 12, std::nullopt,
                 QStringLiteral("color: #0000c0; background: transparent;"));

    // The calls form a chain and must stay in this order, because each one places its second
    // widget right after its first.
    setTabOrder(cbTipo, txAltro);
    setTabOrder(txAltro, txQuantita1);
    setTabOrder(txQuantita1, txNotaRiga);
}

// The first entry is the one elencoTipi preselects. "Altro" must match the comparison in
// cbTipo_Click, apart from case, or the free-text field would not appear.
QStringList PannelloOcchiali::TipiOcchiale() {
    return {QStringLiteral("Mont. Completa"), QStringLiteral("Filtri"), QStringLiteral("Aste"),
            QStringLiteral("Terminali"), QStringLiteral("Altro")};
}

// A sold-out item loses the complete frame from its choices, so the preselected entry becomes
// "Aste Sostituzione" instead of "Mont. Completa".
QStringList PannelloOcchiali::TipiStock(bool esaurito) {
    if (esaurito) return {QStringLiteral("Aste Sostituzione"), QStringLiteral("Ponte Sostituzione")};
    return {QStringLiteral("Mont. Completa"), QStringLiteral("Aste Sostituzione"),
            QStringLiteral("Ponte Sostituzione")};
}

// --- opening ---------------------------------------------------------------------------------------

void PannelloOcchiali::elencoTipi(const QStringList& tipi) {
    // Emptied first so that entries from an earlier opening do not pile up. The list passed in
    // must have at least one entry, because first() below requires it.
    cbTipo->svuotaElenco();
    for (const QString& t : tipi)
        cbTipo->aggiungiVoce(t);
    cbTipo->impostaTesto(tipi.first());
}

void PannelloOcchiali::apri(const Recordset& riga, bool occhiale, int16_t indiceScheda, uint32_t sfumatura) {
    // The copy shares the rows but has its own position, so the caller may move or close its
    // recordset while the panel is open without changing the article to be added.
    riga_ = riga;
    occhiale_ = occhiale;
    indiceScheda_ = indiceScheda;
    picTipo->show();
    txAltro->hide();
    txAltro->clear();
    // A panel already open is refilled where it stands, without being centred again.
    if (isHidden()) apriCentrato(sfumatura);
}

void PannelloOcchiali::apriOcchiale(const Recordset& occhiale, const DisponibilitaOcchiale& disponibilita,
                                    int16_t indiceScheda) {
    disponibilita_ = disponibilita;
    lbDispCarrello->show();
    apri(occhiale, true, indiceScheda, Tavolozza::SfumaturaAttesa);
    elencoTipi(TipiOcchiale());
    lbModello1->setText(DescrizioneOcchiale(riga_));
    // The cost is set before the quantity, because a quantity change can recompute the totals and
    // would then use the previous article's price.
    costo_ = prezzo(riga_, "Acquisto");
    quantita_->impostaTesto(QStringLiteral("1"));
    // Called outright because the price may be new even when the quantity text was already 1.
    CalcolaTotaleOcchiali();
    txQuantita1->setFocus();
    txQuantita1->selectAll();
}

void PannelloOcchiali::apriStock(const Recordset& articolo, int16_t indiceScheda) {
    lbDispCarrello->hide();
    // This test has to come before apri, which opens a hidden panel. riga_ still holds the
    // previous article here, so Esaurito is read from articolo; textOrEmpty lets Null count as not
    // sold out, where text would throw, and toUpper accepts "s" as well.
    if (isHidden())
        elencoTipi(
            TipiStock(articolo.textOrEmpty(QStringLiteral("Esaurito")).toUpper() == QLatin1String("S")));
    apri(articolo, false, indiceScheda, Tavolozza::SfumaturaAcquisto);
    lbModello1->setText(DescrizioneOcchialeStock(riga_));
    costo_ = prezzo(riga_, "conf");
    quantita_->impostaTesto(QStringLiteral("1"));
    CalcolaTotaleOcchiali();
    txQuantita1->setFocus();
    txQuantita1->selectAll();
}

// Hides the labels only: costo_ and the label texts are still kept up to date, so the figures are
// current when shown again, and the line for the cart does not depend on this setting.
void PannelloOcchiali::impostaConfidenziale(bool confidenziale) {
    confidenziale_ = confidenziale;
    lbAcquisto1->setVisible(!confidenziale);
    lbTotale1->setVisible(!confidenziale);
}

// --- type, quantity, prices --------------------------------------------------------------------------

void PannelloOcchiali::cbTipo_Click() {
    if (cbTipo->testo().toUpper() == QLatin1String("ALTRO")) {
        txAltro->show();
        txAltro->setFocus();
    } else {
        // The text stays in the hidden field and comes back if "Altro" is chosen again;
        // rigaCarrello leaves it out meanwhile.
        txAltro->hide();
    }
}

void PannelloOcchiali::cmdPiuMeno_Click(int indice) {
    quantita_->passo(indice);
}

void PannelloOcchiali::txQuantita1_Change() {
    // When RiscriviTotali says no, the labels keep the amounts they already show.
    if (RiscriviTotali(quantita_->leggiTesto())) CalcolaTotaleOcchiali();
}

void PannelloOcchiali::CalcolaTotaleOcchiali() {
    Trappa(occhiale_ ? QStringLiteral("CalcolaTotaleOcchiali") : QStringLiteral("CalcolaTotaleOcchialiStock"),
           [&] {
               // Without a cost both labels are overwritten, so that no amount from an earlier
               // article remains; the return leaves only the lambda.
               if (!costo_) {
                   lbAcquisto1->setText(QStringLiteral("Acquisto: non disp."));
                   lbTotale1->setText(QStringLiteral("Totale: non disp."));
                   return;
               }
               // The quantity is read as a Valuta, so the total is a fixed-point product: 12.50 ×
               // 3 is 125000 × 30000 / 10000 = 375000 units, or 37.50. Text that is no number
               // spoils only the total; the unit price is still shown.
               const std::optional<Valuta> quantita = NumeriItaliani::valutaSeNumero(txQuantita1->text());
               lbAcquisto1->setText(QStringLiteral("Acquisto: ") + FormattaImporto(*costo_));
               lbTotale1->setText(quantita ? QStringLiteral("Totale: ") + FormattaImporto(*costo_ * *quantita)
                                           : QStringLiteral("Totale: non disp."));
           });
}

// --- adding and closing ------------------------------------------------------------------------------

void PannelloOcchiali::lbAggiungi1_Click() {
    // A line that could not be made, or not stored, changes nothing else: the panel stays as it is.
    aggiungi({.controlla = [this] { return sceltaValida(); },
              .riga = [this] { return rigaCarrello(); },
              .dopo = [this] { lbQuantitaCarrello_Click(1); },
              .riposoAllaFine = true});
}

// Must have returned true before rigaCarrello runs, which dereferences the same quantity without
// testing it. The totals accept any number, but here the text must also pass QuantitaIntera.
bool PannelloOcchiali::sceltaValida() {
    if (!QuantitaIntera(txQuantita1->text())) {
        rifiuta(QStringLiteral("Attezione, quantita errata"), txQuantita1);
        return false;
    }
    // A price that is not available goes to the cart as 0; one below zero is a wrong price.
    if (costo_ && *costo_ < Valuta()) {
        rifiuta(QStringLiteral("Attenzione, prezzo non disponibile: l'articolo non può essere aggiunto al "
                               "carrello."),
                txQuantita1);
        return false;
    }
    return true;
}

RigaCarrello PannelloOcchiali::rigaCarrello() const {
    SceltaOcchiale scelta;
    scelta.descrizione = lbModello1->text();
    scelta.tipo = cbTipo->testo();
    // The hidden flag, not the text, tells whether the free description counts, so words left over
    // from an earlier "Altro" do not reach the cart. isHidden() looks at the field's own flag and
    // does not depend on whether its parents are on screen.
    if (occhiale_ && !txAltro->isHidden()) scelta.altro = txAltro->text();
    scelta.quantita = *QuantitaIntera(txQuantita1->text());
    scelta.nota = txNotaRiga->text();
    scelta.indiceScheda = indiceScheda_;
    // disponibilita_ is set only by apriOcchiale and may date from an earlier frame, so it is
    // passed on for frames alone.
    return occhiale_ ? RigaCarrelloOcchiale(riga_, scelta, disponibilita_) : RigaCarrelloStock(riga_, scelta);
}

// Serves both a click on the title and the end of a successful add; the index makes no difference.
// The panel is hidden before the signal goes out, so directly connected receivers already find it
// closed. The fields keep their contents until they are next set.
void PannelloOcchiali::lbQuantitaCarrello_Click(int) {
    hide();
    emit chiusura();
}
