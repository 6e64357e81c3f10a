/*
 * Links a list of orders to its detail panel and handles the keys of both. A double click takes
 * the id from the current row and passes it to the panel, which loads the lines itself. The
 * confidential flag lives in the session; GestioneConfidenziale only copies it to the two grids,
 * so it must run after each change of the flag.
 */
#include "SchermoOrdini.h"

#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "PannelloDettaglioOrdine.h"
#include "Sessione.h"
#include "StileColonna.h"

namespace {

// Counted from 1, the first column after the five of colonneTestata.
constexpr int ColonnaRiservata = 6; // the list's net total (history) or total (card payments)

} // namespace

SchermoOrdini::SchermoOrdini(QWidget* genitore, const QString& nome, const QString& titoloFinestra,
                             const QString& titolo, const QVector<ColonnaProgetto>& colonneRighe)
    : SchermoElenco(genitore, nome, titoloFinestra, titolo) {
    connect(griOrdini, &GrigliaDati::dblClick, this, [this] { griOrdini_DblClick(); });
    // Created after the grid, so as a later sibling it is stacked above it.
    picDettaglio = new PannelloDettaglioOrdine(this, colonneRighe);
}

QVector<ColonnaProgetto> SchermoOrdini::colonneTestata() {
    return {{"id", "id", "numero", 1200, false, ""},
            {"cliente", "codice_cliente", "cliente", 1200, true, ""},
            {"data", "data_ordine", "data", 1992, false, ""},
            {"stato", "stato", "stato", 1992, false, ""},
            {"pezzi", "pezzi", "pezzi", 792, false, ""}};
}

// The order and the keys are relied on elsewhere: `total` must stay seventh for confidential mode,
// and the detail's formats look up `quantita`, `unitario`, `total` and `stato` by key.
QVector<ColonnaProgetto> SchermoOrdini::colonneRighe(int larghezzaGenere, int larghezzaDescrizione) {
    return {{"id", "id", "numero", 1200, true, ""},
            {"id_ordine", "", "id_ordine", 1200, true, ""},
            {"genere", "genere", "genere", larghezzaGenere, false, ""},
            {"descrizione", "descrizione", "descrizione", larghezzaDescrizione, false, ""},
            {"quantita", "quantita", "qta", 600, false, ""},
            {"unitario", "unitario", "unitario", 1008, true, ""},
            {"total", "totale", "totale", 1008, false, ""},
            {"stato", "stato", "stato", 1200, false, ""}};
}

QVector<ColonnaLayout> SchermoOrdini::formatoTestata() {
    return {{.allineamento = sgAlignCenterCenter, .chiave = "pezzi"},
            {.allineamento = sgAlignCenterCenter, .chiave = "data"},
            {.allineamento = sgAlignCenterCenter, .chiave = "id"},
            {.allineamento = sgAlignCenterCenter, .chiave = "stato", .grassetto = true}};
}

void SchermoOrdini::griOrdini_DblClick() {
    Trappa("griOrdini_DblClick", [&] {
        // The count includes the heading row, so 1 means an empty list.
        if (griOrdini->rowCount() <= 1) return;
        // Records count from 0 and grid rows from 1: record 2 is row 3. With no current record, -1
        // becomes 0 and the next test stops.
        const int riga = griOrdini->recordCorrente() + 1;
        if (riga < 1) return;
        picDettaglio->mostraOrdine(griOrdini->cellAt(riga, 1));
    });
}

void SchermoOrdini::GestioneConfidenziale() {
    Trappa("GestioneConfidenziale", [&] {
        const bool confidenziale = sessione().ModalitaConfidenziale;
        griOrdini->columns(ColonnaRiservata).setHidden(confidenziale);
        picDettaglio->GestioneConfidenziale(confidenziale);
    });
}

void SchermoOrdini::Form_KeyDown(int& keyCode, int) {
    switch (keyCode) {
    case 27:
        // Cleared through the reference, so the caller no longer sees the Esc once it is handled
        // here.
        keyCode = 0;
        if (picDettaglio->aperto())
            picDettaglio->hide();
        else
            imgBack_Click();
        break;
    case 122:
        keyCode = 0;
        // The flag is changed first, because GestioneConfidenziale reads it back from the session.
        sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
        GestioneConfidenziale();
        break;
    default:
        break;
    }
}
