#include "PagamentoCartaHttps.h"

#include "Errore.h"
#include "FormatoItaliano.h"
#include "ImpostazioniInstallazione.h"
#include "PagamentoOrdine.h"
#include "RispostaHttp.h"
#include "TestoGateway.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringDecoder>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <optional>

namespace {

// The form fields, one per value, in the values' order.
constexpr std::array<const char*, PagamentoCarta::NumeroValori> NomiCampi = {
    nullptr, nullptr,        nullptr,   "id",   "password", "action", "langid", "responseURL", "errorURL",
    "amt",   "currencycode", "trackid", "udf1", "udf2",     "udf3",   "udf4",   "udf5"};

QByteArray campo(const char* nome, const QString& valore) {
    return QByteArray(nome) + '=' + QUrl::toPercentEncoding(valore);
}

// A form field's bytes: "+" for a blank, percent-decoded.
QByteArray decodifica(QByteArray testo) {
    testo.replace('+', ' ');
    return QByteArray::fromPercentEncoding(testo);
}

// `byte` as UTF-8 without the blanks around it; nothing when they are no UTF-8 (an initial byte order
// mark is kept as a character).
std::optional<QString> Utf8(const QByteArray& byte) {
    QStringDecoder decodificatore(QStringDecoder::Utf8,
                                  QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString testo = decodificatore.decode(byte);
    if (decodificatore.hasError()) return std::nullopt;
    return testo.trimmed();
}

// The answer's fields, by name without regard to case, each its value's bytes; nothing when a field is
// given twice with two different values, which would leave it to chance which one counts.
std::optional<QMap<QString, QByteArray>> campiRisposta(const QByteArray& corpo) {
    QMap<QString, QByteArray> campi;
    for (const QByteArray& coppia : corpo.trimmed().split('&')) {
        const qsizetype uguale = coppia.indexOf('=');
        if (uguale <= 0) continue;
        const QString nome = QString::fromUtf8(decodifica(coppia.left(uguale))).toLower();
        const QByteArray valore = decodifica(coppia.mid(uguale + 1));
        const auto gia = campi.constFind(nome);
        if (gia != campi.constEnd() && *gia != valore) return std::nullopt;
        campi.insert(nome, valore);
    }
    return campi;
}

// The extra certificates trusted for the gateway, read once for each version of their file (its path,
// size and time of change): reading and parsing them is no work for the screen's thread at each payment.
// Safe from any thread.
QList<QSslCertificate> CertificatiAggiuntivi(const QString& file) {
    struct Letti {
        QString file;
        qint64 byte = -1;
        QDateTime modificato;
        QList<QSslCertificate> certificati;
    };
    static QMutex guardia;
    static Letti letti;
    const QFileInfo info(file);
    {
        const QMutexLocker chiave(&guardia);
        if (letti.file == file && letti.byte == info.size() && letti.modificato == info.lastModified())
            return letti.certificati;
    }
    const QList<QSslCertificate> certificati = QSslCertificate::fromPath(file);
    const QMutexLocker chiave(&guardia);
    letti = {file, info.size(), info.lastModified(), certificati};
    return certificati;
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
    PagamentoCarta::impostaPreparazione([] { prepara(opzioniInstallazione()); });
}

void PagamentoCartaHttps::prepara(const Opzioni& opzioni) {
    QThreadPool::globalInstance()->start([file = opzioni.fileCertificati] {
        if (!QSslSocket::supportsSsl()) return;
        QSslConfiguration::defaultConfiguration();
        if (!file.isEmpty()) CertificatiAggiuntivi(file);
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

void PagamentoCartaHttps::avanzamento(const QString& testo) {
    emit StatusMessage(SenzaSegreto(testo, valore(Valore::PasswordTerminale)));
}

int16_t PagamentoCartaHttps::rifiuta(int16_t stato, const QString& testo) {
    errore_ = SenzaSegreto(testo, valore(Valore::PasswordTerminale));
    return stato;
}

QByteArray PagamentoCartaHttps::richiestaHttp(const QUrl& url) const {
    QByteArrayList campi;
    for (int v = 0; v < NumeroValori; ++v)
        if (NomiCampi[size_t(v)]) campi << campo(NomiCampi[size_t(v)], valori_[size_t(v)]);
    const QByteArray corpo = campi.join('&');
    return "POST " + url.path(QUrl::FullyEncoded).toLatin1() +
           " HTTP/1.1\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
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
        const QList<QSslCertificate> certificati = CertificatiAggiuntivi(opzioni_.fileCertificati);
        if (certificati.isEmpty())
            return rifiuta(SenzaRisposta, "Impossibile leggere i certificati del sito di pagamento: " +
                                              opzioni_.fileCertificati);
        sicurezza.addCaCertificates(certificati);
    }
    sicurezza.setPeerVerifyMode(QSslSocket::VerifyPeer);

    avanzamento("Collegamento al sito di pagamento " + url.host() + ":" + QString::number(url.port()) +
                " in corso...");

    RispostaHttp risposta(MassimoIntestazione, MassimoCorpo);
    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    bool scaduto = false;
    bool finito = false;
    bool chiusuraTls = false;
    QString erroreRete;
    const auto termina = [&] {
        finito = true;
        attesa.quit();
    };

    // One connection, one request written once; nothing here ever writes it again.
    QSslSocket socket;
    socket.setSslConfiguration(sicurezza);
    socket.setReadBufferSize(MassimoIntestazione + MassimoCorpo);
    const auto leggi = [&] {
        while (socket.bytesAvailable() > 0 && risposta.stato() == RispostaHttp::Stato::InCorso)
            risposta.aggiungi(socket.read(8192));
        if (risposta.stato() != RispostaHttp::Stato::InCorso) termina();
    };
    connect(&socket, &QSslSocket::encrypted, this, [&] {
        avanzamento(QStringLiteral("Connessione sicura stabilita."));
        socket.write(richiestaHttp(url));
    });
    connect(&socket, &QSslSocket::readyRead, this, leggi);
    // TLS's close message: the gateway ended its answer on purpose. Only noted here: the signal comes
    // while the socket is still decrypting into its buffer, which is not to be read then; the error the
    // socket reports next ends the answer.
    connect(&socket, &QSslSocket::alertReceived, this, [&](QSsl::AlertLevel, QSsl::AlertType tipo) {
        if (tipo == QSsl::AlertType::CloseNotify) chiusuraTls = true;
    });
    connect(&socket, &QSslSocket::errorOccurred, this, [&](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) {
            // After TLS's close message nothing more of the answer can come, whether or not the
            // gateway also ends the connection: the answer ends here. A bare end of the connection
            // ends it when the socket reports it disconnected.
            if (chiusuraTls) {
                leggi();
                risposta.chiusa(true);
                termina();
            }
            return;
        }
        if (erroreRete.isEmpty()) erroreRete = socket.errorString();
        termina();
    });
    connect(&socket, &QSslSocket::disconnected, this, [&] {
        leggi();
        risposta.chiusa(chiusuraTls);
        termina();
    });
    connect(&limite, &QTimer::timeout, this, [&] {
        scaduto = true;
        termina();
    });
    limite.start(opzioni_.tempoMassimoMs);
    socket.connectToHostEncrypted(url.host(), quint16(url.port()), QIODevice::ReadWrite);
    if (!finito) attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    QObject::disconnect(&socket, nullptr, this, nullptr);
    socket.abort();

    using S = RispostaHttp::Stato;
    switch (risposta.stato()) {
    case S::Completa:
        break;
    case S::TroppoLunga:
        return rifiuta(Rifiutato,
                       QStringLiteral("La risposta del sito di pagamento supera la lunghezza ammessa."));
    case S::Malformata:
        return rifiuta(Rifiutato, QStringLiteral("Risposta non valida dal sito di pagamento."));
    case S::InCorso:
    case S::Incompleta:
        if (scaduto)
            return rifiuta(TempoScaduto, "Il sito di pagamento non ha risposto entro " +
                                             TestoNumero(opzioni_.tempoMassimoMs / 1000.0) + " secondi.");
        if (!risposta.iniziata() && !erroreRete.isEmpty())
            return rifiuta(SenzaRisposta, "Impossibile collegarsi al sito di pagamento: " + erroreRete);
        if (!risposta.iniziata())
            return rifiuta(
                SenzaRisposta,
                QStringLiteral("Il sito di pagamento ha chiuso il collegamento senza rispondere."));
        return rifiuta(SenzaRisposta, QStringLiteral("La risposta del sito di pagamento è incompleta: il "
                                                     "collegamento si è interrotto prima della fine."));
    }
    if (risposta.codice() != 200)
        return rifiuta(SenzaRisposta, "Il sito di pagamento ha risposto con il codice HTTP " +
                                          QString::number(risposta.codice()) + ".");

    avanzamento(QStringLiteral("Risposta ricevuta dal sito di pagamento."));
    const QString nonValida = QStringLiteral("Risposta non valida dal sito di pagamento.");
    const std::optional<QMap<QString, QByteArray>> esito = campiRisposta(risposta.corpo());
    if (!esito) return rifiuta(Rifiutato, nonValida);
    if (esito->contains(QStringLiteral("error"))) {
        // Only shown: bytes that are no UTF-8 show as replacement characters.
        const QString testo = QString::fromUtf8(esito->value(QStringLiteral("error"))).trimmed();
        return rifiuta(Rifiutato, testo.isEmpty()
                                      ? QStringLiteral("Pagamento rifiutato dal sito di pagamento.")
                                      : testo);
    }
    // The id and the page go to the bank's page as they came: bytes that are no UTF-8 would not.
    const std::optional<QString> id = Utf8(esito->value(QStringLiteral("paymentid")));
    const std::optional<QString> pagina = Utf8(esito->value(QStringLiteral("paymentpage")));
    if (!id || !pagina || id->isEmpty() || pagina->isEmpty()) return rifiuta(Rifiutato, nonValida);
    if (!PaginaPagamentoSicura(*pagina))
        return rifiuta(Rifiutato, QStringLiteral("Il sito di pagamento ha indicato una pagina di pagamento "
                                                 "che non è un indirizzo sicuro (https)."));
    id_ = *id;
    pagina_ = *pagina;
    return Accettato;
}
