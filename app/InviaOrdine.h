#pragma once

#include <QString>

class VistaCarrello;

// Sends the session's local cart as one order into the distributor's database.
//
// Refused, with a plain message and nothing written, when the session is not connected, in the
// administrator (demonstration) mode, or when the cart has no line. Otherwise the sending panel of
// `vista` is shown and, in one transaction on the session's server connection:
//   - one header in lc_ordine_testa: CodiceCliente, state "DA ORDINARE" when conn.ini's `sede` is
//     exactly "S" (head office) else "DA EVADERE", TotalePezziCarrello, the session's totals and fees
//     rounded to cents as the cart screen shows them (so ApriCarrello must have run after the last
//     change of the cart), `pagamento` as given, MagazzinoOttico; `note_cliente` the trimmed
//     `notaOrdine` as typed, left Null when it is blank. The order number is the id this insert
//     generated;
//   - one line in lc_ordine_corpo per cart line, in the cart's order: the order number, `Genere`
//     "Montatura"/"Contattologia"/"Marchio" for genere_articolo 1/2/3 (Null otherwise), fornitore,
//     codice_articolo, descrizione, Quantita, udm, tot_pezzi (Quantita, times NumeroPezziInCartone for a
//     "CARTONE" line in any letter case), unitario = acquisto_variaz, Totale = totale_acquisto_variaz,
//     the state, disponibile = altro1 and note_cliente = altro3 (Null when Null), MagazzinoOttico.
// Only after the commit is the cart emptied (SvuotaCarrello), the totals recomputed (ApriCarrello),
// the home page's count written, the success message with the order number shown (with the card
// payment's own text when `pagamento` is "CARTA DI CREDITO" in any letter case) and the screen closed.
// Any failure before the commit rolls the transaction back, leaves the cart as it was, hides the
// sending panel and is reported under "InviaOrdine". After the commit the order stands: a cart that
// cannot be emptied is reported under "SvuotaCarrello" and the result is still true. True when the
// order was written.
//
// A call made while a send is running (for example a second F10 delivered while the sending panel
// paints) does nothing and returns false.
bool InviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista);

// The cart screen's send command (menu entry "invia ordine" and F10): asks "Confermi l'invio
// dell'ordine in Praxilo?" and on Yes runs InviaOrdine. Ignored while the question is open or a send
// is running, so that quick repeated presses send one order.
void ComandoInviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista);

// True from the send command's question until its sending has ended.
bool InvioOrdineInCorso();

namespace MessaggiInvio {
inline const char* const Domanda = "Confermi l'invio dell'ordine in Praxilo?";
inline const char* const NonConnesso =
    "Non è possibile inviare l'ordine se non si è connessi al server Praxilo";
inline const char* const Dimostrativa = "Non è possibile inviare l'ordine nella modalità dimostrativa";
inline const char* const CarrelloVuoto = "Nessun articolo nel carrello";
inline const char* const ErroreInserimento = "Attenzione, errore nell'inserimento dell'ordine, si prega di "
                                             "riprova, se il problema persiste contattare "
                                             "l'assistenza.";
inline const char* const Trasmesso = "L' ordine è stato trasmesso con successo e registrato con il numero: ";
inline const char* const AttendereMail =
    ", prima di disporre il pagamento con la Carta di Credito, attendere la mail di conferma dell Ordine.";
} // namespace MessaggiInvio
