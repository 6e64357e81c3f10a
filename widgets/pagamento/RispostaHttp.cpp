/*
 * Turns the bytes of one HTTP answer into a status code and a body, whatever the sizes in which
 * they arrive. aggiungi() hands each piece to the phase in progress: the header is gathered until
 * its blank line, then its fields choose between a counted body, chunks, or a body ended by the
 * close. Bytes that came along with the header are passed on at once to the phase chosen. Every
 * ending goes through completa() or errore(), after which the result no longer changes. A caller
 * must report the end of the connection through chiusa(), since a body without framing cannot
 * finish otherwise.
 */
#include "RispostaHttp.h"

#include <QList>
#include <algorithm>

namespace {

constexpr QByteArrayView FineRiga = "\r\n";

// The empty case is tested apart because std::all_of is true for no characters.
bool soloCifre(QByteArrayView testo) {
    return !testo.isEmpty() &&
           std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool soloEsadecimali(QByteArrayView testo) {
    return !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace

RispostaHttp::RispostaHttp(qsizetype massimoIntestazione, qsizetype massimoCorpo)
    : massimoIntestazione_(massimoIntestazione), massimoCorpo_(massimoCorpo) {}

// Drops the partial body too, so corpo() is empty after a failure.
RispostaHttp::Stato RispostaHttp::errore(Stato s) {
    stato_ = s;
    fase_ = Fase::Fine;
    buffer_.clear();
    corpo_.clear();
    return s;
}

RispostaHttp::Stato RispostaHttp::completa() {
    stato_ = Stato::Completa;
    fase_ = Fase::Fine;
    buffer_.clear();
    return stato_;
}

RispostaHttp::Stato RispostaHttp::aggiungi(QByteArrayView dati) {
    // A final state is kept: later bytes change neither the body nor iniziata_.
    if (stato_ != Stato::InCorso) return stato_;
    if (!dati.isEmpty()) iniziata_ = true;
    switch (fase_) {
    case Fase::Intestazione:
        buffer_.append(dati);
        return leggiIntestazione();
    case Fase::Lunghezza: {
        // Takes no more than is missing: with length 10 and 8 bytes held, a piece of 5 gives 2 and
        // the rest is dropped.
        const qsizetype presi = std::min<qsizetype>(dati.size(), lunghezza_ - corpo_.size());
        corpo_.append(dati.first(presi));
        return corpo_.size() == lunghezza_ ? completa() : stato_;
    }
    case Fase::Pezzi:
        buffer_.append(dati);
        return leggiPezzi();
    case Fase::Chiusura:
        // Tested before appending, so corpo_ never grows past its limit.
        if (corpo_.size() + dati.size() > massimoCorpo_) return errore(Stato::TroppoLunga);
        corpo_.append(dati);
        return stato_;
    case Fase::Fine:
        break;
    }
    return stato_;
}

RispostaHttp::Stato RispostaHttp::chiusa(bool chiusaCorrettamente) {
    if (stato_ != Stato::InCorso) return stato_;
    // Only a body without declared length may end here; a counted or chunked one still in progress
    // has bytes missing, however proper the close.
    if (fase_ == Fase::Chiusura && chiusaCorrettamente) return completa();
    return errore(Stato::Incompleta);
}

RispostaHttp::Stato RispostaHttp::leggiIntestazione() {
    for (;;) {
        // Interim answers count towards the limit: no endless stream of them.
        const qsizetype massimo = massimoIntestazione_ - intestazioniLette_;
        const qsizetype fine = buffer_.indexOf("\r\n\r\n");
        // A header whose end lies past the limit fails like one with no end in sight. With a limit
        // of 100 and 30 bytes of interim answers, 70 are left, the blank line included.
        if (fine < 0 || fine + 4 > massimo)
            return buffer_.size() > massimo ? errore(Stato::TroppoLunga) : stato_;
        const QList<QByteArray> righe = buffer_.left(fine).split('\n');
        QByteArray resto = buffer_.mid(fine + 4);

        // "HTTP/1.x NNN reason"
        QByteArray primaRiga = righe.first();
        if (primaRiga.endsWith('\r')) primaRiga.chop(1);
        // In "HTTP/1.1 200 OK" the blank is at index 8, the code at 9 to 11, and index 12 is a
        // blank or the end. The size test must come before the indexing.
        if (!primaRiga.startsWith("HTTP/1.") || primaRiga.size() < 12 || primaRiga[8] != ' ' ||
            !soloCifre(QByteArrayView(primaRiga).sliced(9, 3)) ||
            (primaRiga.size() > 12 && primaRiga[12] != ' '))
            return errore(Stato::Malformata);
        const int codice = primaRiga.mid(9, 3).toInt();
        if (codice < 100) return errore(Stato::Malformata);
        // 101 is not skipped: it is taken as a final answer and ends below like other codes that
        // are not 200.
        if (codice < 200 && codice != 101) {
            intestazioniLette_ += fine + 4;
            // The rest may already hold the next header, so it is parsed again without waiting for
            // more bytes.
            buffer_ = resto;
            continue;
        }

        qint64 lunghezza = -1;
        bool aPezzi = false;
        for (qsizetype i = 1; i < righe.size(); ++i) {
            QByteArray riga = righe[i];
            if (riga.endsWith('\r')) riga.chop(1);
            // Gives -1 without a colon and 0 for an empty name; both are refused.
            const qsizetype duePunti = riga.indexOf(':');
            // No folded lines, no blank in a name.
            if (duePunti <= 0 || riga.left(duePunti).contains(' ') || riga.left(duePunti).contains('\t') ||
                riga.startsWith(' ') || riga.startsWith('\t'))
                return errore(Stato::Malformata);
            const QByteArray nome = riga.left(duePunti).toLower();
            const QByteArray valore = riga.mid(duePunti + 1).trimmed();
            if (nome == "content-length") {
                // Fifteen digits always fit in a qint64, so the conversion cannot overflow.
                if (!soloCifre(valore) || valore.size() > 15) return errore(Stato::Malformata);
                const qint64 n = valore.toLongLong();
                // A repeated length is accepted when the value is the same, as 5 and 5, but not 5
                // and 7.
                if (lunghezza >= 0 && n != lunghezza) return errore(Stato::Malformata);
                lunghezza = n;
            } else if (nome == "transfer-encoding") {
                // Lists such as "gzip, chunked" are refused as well, since no other coding is
                // undone here.
                if (valore.toLower() != "chunked") return errore(Stato::Malformata);
                aPezzi = true;
            }
        }
        codice_ = codice;
        buffer_.clear();
        if (codice != 200) return completa();
        // Both framings at once is how a body is smuggled past one of two readers.
        if (aPezzi && lunghezza >= 0) return errore(Stato::Malformata);
        if (aPezzi) {
            fase_ = Fase::Pezzi;
            buffer_ = resto;
            return leggiPezzi();
        }
        if (lunghezza >= 0) {
            if (lunghezza > massimoCorpo_) return errore(Stato::TroppoLunga);
            fase_ = Fase::Lunghezza;
            lunghezza_ = lunghezza;
            if (lunghezza == 0) return completa();
            // The view points into resto, a local object, so it stays valid when completa() clears
            // buffer_.
            return aggiungi(resto);
        }
        fase_ = Fase::Chiusura;
        return aggiungi(resto);
    }
}

RispostaHttp::Stato RispostaHttp::leggiPezzi() {
    for (;;) {
        switch (pezzo_) {
        // A size and a trailer field are both one line ending in CRLF, so they share the reading;
        // an unfinished line stays in buffer_ for the next call.
        case Pezzo::Misura:
        case Pezzo::Coda: {
            const qsizetype fine = buffer_.indexOf(FineRiga);
            if (fine < 0) return buffer_.size() > massimoIntestazione_ ? errore(Stato::TroppoLunga) : stato_;
            const QByteArray riga = buffer_.left(fine);
            buffer_.remove(0, fine + 2);
            if (pezzo_ == Pezzo::Coda) {
                // The trailer's fields are not used; an empty line ends the answer.
                if (riga.isEmpty()) return completa();
                // In the trailer lunghezza_ counts the bytes of its lines, without their CRLF, to
                // hold their sum to the header's limit.
                lunghezza_ += riga.size();
                if (lunghezza_ > massimoIntestazione_) return errore(Stato::TroppoLunga);
                break;
            }
            // "size[;extension]", the size in hexadecimal.
            const qsizetype estensione = riga.indexOf(';');
            const QByteArray misura = (estensione < 0 ? riga : riga.left(estensione)).trimmed();
            // Eight digits reach at most FFFFFFFF, 4294967295, which fits in a qint64. "1a;x=1"
            // gives 26.
            if (!soloEsadecimali(misura) || misura.size() > 8) return errore(Stato::Malformata);
            const qint64 n = misura.toLongLong(nullptr, 16);
            if (n == 0) {
                pezzo_ = Pezzo::Coda;
                lunghezza_ = 0;
                break;
            }
            // Refuses the chunk on its declared size, before any of its data is stored.
            if (corpo_.size() + n > massimoCorpo_) return errore(Stato::TroppoLunga);
            lunghezza_ = n;
            pezzo_ = Pezzo::Dati;
            break;
        }
        case Pezzo::Dati: {
            const qsizetype presi = std::min<qsizetype>(buffer_.size(), lunghezza_);
            corpo_.append(buffer_.left(presi));
            buffer_.remove(0, presi);
            lunghezza_ -= presi;
            // A chunk of 10 with 4 bytes at hand leaves 6 for later calls, which resume here
            // because pezzo_ is unchanged.
            if (lunghezza_ > 0) return stato_;
            pezzo_ = Pezzo::FineDati;
            break;
        }
        case Pezzo::FineDati:
            // The CRLF after the data can arrive split, so nothing is judged until both bytes are
            // there.
            if (buffer_.size() < 2) return stato_;
            if (!buffer_.startsWith(FineRiga)) return errore(Stato::Malformata);
            buffer_.remove(0, 2);
            pezzo_ = Pezzo::Misura;
            break;
        }
    }
}
