#pragma once

#include "Valuta.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

class PagamentoCarta;
struct ParametriEPayment;

// The card payment of one order, without its screen: the checks made again on the server before the
// gateway is called, the values the gateway is given, and the payment page's address.

// The order as the payment start reads it, fresh from the server.
struct OrdineDaPagare {
    QString id;            // lc_ordine_testa.id as text
    QString codiceCliente; // codice_cliente; empty for Null
    Valuta totale;         // totale: goods plus fees, before VAT
};

// What the checks found: the order, or the text of the refusal to show (an OK box, no icon).
struct ControlloPagamento {
    std::optional<OrdineDaPagare> ordine;
    QString rifiuto;
};

// The refusals and messages of the payment start, as shown.
namespace MessaggiPagamento {
inline constexpr const char* RiferimentoNonCorretto =
    "Riferimento ordine non corretto. Operazione interrotta.";
inline constexpr const char* NonConnesso =
    "Non è possibile inviare un pagamento con Carta di Credito se non si è connessi al server Quorvia";
inline constexpr const char* Dimostrativa =
    "Non è possibile inviare un pagamento con Carta di Credito nella modalità dimostrativa";
inline constexpr const char* ParametriMancanti =
    "Attenzione, i parametri per il pagamento con Carta di Credito "
    "non sono stati trovati. Contattare il servizion clienti.";
QString ErroreRicerca(const QString& id);
QString GiaPagato(const QString& id);
// The list's pay command's refusal of an order marked paid.
QString GiaPagatoElenco(const QString& id);
// Also the list's pay command's refusal of an order not authorised yet.
QString NonAutorizzato(const QString& id);
// The order is no longer to be paid by card, or its amount is none a card can pay.
QString NonConCarta(const QString& id);
QString ImportoNonValido(const QString& id);
// The gateway accepted, but what it gave back cannot be opened.
inline constexpr const char* IdPagamentoNonValido =
    "Attenzione, il sito di pagamento ha restituito un identificativo di pagamento non valido. "
    "Operazione interrotta.";
inline constexpr const char* PaginaPagamentoNonValida =
    "Attenzione, il sito di pagamento ha restituito una pagina di pagamento non valida. Operazione "
    "interrotta.";
// The gateway refused: the heading, a line break, the gateway's error text.
QString ErroreGateway(const QString& testoErrore);
// The shell did not open the payment page.
QString PaginaNonAperta(const QString& indirizzo);
} // namespace MessaggiPagamento

// The checks before a payment starts, in this order: `idOrdine` is a number; the server holds exactly
// one order of that id belonging to the logged-in optician (CodiceCliente); it is not paid (pagato "S" in
// any case); the distributor authorised its payment (autorizza_pagamento exactly "S"); it is still to be
// paid by card (pagamento "CARTA DI CREDITO", compared as the list's query compares it: without regard
// to case or to trailing blanks); its total is above zero; the server is connected; the login is not the
// administrator's demonstration login; the payment settings are loaded. The first check that fails
// gives its refusal. Errore when the query fails (Null totale: 94).
ControlloPagamento ControllaPagamentoOrdine(const QVariant& idOrdine);

// The longest payment id and payment page address a gateway may give back.
inline constexpr qsizetype MassimoIdPagamento = 128;
inline constexpr qsizetype MassimoPaginaPagamento = 2048;

// The card data are typed into the payment page: only a valid https address with a host will do.
bool PaginaPagamentoSicura(const QString& pagina);

// What the gateway gave back on an accepted initialisation, checked before the page is opened: the
// refusal to show, or empty when the browser may open it. The payment id must be 1 to
// MassimoIdPagamento characters of valid UTF-16 without a character that shows nothing or breaks the
// line: control characters (Cc), format characters (Cf), every other code point Unicode marks
// Default_Ignorable_Code_Point, assigned or not (NonSiVede; the Hangul fillers, which show as a blank,
// pass), and the line and paragraph separators. The page must be a safe one (PaginaPagamentoSicura) of at
// most MassimoPaginaPagamento characters.
QString ControllaEsitoGateway(const QString& idPagamento, const QString& pagina);

// The values derived from the order row.
// Track id: id, "-", customer code ("1234-C01").
QString IdTracciaOrdine(const OrdineDaPagare& ordine);
// The amount: the total as a number's text with "." for the decimal comma and no grouping ("1234.5",
// "10").
QString ImportoPagamento(Valuta totale);
// User field 2: the total with two decimals and grouping, Italian style ("1.234,50", "10,00").
QString ImportoConDueDecimali(Valuta totale);

// Sets the seventeen values on the component in their order (settings, action "1", the order's
// amount, track id and user fields 1 and 2) and runs the initialisation; its status.
int16_t InizializzaPagamento(PagamentoCarta& componente, const OrdineDaPagare& ordine,
                             const ParametriEPayment& parametri);

// The address the browser opens: the payment page, "?PaymentID=" and the payment id (percent-encoded
// where it holds characters an address does not allow).
QString IndirizzoPaginaPagamento(const QString& pagina, const QString& idPagamento);
