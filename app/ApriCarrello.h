#pragma once

// Recomputes every cart line's VAT (`imposta` = rate × line total / 100, Null when either is Null) and
// the session's cart totals from the local table `Carrello`:
//   TotalePezziCarrello       the sum of the quantities (16-bit; halves round to even)
//   SpesaTrasportoCarrello    the optician's transport fee
//   SpesaContrassegnoCarrello the optician's cash-on-delivery fee, 0 when the goods rounded to two
//                             decimals are above 100 (strictly)
//   TotaleCarrello            goods (four decimals) + both fees
//   TotaleImpostaCarrello     0 for a VAT-exempt optician, else the lines' VAT rounded to two decimals
//                             + 22% of each fee (each to four decimals)
//   TotaleIvatoCarrello       (TotaleCarrello + TotaleImpostaCarrello) rounded to two decimals
// Currency is four-decimal fixed point; every rounding goes half to even. Errors are reported under
// "ApriCarrello" (a failed sums query under "Apri_Recordset_con_SQL"); after any error every total keeps
// the value it held (more than 32767 pieces: overflow, error 6, and no total changes).
void ApriCarrello();
