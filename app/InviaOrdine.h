#pragma once

#include "LimitiServer.h"

#include <QString>

class VistaCarrello;

// The longest order note the server's column holds: lc_ordine_testa.note_cliente is TEXT.
inline constexpr int LimiteNotaOrdineByte = ByteColonnaText;

// Sends the session's local cart as one order into the distributor's database, exactly once.
//
// Refused, with a plain message and nothing written, when the session is not connected, in the
// administrator (demonstration) mode, or when the cart has no line; with a message (exclamation icon)
// when the trimmed `notaOrdine` is longer than LimiteNotaOrdineByte, when the cart's totals cannot be
// computed from its lines (more than 32767 pieces), or when they are not the totals the session holds
// (the cart changed behind the screen: the screen is refreshed). An earlier order still in flight is
// settled first (SistemaInviiInSospeso); unless that leaves the cart's lines all free to be sent, the
// send takes nothing else, and the message that an earlier order stands (RigheTolte, GiaInviato) goes on
// with AltriNonInviati when lines of no order stay in the cart.
//
// Otherwise the sending panel of `vista` is shown and, in one transaction on the session's server
// connection:
//   - one header in lc_ordine_testa: CodiceCliente, state "DA ORDINARE" when conn.ini's `sede` is
//     exactly "S" (head office) else "DA EVADERE", the pieces, the totals and fees rounded to cents as
//     the cart screen shows them, `pagamento` as given, MagazzinoOttico; `note_cliente` the trimmed
//     `notaOrdine` as typed, left Null when it is blank. The order number is the id this insert
//     generated;
//   - one line in lc_ordine_corpo per cart line, in the cart's order: the order number, `Genere`
//     "Montatura"/"Contattologia"/"Marchio" for genere_articolo 1/2/3 (Null otherwise), fornitore,
//     codice_articolo, descrizione, Quantita, udm, tot_pezzi (Quantita, times the article's pieces per
//     carton for a "CARTONE" line in any letter case), unitario = acquisto_variaz, Totale =
//     totale_acquisto_variaz, the state, disponibile = altro1 and note_cliente = altro3 (Null when
//     Null), MagazzinoOttico.
// Then the header's data_ordine, which the server set, and the run of the server (its identity, its start
// and how long it had been up: EsecuzioneServer) are read back in the same transaction. Before the server's
// commit the record of the order in flight (InvioInSospeso: the order number, the optician, the server's
// session of the connection, the IDs and contents of the lines sent, the values written, that date and that
// run) is committed in the local database, and the removal of exactly the lines sent, with the record's, is
// made ready in a second local transaction, after checking that those lines are still as they were read; a
// line another copy of the client added meanwhile stays. Any failure up to here (the record refused by a full
// or read-only local database, a query for the carton pieces) rolls the order back, drops the record, leaves
// the cart as it was, hides the sending panel and is reported once under "InviaOrdine" (a cart changed
// meanwhile gets the message above instead).
//
// Each statement of the order runs in that one transaction; when the server ends it to break a deadlock
// (its whole work rolled back) the order is written again, up to five times in all. A deadlock met every
// time, or a lock wait that ran out (the server then rolls back only the statement that waited, by default;
// the send's own rollback undoes the rest of the transaction), shows the error report's text followed by
// NonInviatoServerOccupato, with nothing written and the cart as it was.
//
// When the commit's outcome is unknown (its answer lost with the connection) the server is asked, on a
// new connection and once the session that sent it is over, whether the order under that number is the
// one sent (InviiInSospeso::ordineDelRecord): if it is, it is a success; if not, the record goes and the
// message NonRegistrato says that the order was not registered and the cart is kept; if it cannot be asked
// (also a server that let the COMMIT wait the whole command time-out, not waited for again within the next),
// the record stays, so that the lines wait, `vista` shows them waiting and the message EsitoIncerto says so
// (after NonRegistratoNuovoOrdine for the earlier orders whose lines went with this one).
// On success the local removal is committed, the totals recomputed (ApriCarrello), the home page's count
// written, the success message with the order number shown (with the card payment's own text when `pagamento`
// is "CARTA DI CREDITO" in any letter case) and the screen closed. When the local removal fails after the
// server's commit, the message says that the order was registered with its number, and its lines wait with
// the record. True when the order stands on the server.
//
// A call made while a send is running (for example a second F10 delivered while the sending panel
// paints) does nothing and returns false.
bool InviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista);

