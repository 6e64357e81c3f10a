/*
 * Takes one order from its row on the server to the address of the bank's payment page.
 * ControllaPagamentoOrdine yields the order or a refusal, InizializzaPagamento hands the order to
 * the component, and after status 0 ControllaEsitoGateway has to approve the id and page before
 * IndirizzoPaginaPagamento joins them. Nothing is stored here between the steps: the order travels
 * as an argument and the login state comes from the session. Refusals are returned as text, while
 * a failing query throws.
 */
#include "PagamentoOrdine.h"

#include "ChiaveNumerica.h"
#include "CnAperta.h"
#include "FormatoItaliano.h"
#include "PagamentoCarta.h"
#include "Sessione.h"
#include "TestoGateway.h"

#include <QUrl>
#include <algorithm>

namespace {
// The query in OrdiniDaPagareConCarta holds the same text, so the two must change together.
const char* const PagamentoConCarta = "CARTA DI CREDITO";
}

QString MessaggiPagamento::ErroreRicerca(const QString& id) {
    return "Attenzione, errore nella ricerca dell ordine numero " + id + ". Operazione interrotta.";
}

QString MessaggiPagamento::GiaPagato(const QString& id) {
    return "Attenzione, l ordine numero " + id + " risulta essere già stato pagato. Operazione interrotta.";
}

QString MessaggiPagamento::GiaPagatoElenco(const QString& id) {
    return "Attenzione, l 'ordine " + id + " risulta essere già stato pagato. Operazione interrotta.";
}

QString MessaggiPagamento::NonAutorizzato(const QString& id) {
    return "Attenzione, non è ancora possibile procedere con il pagamento dell 'ordine " + id +
           ", attendere la mail di conferma da parte di Quorvia.";
}

QString MessaggiPagamento::NonConCarta(const QString& id) {
    return "Attenzione, l ordine numero " + id +
           " non risulta più da pagare con carta di credito. Operazione interrotta.";
}

QString MessaggiPagamento::ImportoNonValido(const QString& id) {
    return "Attenzione, l importo dell ordine numero " + id +
           " non è valido per un pagamento con carta di credito. Operazione interrotta.";
}

QString MessaggiPagamento::ErroreGateway(const QString& testoErrore) {
    return "Attenzione, si è verificato un errore nel tentativo di collegarsi al sito per il pagamento con "
           "carta "
           "di credito:\n" +
           testoErrore;
}

QString MessaggiPagamento::PaginaNonAperta(const QString& indirizzo) {
    return "Attenzione, non è stato possibile aprire la pagina per il pagamento con carta di credito: " +
           indirizzo;
}

ControlloPagamento ControllaPagamentoOrdine(const QVariant& idOrdine) {
    const std::optional<QVariant> chiave = ChiaveNumerica(idOrdine);
    if (!chiave) return {std::nullopt, MessaggiPagamento::RiferimentoNonCorretto};
    // The refusals quote the id as the caller gave it; the order handed on carries the id read
    // from the row.
    const QString id = TestoValore(idOrdine);
    const Sessione& s = sessione();

    Recordset rs = CnAperta().interroga("Select * from lc_ordine_testa where id = ? and codice_cliente = ?",
                                        {*chiave, s.CodiceCliente});
    // Another customer's order matches no row because of the codice_cliente condition, so it gets
    // the same refusal as an id that does not exist.
    if (rs.recordCount() != 1) return {std::nullopt, MessaggiPagamento::ErroreRicerca(id)};
    // A Null pagato reads as empty text and so counts as not paid.
    if (rs.textOrEmpty("pagato").toUpper() == QLatin1String("S"))
        return {std::nullopt, MessaggiPagamento::GiaPagato(id)};
    // No case folding here, unlike pagato: "s", an empty text and Null all refuse the payment.
    if (rs.textOrEmpty("autorizza_pagamento") != QLatin1String("S"))
        return {std::nullopt, MessaggiPagamento::NonAutorizzato(id)};
    QString pagamento = rs.textOrEmpty("pagamento");
    // Only blanks at the end are dropped: "Carta di credito  " passes, but a blank in front still
    // refuses.
    while (pagamento.endsWith(QLatin1Char(' ')))
        pagamento.chop(1);
    if (pagamento.compare(QLatin1String(PagamentoConCarta), Qt::CaseInsensitive) != 0)
        return {std::nullopt, MessaggiPagamento::NonConCarta(id)};
    if (rs.valuta("totale") <= Valuta()) return {std::nullopt, MessaggiPagamento::ImportoNonValido(id)};
    // The session is looked at last, so a problem with the order itself is reported ahead of a
    // missing connection, the demonstration login or missing settings.
    if (!s.Connesso) return {std::nullopt, MessaggiPagamento::NonConnesso};
    if (s.ModalitaAmministratore) return {std::nullopt, MessaggiPagamento::Dimostrativa};
    if (!s.ParametriEPaymentCaricati) return {std::nullopt, MessaggiPagamento::ParametriMancanti};

    // The values are copied out of the row before the recordset is closed.
    OrdineDaPagare ordine{rs.text("id"), rs.textOrEmpty("codice_cliente"), rs.valuta("totale")};
    rs.chiudi();
    return {ordine, {}};
}

