/*
 * Fills and shows the floating panel with the lines of one order. The constructor builds the grid
 * once and ties it to `righe_`; mostraOrdine then replaces the rows, binds again, reapplies the
 * formats and retitles the panel before it opens.
 */
#include "PannelloDettaglioOrdine.h"

#include "ChiaveNumerica.h"
#include "FormatoItaliano.h"
#include "GrigliaDati.h"
#include "LayoutGriglia.h"
#include "OrdiniCliente.h"
#include "SchermoElenco.h"
#include "StileColonna.h"
#include "Tavolozza.h"

#include <QLabel>

namespace {

// Counted from 1: `total` is the seventh entry of SchermoOrdini::colonneRighe, so a column
// inserted before it moves this number.
constexpr int ColonnaTotaleRiga = 7;

PannelloFlottante::Aspetto aspetto() {
    PannelloFlottante::Aspetto a;
    a.larghezza = 940;
    a.altezzaTitolo = 32;
    a.altezzaInterno = 400;
    a.titolo = QStringLiteral("DETTAGLIO ORDINE");
    a.puntiTitolo = 11;
    a.suggerimentoChiudi = QStringLiteral("chiudi dettaglio ordine");
    a.nome = QStringLiteral("picDettaglio");
    a.interno = QStringLiteral("picDettaglio1");
    a.etichette = QStringLiteral("lbDettaglio");
    a.titoloOmbreggiato = true;
    return a;
}

// What the detail sets when it is filled.
LayoutGriglia formatoRighe() {
    const uint32_t colore = 0x0040C0;
    return {
        {{.allineamento = sgAlignCenterCenter, .chiave = "quantita"},
         {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "unitario"},
         {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "total"},
         {.allineamento = sgAlignCenterCenter, .chiave = "stato", .grassetto = true, .coloreTesto = colore}}};
}

} // namespace

PannelloDettaglioOrdine::PannelloDettaglioOrdine(QWidget* schermo, const QVector<ColonnaProgetto>& colonne)
    : PannelloFlottante(schermo, aspetto()) {
    griOrdiniCorpo = new GrigliaDati(interno());
    griOrdiniCorpo->setObjectName(QStringLiteral("griOrdiniCorpo"));
    griOrdiniCorpo->setGeometry(10, 10, interno()->width() - 20, interno()->height() - 20);
    griOrdiniCorpo->impostaAspetto(SchermoElenco::aspettoDettaglio());
    griOrdiniCorpo->impostaColonneProgetto(colonne);
    // The grid keeps the address of this member, so new rows must be assigned to the same object
    // and followed by reBind.
    griOrdiniCorpo->setDataSource(&righe_);
    connect(this, &PannelloFlottante::titoloCliccato, this, [this](int) { hide(); });
}

void PannelloDettaglioOrdine::mostraOrdine(const QVariant& valoreId) {
    const std::optional<QVariant> id = ChiaveNumerica(valoreId);
    if (!id) return;
    // The query runs before the assignment, so an exception leaves the former rows and title
    // alone.
    righe_ = RigheOrdine(*id);
    griOrdiniCorpo->reBind();
    ApplicaLayout(*griOrdiniCorpo, formatoRighe());
    const QString titolo = "Dettaglio ordine numero " + TestoValore(valoreId);
    // Label 0 is the shadow of label 1, so both take the same text. Their names derive from
    // `a.etichette` in aspetto(); a rename there alone would make findChild return null.
    for (int i = 0; i <= 1; ++i)
        findChild<QLabel*>(QStringLiteral("lbDettaglio_%1").arg(i))->setText(titolo);
    apriCentrato(Tavolozza::SfumaturaAttesa);
}

void PannelloDettaglioOrdine::GestioneConfidenziale(bool confidenziale) {
    griOrdiniCorpo->columns(ColonnaTotaleRiga).setHidden(confidenziale);
}
