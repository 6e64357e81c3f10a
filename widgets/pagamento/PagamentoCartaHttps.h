#pragma once

#include "PagamentoCarta.h"

#include <QString>
#include <QUrl>
#include <array>

// The payment component over HTTPS. The initialisation is one POST to https://<host>:<port><context>
// (the context gets a leading "/" when it has none), with the values as form fields (UTF-8,
// percent-encoded): id, password, action, langid, responseURL, errorURL, amt, currencycode, trackid,
// udf1 .. udf5. The gateway answers 200 with a form-encoded body: "paymentid=...&paymentpage=..." when
// it accepts (the page an https address), "error=..." when it refuses. The payment id and page must be
// UTF-8; an answer that gives a field twice, with two different values, is refused.
//
// The gateway's certificate must be valid for its host and trusted by the system or by the extra
// certificates of the options; there is no plain-HTTP fallback and no redirect is followed. The request
// goes out once on one connection of its own: whatever happens to it, it is never sent again. The
// answer is read up to MassimoIntestazione bytes of status and header and MassimoCorpo bytes of body,
// and taken only when it is whole (RispostaHttp); anything longer, cut short or malformed is a refusal.
// TLS's close message ends the answer (an answer framed by the end of the connection is then whole)
// even when the gateway keeps the connection itself open; the client then closes it.
// While the request runs, the calling thread's events are processed except user input (so the screen
// repaints and the status messages show); the request is abandoned when the time limit passes. Neither
// the error text nor a status message ever holds the terminal password, whatever the gateway sends.
class PagamentoCartaHttps : public PagamentoCarta {
    Q_OBJECT
public:
    struct Opzioni {
        int tempoMassimoMs = 30000;
        // A PEM file of certificates trusted for the gateway besides the system's; empty for none.
        QString fileCertificati;
    };

    static constexpr qsizetype MassimoIntestazione = 16 * 1024;
    static constexpr qsizetype MassimoCorpo = 16 * 1024;

    explicit PagamentoCartaHttps(Opzioni opzioni);

    // The installation's options (impostazioni.ini): TempoMassimoPagamento, in seconds (default 30), and
    // CertificatiPagamento, the path of the extra certificates.
    static Opzioni opzioniInstallazione();
    // Installs this component as the kind PagamentoCarta::crea makes, with the installation's options,
    // and `prepara` with them as its preparation. Creating it gives Errore 429 when the system offers no
    // secure connections (no TLS library).
    static void installa();
    // Loads on a thread of the pool what the first payment's secure connection would otherwise load on the
    // calling thread: the TLS library, the default TLS configuration, the extra certificates of `opzioni`.
    static void prepara(const Opzioni& opzioni);

    void imposta(Valore valore, const QString& testo) override;
    int16_t eseguiInizializzazione() override;
    QString testoErrore() const override { return errore_; }
    QString idPagamento() const override { return id_; }
    QString paginaPagamento() const override { return pagina_; }

    // The initialisation's address from the values set; invalid when they make none.
    QUrl indirizzo() const;

private:
    // Reports the status text `testo`, the terminal password masked in it (the host and port are shown).
    void avanzamento(const QString& testo);
    // The refusal `stato` with the error text `testo`, the terminal password masked in it.
    int16_t rifiuta(int16_t stato, const QString& testo);
    // The initialisation's request: the POST of the values as a form, on a connection closed after it.
    QByteArray richiestaHttp(const QUrl& url) const;
    const QString& valore(Valore v) const { return valori_[size_t(v)]; }

    Opzioni opzioni_;
    std::array<QString, NumeroValori> valori_;
    QString errore_;
    QString id_;
    QString pagina_;
};