bool PaginaPagamentoSicura(const QString& pagina) {
    const QUrl url(pagina, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString ControllaEsitoGateway(const QString& idPagamento, const QString& pagina) {
    // Characters that show nothing or break the line make an id that reads as another one; half a
    // surrogate pair alone is no text at all.
    const auto nascosto = [](char32_t c) {
        // The test sees whole code points, so a character outside the 16-bit range is judged as
        // one and not as two surrogate halves.
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return NonSiVede(c);
        }
    };
    // The length counts UTF-16 units, so 64 characters that each need a surrogate pair already
    // reach the limit of 128. Validity comes before toUcs4, which would replace a lone surrogate
    // and so hide it from the test.
    if (idPagamento.isEmpty() || idPagamento.size() > MassimoIdPagamento || !idPagamento.isValidUtf16() ||
        std::ranges::any_of(idPagamento.toUcs4(), nascosto))
        return MessaggiPagamento::IdPagamentoNonValido;
    // The length is tested first, so an overlong text is never parsed as an address.
    if (pagina.size() > MassimoPaginaPagamento || !PaginaPagamentoSicura(pagina))
        return MessaggiPagamento::PaginaPagamentoNonValida;
    return {};
}

QString IdTracciaOrdine(const OrdineDaPagare& ordine) {
    return ordine.id + "-" + ordine.codiceCliente;
}

QString ImportoPagamento(Valuta totale) {
    return TestoNumero(totale).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString ImportoConDueDecimali(Valuta totale) {
    return FormattaNumero(totale.toDouble(), 2, true);
}

int16_t InizializzaPagamento(PagamentoCarta& componente, const OrdineDaPagare& ordine,
                             const ParametriEPayment& p) {
    using V = PagamentoCarta::Valore;
    // The component takes its values one by one in the order of Valore, so these calls follow the
    // enum; a value added there needs its call at the same place here, and NumeroValori raised.
    componente.imposta(V::IndirizzoWeb, p.WebAdress);
    componente.imposta(V::Porta, p.PortStr);
    componente.imposta(V::Contesto, p.Context);
    componente.imposta(V::IdTerminale, p.TranportalID);
    componente.imposta(V::PasswordTerminale, p.TranportalPassword);
    componente.imposta(V::Azione, QStringLiteral("1"));
    componente.imposta(V::Lingua, p.language);
    componente.imposta(V::UrlRisposta, p.ResponseUrl);
    componente.imposta(V::UrlErrore, p.ErrorUrl);
    componente.imposta(V::Importo, ImportoPagamento(ordine.totale));
    componente.imposta(V::Divisa, p.Currency);
    componente.imposta(V::IdTraccia, IdTracciaOrdine(ordine));
    componente.imposta(V::Udf1, ordine.id);
    // The total goes out twice in different forms: 1234,5 is "1234.5" as Importo and "1.234,50"
    // here.
    componente.imposta(V::Udf2, ImportoConDueDecimali(ordine.totale));
    componente.imposta(V::Udf3, p.Udf3);
    componente.imposta(V::Udf4, p.Udf4);
    componente.imposta(V::Udf5, p.Udf5);
    return componente.eseguiInizializzazione();
}

// Encoding leaves only ASCII, so the Latin-1 conversion loses nothing; an "&" in the id becomes
// "%26" and cannot start another parameter.
QString IndirizzoPaginaPagamento(const QString& pagina, const QString& idPagamento) {
    return pagina + "?PaymentID=" + QString::fromLatin1(QUrl::toPercentEncoding(idPagamento));
}
