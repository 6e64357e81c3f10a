#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads one HTTP/1.x answer as its bytes arrive, keeping no more than its limits. The answer is whole
// only when its end is known: the Content-Length bytes received, the last chunk of a chunked body and
// its trailer read, or, for a body that the closing of the connection ends, a connection closed
// properly (for TLS, with its close message). An answer whose status is not 200 is whole with its
// header: its body is not needed. Interim answers (1xx) are skipped.
class RispostaHttp {
public:
    enum class Stato {
        InCorso,     // more bytes are awaited
        Completa,    // the answer is whole: stato() and corpo() can be read
        TroppoLunga, // the header or the body goes past its limit
        Malformata,  // not an HTTP answer, or framed in a way this reader refuses
        Incompleta,  // the connection ended before the answer was whole
    };

    // Limits in bytes: the status line with the header, and the body (after the chunks are joined).
    RispostaHttp(qsizetype massimoIntestazione, qsizetype massimoCorpo);

    // Takes the next bytes received; the state after them. Bytes after a whole answer are ignored.
    Stato aggiungi(QByteArrayView dati);
    // The connection ended; `chiusaCorrettamente` when its end was a proper close (TLS close message).
    Stato chiusa(bool chiusaCorrettamente);

    Stato stato() const { return stato_; }
    // Whether any byte of the answer has arrived.
    bool iniziata() const { return iniziata_; }
    // Meaningful once Completa.
    int codice() const { return codice_; }
    const QByteArray& corpo() const { return corpo_; }

private:
    enum class Fase { Intestazione, Lunghezza, Pezzi, Chiusura, Fine };
    enum class Pezzo { Misura, Dati, FineDati, Coda };

    Stato leggiIntestazione();
    Stato leggiPezzi();
    Stato errore(Stato s);
    Stato completa();

    qsizetype massimoIntestazione_;
    qsizetype massimoCorpo_;
    Stato stato_ = Stato::InCorso;
    Fase fase_ = Fase::Intestazione;
    Pezzo pezzo_ = Pezzo::Misura;
    bool iniziata_ = false;
    QByteArray buffer_;
    qsizetype intestazioniLette_ = 0; // bytes of the interim answers skipped
    int codice_ = 0;
    qint64 lunghezza_ = 0; // Content-Length, or what is left of the current chunk
    QByteArray corpo_;
};