// Settles the orders whose record of a send in flight still stands in the session's local database:
// for each, once the session that sent it is over on the server, the server says whether the order
// under its number is the one sent (InviiInSospeso::ordineDelRecord). It is: its lines leave the cart with
// the record (those still the lines sent), the totals, `vista` (its empty view when no line is left) and the
// home page's count follow, and RigheTolte says so once (GiaInviato when the local database refuses; the
// record then stays). It is not (no order of that number, or another's under it): the record goes and the
// lines stay, to be sent as a new order, and NonRegistratoProssimoInvio says so; before a send, this is told
// once the send has ended: NonRegistratoNuovoOrdine before its success message when the order went (with
// those lines), NonRegistratoProssimoInvio after whatever stopped it otherwise. The server cannot be asked:
// EsitoIncerto, and the record stays.
// `vista` shows which lines wait before each message and after the settling. True when no record stood or
// every one proved not to stand: the cart's lines are all free to be sent. Start-up (the login screen) and
// every send call it; a local database that cannot be read or written throws.
bool SistemaInviiInSospeso(VistaCarrello* vista);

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

inline const char* const NotaTroppoLunga =
    "Attenzione, la nota dell'ordine è troppo lunga: accorciarla prima di inviare l'ordine.";
// Followed by the reason.
inline const char* const TotaliNonCalcolabili =
    "Attenzione, non è stato possibile calcolare i totali del carrello, l'ordine non è stato inviato: ";
inline const char* const CarrelloCambiato =
    "Attenzione, il carrello è stato modificato nel frattempo: controllare gli articoli e i totali, poi "
    "inviare di nuovo l'ordine.";
// %1 the order number, %2 the reason.
inline const char* const RegistratoCarrelloNonSvuotato =
    "Attenzione, l' ordine è stato trasmesso e registrato con il numero: %1, ma non è stato possibile "
    "togliere i suoi articoli dal carrello (%2). Gli articoli di questo ordine non verranno inviati di "
    "nuovo.";
inline const char* const GiaInviato =
    "Attenzione, gli articoli del carrello sono già stati inviati con l'ordine numero %1, ma non è stato "
    "possibile toglierli dal carrello (%2). Non verranno inviati di nuovo.";
inline const char* const EsitoIncerto =
    "Attenzione, la connessione con il server si è interrotta durante l'invio e non è stato possibile "
    "sapere se l'ordine numero %1 è stato registrato (%2). Il carrello non verrà inviato finché il server "
    "non lo avrà confermato: riprovare più tardi.";
// %1 the server's reason.
inline const char* const NonRegistrato =
    "Attenzione, l'ordine non è stato registrato: il server non ha confermato l'invio (%1). Gli articoli "
    "sono rimasti nel carrello: inviare di nuovo l'ordine più tardi.";
// %1 the order number.
inline const char* const RigheTolte =
    "L' ordine numero %1 risulta registrato: i suoi articoli sono stati tolti dal carrello.";
// %1 the number of an order in flight that the server does not hold as it was sent (none of that number,
// or another's order under it): with a send that went with its lines, and otherwise.
inline const char* const NonRegistratoNuovoOrdine = "Attenzione, l' ordine numero %1 non risulta registrato: "
                                                    "i suoi articoli vengono inviati ora con un nuovo "
                                                    "ordine.";
inline const char* const NonRegistratoProssimoInvio =
    "Attenzione, l' ordine numero %1 non risulta registrato: i suoi articoli sono rimasti nel carrello e "
    "verranno inviati con un nuovo ordine al prossimo invio (F10, invia ordine).";
// After the error report's text, when the server ended the send because it was busy (a lock wait that ran
// out, or a deadlock met again and again).
inline const char* const NonInviatoServerOccupato =
    "L' ordine non è stato inviato: gli articoli sono rimasti nel carrello. Riprovare tra qualche istante.";
// After RigheTolte or GiaInviato, when the send they stopped leaves lines of no order in the cart.
inline const char* const AltriNonInviati =
    "Gli altri articoli non sono stati inviati: per inviarli premere di nuovo F10 (invia ordine).";
} // namespace MessaggiInvio
