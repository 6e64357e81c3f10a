#include "ApriCarrello.h"

#include "AperturaDatabase.h"
#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Sessione.h"
#include "TotaliCarrello.h"

namespace {

// A sum of the totals query as a number; Null (an empty cart) counts as 0.
double somma(const Recordset& rs, const char* campo) {
    const QVariant v = rs.value(campo);
    return v.isValid() ? v.toDouble() : 0.0;
}

} // namespace

void ApriCarrello() {
    Trappa("ApriCarrello", [] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        s.DbLocale->esegui("Update Carrello set Imposta = aliquota_iva* totale_acquisto_variaz /100");

        QString sql =
            "Select sum(quantita) as totale_qta, "
            "sum(totale_acquisto_variaz) as totale_carrello,sum(imposta) as totale_carrello_imposta "
            "from carrello";
        // A sums query that fails is reported under its own name and leaves every total as it was.
        Recordset rs;
        if (Apri_Recordset_con_SQL(rs, s.DbLocale, sql, "", false) != 0) return;

        // Everything is computed before any total is written, so that an error leaves them all as they were.
        ImpostaTotaliCarrelloSessione(CalcolaTotaliCarrello(
            somma(rs, "totale_qta"), somma(rs, "totale_carrello"), somma(rs, "totale_carrello_imposta")));
    });
}
