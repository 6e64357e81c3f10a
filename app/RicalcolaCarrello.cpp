/*
 * Reprices the local cart from the price-list rules held on the server, then refreshes the screens
 * that show it. The rules are fetched first, then the lines are reset, then each rule runs through
 * ApplicaSconto; the session supplies both the local database and the customer code.
 */
#include "RicalcolaCarrello.h"

#include "ApplicaSconto.h"
#include "ApriCarrello.h"
#include "CnAperta.h"
#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"
#include "Sessione.h"
#include "VistaCarrello.h"

namespace {

// Taken by value because the loop moves the cursor, which the callers' const recordsets would not
// allow.
void applica(Recordset regole) {
    for (regole.moveFirst(); !regole.eof(); regole.moveNext())
        ApplicaSconto(regole);
}

} // namespace

void RicalcolaCarrello() {
    Trappa("RicalcolaCarrelo", [] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        const Recordset righe = s.DbLocale->interroga("Select count(*) as righe from carrello");
        if (righe.value("righe").toLongLong() == 0) return;

        // Both groups are read before any line changes: a server failure leaves the cart as it was.
        ConnessioneServer& cn = CnAperta();
        const Recordset perTutti =
            cn.interroga("Select * from lc_prezzario where cliente = 'TUTTI' order by TipoSconto, id");
        const Recordset perCliente = cn.interroga(
            "Select * from lc_prezzario where cliente = ? order by TipoSconto, id", {s.CodiceCliente});

        // A discount whose condition no longer holds must not stay on its lines.
        s.DbLocale->esegui("update carrello set acquisto_variaz = acquisto, "
                           "totale_acquisto_variaz = totale_acquisto, variazione = 0");
        applica(perTutti);
        applica(perCliente);
    });
}

void RicalcolaCarrelloConAttesa(VistaCarrello* vista) {
    if (vista) vista->mostraRicalcoloInCorso(true);
    RicalcolaCarrello();
    sessione().CarrelloDaRicalcolare = false;
    if (vista) vista->mostraRicalcoloInCorso(false);
    // RicalcolaCarrello leaves the totals alone and ApriCarrello computes each line's VAT, so it
    // must run after the prices have settled and before the view looks at the cart again.
    ApriCarrello();
    ScriviQuantitaCarrelloHome();
    if (vista) vista->aggiornaCarrello();
}
