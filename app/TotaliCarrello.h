#pragma once

#include "Recordset.h"
#include "Valuta.h"

#include <cstdint>

// The cart totals as the session holds them (Sessione's TotalePezziCarrello and TotaliCarrello group).
struct TotaliCarrello {
    int16_t pezzi = 0;
    Valuta totale;       // goods (four decimals) + both fees
    Valuta imposta;      // 0 for a VAT-exempt optician, else the lines' VAT to two decimals + 22% of each fee
    Valuta ivato;        // (totale + imposta) to two decimals
    Valuta trasporto;    // the optician's transport fee
    Valuta contrassegno; // the optician's cash-on-delivery fee, 0 when the goods to two decimals exceed 100

    bool operator==(const TotaliCarrello&) const = default;
};

// The totals from the sums of the cart lines (quantities, line totals after the discount rules, lines'
// VAT; an empty cart's Null sums are 0) and the session's optician fees and VAT exemption. Every rounding
// goes half to even. More than 32767 pieces: overflow (Errore 6).
TotaliCarrello CalcolaTotaliCarrello(double quantita, double merce, double impostaRighe);
// The same totals from cart lines in hand (every row of `righe`, columns of the table Carrello), each
// line's VAT taken as aliquota_iva × totale_acquisto_variaz / 100 (Null when either is Null), summed in
// the rows' order as the cart's sums query sums them.
TotaliCarrello CalcolaTotaliCarrello(const Recordset& righe);

// The totals the session holds now, and their replacement.
TotaliCarrello TotaliCarrelloSessione();
void ImpostaTotaliCarrelloSessione(const TotaliCarrello& totali);
