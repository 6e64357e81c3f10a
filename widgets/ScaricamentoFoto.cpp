#include "ScaricamentoFoto.h"

#include "CallFoto.h"
#include "GestioneErrore.h"
#include "LetturaFoto.h"
#include "ScritturaFile.h"

#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Connessione = std::unique_ptr<ConnessioneServer>;
using SessioneSulServer = ConnessioneServer::SessioneSulServer;

// The threads of every box's fetches, with room for far more than are ever on their way at once: a
// request never waits for a thread that a fetch it abandons still holds. The program's end waits for the
// fetches on their way, as it waits for the threads of Qt's own pool.
QThreadPool& fili() {
    struct Fili : QThreadPool {
        Fili() { setMaxThreadCount(64); }
    };
    static Fili pool;
    return pool;
}

// temp_foto.jpg is one file for every box: a fetch writes it only while its request is still wanted,
// one write at a time, so that the photo written last is the one of the latest request.
std::mutex mutexFile;

Connessione nuovaConnessione(const QString& stringa, ConnessioneServer::TimeOut timeOut) {
    auto cn = std::make_unique<ConnessioneServer>();
    cn->apri(stringa, timeOut.entroComando());
    // A statement whose session is ended on purpose is not sent again.
    cn->senzaRiapertura();
    return cn;
}

bool connessionePersa(const Errore& e) {
    const auto* odbc = dynamic_cast<const ErroreOdbc*>(&e);
    return odbc && odbc->connessionePersa();
}

} // namespace

struct ScaricamentoFoto::Lavoro {
    Richiesta richiesta;
    // Under Coda::m.
    bool abbandonato = false;
    SessioneSulServer sessione; // of the connection its statement runs on, from before it is sent
};

// Shared by the object and the fetches on their way, which outlive it when the screen closes meanwhile.
struct ScaricamentoFoto::Coda {
    std::mutex m;
    std::condition_variable arrivo;             // `presa` came
    ScaricamentoFoto* destinatario = nullptr;   // null once the object is gone
    Connessione pronta;                         // open and idle, for the next request
    bool riservaInApertura = false;             // `pronta` is being opened
    std::shared_ptr<Lavoro> inCorso;            // the fetch of the latest request, until it answers
    std::vector<SessioneSulServer> daTerminare; // of abandoned fetches whose statement may still run
    QString stringa;                            // of the latest request
    ConnessioneServer::TimeOut timeOut;         // of the latest request
    quint64 attesa = 0;                         // the request whose answer `chiedi` waits for
    std::optional<Risposta> presa;              // its answer, come during the wait

    // The rest under m.
    void abbandonaInCorso() {
        if (!inCorso) return;
        inCorso->abbandonato = true;
        if (inCorso->sessione.id > 0) daTerminare.push_back(inCorso->sessione);
        inCorso.reset();
    }
    // The connection kept ready when it was opened with `testo`; one opened with another text goes to
    // `via`, to be closed.
    Connessione prendiPronta(const QString& testo, Connessione& via) {
        if (pronta && pronta->stringaConnessione() != testo) via = std::move(pronta);
        return std::move(pronta);
    }
    // Keeps `cn` ready for the next request, unless one is kept already or the object is gone: then
    // gives it back, to be closed.
    Connessione tieni(Connessione cn) {
        if (!cn || !destinatario || pronta) return cn;
        pronta = std::move(cn);
        return nullptr;
    }
    // Starts ending the statements of the abandoned fetches on a thread of its own, from the connection
    // kept ready or a new one.
    void avviaTermine(const std::shared_ptr<Coda>& se) {
        if (!daTerminare.empty()) fili().start([se] { se->terminaAbbandonate(); });
    }

    // The rest on a fetch's thread, without m.
    bool abbandonato(const Lavoro& lavoro) {
        std::lock_guard lock(m);
        return lavoro.abbandonato;
    }
    // Ends, from `cn`, the statements of the abandoned fetches.
    void termina(const ConnessioneServer& cn) {
        for (;;) {
            SessioneSulServer s;
            {
                std::lock_guard lock(m);
                if (daTerminare.empty()) return;
                s = daTerminare.back();
            }
            cn.terminaSessione(s);
            std::lock_guard lock(m);
            std::erase(daTerminare, s);
        }
    }
    void terminaAbbandonate() {
        Connessione cn;
        QString testo;
        ConnessioneServer::TimeOut t;
        {
            Connessione via;
            std::lock_guard lock(m);
            if (daTerminare.empty()) return;
            testo = stringa;
            t = timeOut;
            cn = prendiPronta(testo, via);
        }
        try {
            if (!cn) cn = nuovaConnessione(testo, t);
            termina(*cn);
        } catch (...) {
            // Nothing to tell: the fetches abandoned end by themselves, at the latest with the time-out.
            cn.reset();
        }
        Connessione via;
        std::lock_guard lock(m);
        via = tieni(std::move(cn));
    }
    void apriRiserva(const QString& testo, ConnessioneServer::TimeOut t) {
        Connessione cn;
        try {
            cn = nuovaConnessione(testo, t);
        } catch (...) {
            // The request that wants it opens its own, and reports what fails then.
        }
        Connessione via;
        std::lock_guard lock(m);
        riservaInApertura = false;
        via = tieni(std::move(cn));
    }

