/*
 * Fills a SchermoOrdini with the registered orders of the logged-in customer and adds its own
 * columns to the shared ones. The constructor hands the detail columns to the base and gives the
 * list its own. The load step reads the orders by the session's customer code, then applies the
 * formats and the confidential mode.
 */
#include "fmStorico.h"

#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "OrdiniCliente.h"
#include "Sessione.h"
#include "StileColonna.h"

namespace {

// The list's design-time layout (widths in twips); the heading column comes before it.
QVector<ColonnaProgetto> colonneOrdini() {
    // Widths at 96 dpi: 15 twips make a pixel, so 1200 is 80 pixels. "totale" plays two parts:
    // second text of the "netto" entry, first text of the "totale_ivato" one.
    return SchermoOrdini::colonneTestata() +
           QVector<ColonnaProgetto>{{"netto", "totale", "netto", 1008, false, ""},
                                    {"iva", "imposta", "iva", 852, false, ""},
                                    {"totale", "totale_ivato", "totale", 1200, false, ""},
                                    {"note", "note", "note", 1200, false, ""}};
}

QVector<ColonnaProgetto> colonneDettaglio() {
    return SchermoOrdini::colonneRighe(2004, 6000) +
           QVector<ColonnaProgetto>{
               {"NOTA", "note_cliente", "nota interna", 2496, false, ""},
               {"Field9", "note_per_il_cliente", "nota per il cliente", 3000, false, ""}};
}

// What the list sets when it is filled.
LayoutGriglia formatoOrdini() {
    return {SchermoOrdini::formatoTestata() +
            QVector<ColonnaLayout>{
                {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "totale"},
                {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "netto"},
                {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "iva"}}};
}

} // namespace

fmStorico::fmStorico(QWidget* genitore)
    : SchermoOrdini(genitore, QStringLiteral("fmStorico"), QStringLiteral("Praxilo - Storico ordini"),
                    QStringLiteral("ELENCO ORDINI REGISTRATI (doppio click per il dettaglio)"),
                    colonneDettaglio()) {
    // The list is inherited, so it can be set up only here, after the base constructor has run.
    griOrdini->setToolTip(QStringLiteral("Doppio click per visualizzare il dettaglio dell'Ordine"));
    griOrdini->impostaColonneProgetto(colonneOrdini());
}

fmStorico::~fmStorico() = default;

void fmStorico::mostraModale(QWidget* sopra) {
    fmStorico schermo(sopra);
    schermo.apriModale();
}

void fmStorico::Form_Load() {
    Trappa("FormLoad", [&] {
        // A throw in one step skips those after it, so a failed read leaves the layout unapplied.
        riempiElenco(ElencoOrdiniCliente(sessione().CodiceCliente));
        ApplicaLayout(*griOrdini, formatoOrdini());
        GestioneConfidenziale();
        mettiSopraHome();
    });
}
