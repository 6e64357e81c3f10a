#include "ApriCarrello.h"

#include "AperturaDatabase.h"
#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Sessione.h"
#include "Valuta.h"

#include <cmath>
#include <limits>

namespace {

// A sum of the totals query as a number; Null (an empty cart) counts as 0.
double somma(const Recordset& rs, const char* campo) {
    const QVariant v = rs.value(campo);
    return v.isValid() ? v.toDouble() : 0.0;
}

// CInt: to the nearest integer, halves to even; outside the 16-bit range an overflow.
int16_t interoCorto(double v) {
    const double arrotondato = std::nearbyint(v);
    if (!(arrotondato >= std::numeric_limits<int16_t>::min() &&
          arrotondato <= std::numeric_limits<int16_t>::max()))
        throw Errore::overflow();
    return int16_t(arrotondato);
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
        const Valuta merce = Valuta::daDouble(somma(rs, "totale_carrello"));
        const Valuta impostaRighe = Valuta::daDouble(somma(rs, "totale_carrello_imposta"));
        const Valuta trasporto = Valuta::daDouble(s.SpesaTrasportoOttico);
        Valuta contrassegno = Valuta::daDouble(s.SpesaContrassegnoOttico);
        if (merce.arrotondata2() > Valuta::daIntero(100)) contrassegno = Valuta();
        const int16_t pezzi = interoCorto(somma(rs, "totale_qta"));
        const Valuta totale = merce + contrassegno + trasporto;
        const Valuta cento = Valuta::daIntero(100);
        const Valuta imposta =
            s.EsenteIva ? Valuta()
                        : impostaRighe.arrotondata2() + contrassegno * 22 / cento + trasporto * 22 / cento;
        const Valuta ivato = (totale + imposta).arrotondata2();

        s.SpesaTrasportoCarrello = trasporto;
        s.SpesaContrassegnoCarrello = contrassegno;
        s.TotalePezziCarrello = pezzi;
        s.TotaleCarrello = totale;
        s.TotaleImpostaCarrello = imposta;
        s.TotaleIvatoCarrello = ivato;
    });
}
