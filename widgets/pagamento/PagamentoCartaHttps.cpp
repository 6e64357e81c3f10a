#include "PagamentoCartaHttps.h"

#include "Errore.h"
#include "FormatoItaliano.h"
#include "ImpostazioniInstallazione.h"

#include <QEventLoop>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace {

// The form fields, one per value, in the values' order.
constexpr std::array<const char*, PagamentoCarta::NumeroValori> NomiCampi = {
    nullptr, nullptr,        nullptr,   "id",   "password", "action", "langid", "responseURL", "errorURL",
    "amt",   "currencycode", "trackid", "udf1", "udf2",     "udf3",   "udf4",   "udf5"};

QByteArray campo(const char* nome, const QString& valore) {
    return QByteArray(nome) + '=' + QUrl::toPercentEncoding(valore);
}

QString decodifica(QByteArray testo) {
    testo.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(testo));
}

QMap<QString, QString> campiRisposta(const QByteArray& corpo) {
    QMap<QString, QString> campi;
    for (const QByteArray& coppia : corpo.trimmed().split('&')) {
        const qsizetype uguale = coppia.indexOf('=');
        if (uguale <= 0) continue;
        campi.insert(decodifica(coppia.left(uguale)).toLower(), decodifica(coppia.mid(uguale + 1)));
    }
    return campi;
}

bool indirizzoWeb(const QString& testo) {
    const QUrl url(testo, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

} // namespace

PagamentoCartaHttps::PagamentoCartaHttps(Opzioni opzioni) : opzioni_(std::move(opzioni)) {}

PagamentoCartaHttps::Opzioni PagamentoCartaHttps::opzioniInstallazione() {
    Opzioni o;
    const int secondi = ImpostazioniInstallazione::intero("TempoMassimoPagamento", 30);
    o.tempoMassimoMs = (secondi > 0 && secondi <= 3600 ? secondi : 30) * 1000;
    o.fileCertificati = ImpostazioniInstallazione::valore("CertificatiPagamento");
    return o;
}

void PagamentoCartaHttps::installa() {
    PagamentoCarta::impostaFabbrica([]() -> std::unique_ptr<PagamentoCarta> {
        if (!QSslSocket::supportsSsl()) throw Errore::componenteNonCreabile();
        return std::make_unique<PagamentoCartaHttps>(opzioniInstallazione());
    });
}

void PagamentoCartaHttps::imposta(Valore v, const QString& testo) {
    valori_[size_t(v)] = testo;
}

QUrl PagamentoCartaHttps::indirizzo() const {
    bool numero = false;
    const int porta = valore(Valore::Porta).trimmed().toInt(&numero);
    if (!numero || porta < 1 || porta > 65535) return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(valore(Valore::IndirizzoWeb).trimmed(), QUrl::StrictMode);
    url.setPort(porta);
    QString contesto = valore(Valore::Contesto).trimmed();
    if (!contesto.startsWith(QLatin1Char('/'))) contesto.prepend(QLatin1Char('/'));
    url.setPath(contesto, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url;
}

int16_t PagamentoCartaHttps::rifiuta(int16_t stato, const QString& testo) {
    errore_ = testo;
    return stato;
}

int16_t PagamentoCartaHttps::eseguiInizializzazione() {
    errore_.clear();
    id_.clear();
    pagina_.clear();

    const QUrl url = indirizzo();
    if (url.isEmpty())
        return rifiuta(SenzaRisposta, "Indirizzo del sito di pagamento non valido (" +
                                          valore(Valore::IndirizzoWeb) + ":" + valore(Valore::Porta) + ").");

    QSslConfiguration sicurezza = QSslConfiguration::defaultConfiguration();
    if (!opzioni_.fileCertificati.isEmpty()) {
        const QList<QSslCertificate> certificati = QSslCertificate::fromPath(opzioni_.fileCertificati);
        if (certificati.isEmpty())
            return rifiuta(SenzaRisposta, "Impossibile leggere i certificati del sito di pagamento: " +
                                              opzioni_.fileCertificati);
        sicurezza.addCaCertificates(certificati);
    }

    QNetworkRequest richiesta(url);
    richiesta.setSslConfiguration(sicurezza);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QByteArrayList campi;
    for (int v = 0; v < NumeroValori; ++v)
        if (NomiCampi[size_t(v)]) campi << campo(NomiCampi[size_t(v)], valori_[size_t(v)]);

    emit StatusMessage("Collegamento al sito di pagamento " + url.host() + ":" + QString::number(url.port()) +
                       " in corso...");
    QNetworkAccessManager rete;
    std::unique_ptr<QNetworkReply> risposta(rete.post(richiesta, campi.join('&')));
    connect(risposta.get(), &QNetworkReply::encrypted, this,
            [this] { emit StatusMessage(QStringLiteral("Connessione sicura stabilita.")); });

    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    bool scaduto = false;
    connect(risposta.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    connect(&limite, &QTimer::timeout, &attesa, [&] {
        scaduto = true;
        risposta->abort();
        attesa.quit();
    });
    limite.start(opzioni_.tempoMassimoMs);
    if (!risposta->isFinished()) attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    if (scaduto)
        return rifiuta(TempoScaduto, "Il sito di pagamento non ha risposto entro " +
                                         TestoNumero(opzioni_.tempoMassimoMs / 1000.0) + " secondi.");
    const QVariant http = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (http.isValid() && http.toInt() != 200)
        return rifiuta(SenzaRisposta, "Il sito di pagamento ha risposto con il codice HTTP " +
                                          QString::number(http.toInt()) + ".");
    if (risposta->error() != QNetworkReply::NoError)
        return rifiuta(SenzaRisposta,
                       "Impossibile collegarsi al sito di pagamento: " + risposta->errorString());

    emit StatusMessage(QStringLiteral("Risposta ricevuta dal sito di pagamento."));
    const QMap<QString, QString> esito = campiRisposta(risposta->readAll());
    if (esito.contains(QStringLiteral("error"))) {
        const QString testo = esito.value(QStringLiteral("error")).trimmed();
        return rifiuta(Rifiutato, testo.isEmpty()
                                      ? QStringLiteral("Pagamento rifiutato dal sito di pagamento.")
                                      : testo);
    }
    const QString id = esito.value(QStringLiteral("paymentid")).trimmed();
    const QString pagina = esito.value(QStringLiteral("paymentpage")).trimmed();
    if (id.isEmpty() || !indirizzoWeb(pagina))
        return rifiuta(Rifiutato, QStringLiteral("Risposta non valida dal sito di pagamento."));
    id_ = id;
    pagina_ = pagina;
    return Accettato;
}
