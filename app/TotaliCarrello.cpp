/*
 * Sums the rows of a cart into pieces, net total, tax and gross total, and copies such totals to
 * and from the session. The Recordset overload reduces the rows to three sums and hands them to
 * the other overload, which adds the two charges set in the session. Neither stores its result:
 * that takes a call to ImpostaTotaliCarrelloSessione.
 */
#include "TotaliCarrello.h"

#include "Errore.h"
#include "Sessione.h"

#include <cmath>
#include <limits>

namespace {

// CInt: to the nearest integer, halves to even; outside the 16-bit range an overflow.
int16_t interoCorto(double v) {
    const double arrotondato = std::nearbyint(v);
    // Negated so that NaN, which fails both comparisons, overflows too; 2.5 gives 2, 32767.5
    // rounds to 32768 and throws.
    if (!(arrotondato >= std::numeric_limits<int16_t>::min() &&
          arrotondato <= std::numeric_limits<int16_t>::max()))
        throw Errore::overflow();
    return int16_t(arrotondato);
}

} // namespace

TotaliCarrello CalcolaTotaliCarrello(double quantita, double merce, double impostaRighe) {
    const auto& s = sessione();
    TotaliCarrello t;
    const Valuta beni = Valuta::daDouble(merce);
    t.trasporto = Valuta::daDouble(s.SpesaTrasportoOttico);
    t.contrassegno = Valuta::daDouble(s.SpesaContrassegnoOttico);
    // Goods at exactly 100 keep the charge; dropped here, before the sums, it leaves both total
    // and tax.
    if (beni.arrotondata2() > Valuta::daIntero(100)) t.contrassegno = Valuta();
    t.pezzi = interoCorto(quantita);
    t.totale = beni + t.contrassegno + t.trasporto;
    const Valuta cento = Valuta::daIntero(100);
    // Row tax 22 with charges 5 and 10 gives 22 + 1.10 + 2.20 = 25.30; an exempt session ignores
    // the row tax too.
    t.imposta = s.EsenteIva ? Valuta()
                            : Valuta::daDouble(impostaRighe).arrotondata2() + t.contrassegno * 22 / cento +
                                  t.trasporto * 22 / cento;
    t.ivato = (t.totale + t.imposta).arrotondata2();
    return t;
}

TotaliCarrello CalcolaTotaliCarrello(const Recordset& righe) {
    const TabellaDati& d = righe.dati();
    const int cQuantita = d.indice("Quantita");
    const int cTotale = d.indice("totale_acquisto_variaz");
    const int cAliquota = d.indice("aliquota_iva");
    // A negative column index reads as an invalid value, so that column adds nothing.
    const auto valore = [&](int r, int c) { return c < 0 ? QVariant() : d.valore(r, c); };
    double quantita = 0, merce = 0, imposta = 0;
    for (int r = 0; r < d.righe(); ++r) {
        const QVariant q = valore(r, cQuantita);
        const QVariant totale = valore(r, cTotale);
        const QVariant aliquota = valore(r, cAliquota);
        if (q.isValid()) quantita += q.toDouble();
        // The pieces of a row without a total are already counted.
        if (!totale.isValid()) continue;
        merce += totale.toDouble();
        if (aliquota.isValid()) imposta += aliquota.toDouble() * totale.toDouble() / 100;
    }
    return CalcolaTotaliCarrello(quantita, merce, imposta);
}

TotaliCarrello TotaliCarrelloSessione() {
    const auto& s = sessione();
    // Filled by position: the order must match the members of TotaliCarrello.
    return {s.TotalePezziCarrello, s.TotaleCarrello,         s.TotaleImpostaCarrello,
            s.TotaleIvatoCarrello, s.SpesaTrasportoCarrello, s.SpesaContrassegnoCarrello};
}

void ImpostaTotaliCarrelloSessione(const TotaliCarrello& t) {
    auto& s = sessione();
    s.TotalePezziCarrello = t.pezzi;
    s.TotaleCarrello = t.totale;
    s.TotaleImpostaCarrello = t.imposta;
    s.TotaleIvatoCarrello = t.ivato;
    s.SpesaTrasportoCarrello = t.trasporto;
    s.SpesaContrassegnoCarrello = t.contrassegno;
}