    // The photo of `lavoro` on `cn` (the one kept ready, or one opened for it), once the statements of
    // the abandoned fetches are ended; nothing when no row matches or the fetch is abandoned before its
    // statement is sent. A connection kept ready and found lost (the server restarted, or went away
    // meanwhile) is opened again once.
    std::optional<QByteArray> scarica(Lavoro& lavoro, Connessione& cn) {
        const Richiesta& r = lavoro.richiesta;
        bool riusata = bool(cn);
        for (;;) {
            try {
                if (!cn) cn = nuovaConnessione(r.stringaConnessione, r.timeOut);
                {
                    std::lock_guard lock(m);
                    if (lavoro.abbandonato) return std::nullopt;
                    lavoro.sessione = cn->sessioneSulServer();
                }
                termina(*cn);
                return BinarioFoto(*cn, r.libero5, r.codice);
            } catch (const ErroreOdbc& e) {
                if (!riusata || !e.connessionePersa() || abbandonato(lavoro)) throw;
                riusata = false;
                cn.reset();
            }
        }
    }

    void servi(const std::shared_ptr<Lavoro>& lavoro) {
        const Richiesta& r = lavoro->richiesta;
        Connessione cn;
        {
            Connessione via;
            std::lock_guard lock(m);
            if (lavoro->abbandonato) return;
            cn = prendiPronta(r.stringaConnessione, via);
        }
        Risposta risposta;
        risposta.numero = r.numero;
        try {
            const std::optional<QByteArray> byte = scarica(*lavoro, cn);
            if (byte) {
                {
                    std::lock_guard file(mutexFile);
                    if (!abbandonato(*lavoro)) ScriviFileIntero(r.file, *byte);
                }
                risposta.trovata = true;
                if (!abbandonato(*lavoro)) risposta.foto = LeggiFoto(*byte, r.misura);
            }
        } catch (const Errore& e) {
            if (connessionePersa(e)) cn.reset();
            risposta.errore = Errore(e.numero, e.descrizione);
        } catch (const std::exception& e) {
            risposta.errore = ErroreDa(e);
        } catch (...) {
            risposta.errore = Errore(51, QStringLiteral("Errore interno"));
        }
        consegna(*lavoro, std::move(risposta), std::move(cn));
    }

    void consegna(const Lavoro& lavoro, Risposta risposta, Connessione cn) {
        Connessione via;
        std::unique_lock lock(m);
        if (lavoro.abbandonato) {
            // Its session may be ended on the server at any moment: closed, unless its statement was
            // never to be sent.
            if (lavoro.sessione.id > 0) {
                via = std::move(cn);
                lock.unlock();
                via.reset();
                lock.lock();
                std::erase(daTerminare, lavoro.sessione);
            } else {
                via = tieni(std::move(cn));
            }
            return;
        }
        inCorso.reset();
        via = tieni(std::move(cn));
        if (attesa == risposta.numero) {
            presa = std::move(risposta);
            arrivo.notify_all();
        } else if (ScaricamentoFoto* d = destinatario) {
            // Posted under the lock: the object is either still there, and then drops the call when it is
            // destroyed before the call runs, or already gone.
            QMetaObject::invokeMethod(
                d, [d, risposta = std::move(risposta)] { emit d->arrivata(risposta); }, Qt::QueuedConnection);
        }
    }
};

ScaricamentoFoto::ScaricamentoFoto(QObject* parent) : QObject(parent), coda_(std::make_shared<Coda>()) {
    coda_->destinatario = this;
    AmmettiFotoDiFotocamera();
}

ScaricamentoFoto::~ScaricamentoFoto() {
    auto chiusa = std::make_shared<Connessione>();
    {
        std::lock_guard lock(coda_->m);
        coda_->destinatario = nullptr;
        coda_->abbandonaInCorso();
        coda_->presa.reset();
        // The statements abandoned are ended from the connection kept ready, which is then closed.
        if (!coda_->daTerminare.empty())
            coda_->avviaTermine(coda_);
        else
            *chiusa = std::move(coda_->pronta);
    }
    // Closing says goodbye to the server: not on the screen's thread.
    if (*chiusa) fili().start([chiusa] { chiusa->reset(); });
}

std::optional<ScaricamentoFoto::Risposta> ScaricamentoFoto::chiedi(Richiesta richiesta, int attesaMs) {
    auto lavoro = std::make_shared<Lavoro>();
    lavoro->richiesta = std::move(richiesta);
    const Richiesta& r = lavoro->richiesta;
    std::unique_lock lock(coda_->m);
    coda_->abbandonaInCorso();
    coda_->inCorso = lavoro;
    coda_->stringa = r.stringaConnessione;
    coda_->timeOut = r.timeOut;
    coda_->attesa = attesaMs > 0 ? r.numero : 0;
    coda_->presa.reset();
    fili().start([coda = coda_, lavoro] { coda->servi(lavoro); });
    if (attesaMs <= 0) return std::nullopt;
    coda_->arrivo.wait_for(lock, std::chrono::milliseconds(attesaMs),
                           [&] { return coda_->presa.has_value(); });
    coda_->attesa = 0;
    std::optional<Risposta> presa = std::exchange(coda_->presa, std::nullopt);
    if (!presa && !coda_->pronta && !coda_->riservaInApertura) {
        // A long fetch: the request after it, which ends it, finds a connection ready.
        coda_->riservaInApertura = true;
        fili().start(
            [coda = coda_, testo = r.stringaConnessione, t = r.timeOut] { coda->apriRiserva(testo, t); });
    }
    return presa;
}

void ScaricamentoFoto::abbandona() {
    std::lock_guard lock(coda_->m);
    coda_->abbandonaInCorso();
    coda_->avviaTermine(coda_);
}
