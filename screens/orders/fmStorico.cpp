#include "fmStorico.h"

#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LayoutGriglia.h"
#include "OrdiniCliente.h"
#include "PannelloDettaglioOrdine.h"
#include "Sessione.h"
#include "StileColonna.h"

namespace {

constexpr int ColonnaNetto = 6;

// The list's design-time layout (widths in twips); the heading column comes before it.
QVector<ColonnaProgetto> colonneOrdini() {
    return {{"id", "id", "numero", 1200, false, ""},
            {"cliente", "codice_cliente", "cliente", 1200, true, ""},
            {"data", "data_ordine", "data", 1992, false, ""},
            {"stato", "stato", "stato", 1992, false, ""},
            {"pezzi", "pezzi", "pezzi", 792, false, ""},
            {"netto", "totale", "netto", 1008, false, ""},
            {"iva", "imposta", "iva", 852, false, ""},
            {"totale", "totale_ivato", "totale", 1200, false, ""},
            {"note", "note", "note", 1200, false, ""}};
}

QVector<ColonnaProgetto> colonneRighe() {
    return {{"id", "id", "numero", 1200, true, ""},
            {"id_ordine", "", "id_ordine", 1200, true, ""},
            {"genere", "genere", "genere", 2004, false, ""},
            {"descrizione", "descrizione", "descrizione", 6000, false, ""},
            {"quantita", "quantita", "qta", 600, false, ""},
            {"unitario", "unitario", "unitario", 1008, true, ""},
            {"total", "totale", "totale", 1008, false, ""},
            {"stato", "stato", "stato", 1200, false, ""},
            {"NOTA", "note_cliente", "nota interna", 2496, false, ""},
            {"Field9", "note_per_il_cliente", "nota per il cliente", 3000, false, ""}};
}

// What the list sets when it is filled.
LayoutGriglia formatoOrdini() {
    return {{{.allineamento = sgAlignCenterCenter, .chiave = "pezzi"},
             {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "totale"},
             {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "netto"},
             {.formato = "Currency", .allineamento = sgAlignRightCenter, .chiave = "iva"},
             {.allineamento = sgAlignCenterCenter, .chiave = "data"},
             {.allineamento = sgAlignCenterCenter, .chiave = "id"},
             {.allineamento = sgAlignCenterCenter, .chiave = "stato", .grassetto = true}}};
}

} // namespace

fmStorico::fmStorico(QWidget* genitore)
    : SchermoElenco(genitore, QStringLiteral("fmStorico"), QStringLiteral("Praxilo - Storico ordini"),
                    QStringLiteral("ELENCO ORDINI REGISTRATI (doppio click per il dettaglio)")) {
    griOrdini->setToolTip(QStringLiteral("Doppio click per visualizzare il dettaglio dell'Ordine"));
    griOrdini->impostaColonneProgetto(colonneOrdini());
    griOrdini->setDataSource(&elenco_);
    connect(griOrdini, &GrigliaDati::dblClick, this, [this] { griOrdini_DblClick(); });
    picDettaglio = new PannelloDettaglioOrdine(this, colonneRighe());
}

fmStorico::~fmStorico() = default;

void fmStorico::mostraModale(QWidget* sopra) {
    fmStorico schermo(sopra);
    schermo.apriModale();
}

void fmStorico::Form_Load() {
    Trappa("FormLoad", [&] {
        elenco_ = ElencoOrdiniCliente(sessione().CodiceCliente);
        griOrdini->reBind();
        ApplicaLayout(*griOrdini, formatoOrdini());
        GestioneConfidenziale();
        mettiSopraHome();
    });
}

void fmStorico::griOrdini_DblClick() {
    Trappa("griOrdini_DblClick", [&] {
        if (griOrdini->rowCount() <= 1) return;
        const int riga = griOrdini->recordCorrente() + 1;
        if (riga < 1) return;
        picDettaglio->mostraOrdine(griOrdini->cellAt(riga, 1));
    });
}

void fmStorico::GestioneConfidenziale() {
    Trappa("GestioneConfidenziale", [&] {
        const bool confidenziale = sessione().ModalitaConfidenziale;
        griOrdini->columns(ColonnaNetto).setHidden(confidenziale);
        picDettaglio->GestioneConfidenziale(confidenziale);
    });
}

void fmStorico::Form_KeyDown(int& keyCode, int) {
    if (chiuso()) return;
    switch (keyCode) {
    case 27:
        keyCode = 0;
        if (picDettaglio->aperto())
            picDettaglio->hide();
        else
            imgBack_Click();
        break;
    case 122:
        keyCode = 0;
        sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
        GestioneConfidenziale();
        break;
    default:
        break;
    }
}
