#include "ScaricamentoFoto.h"

#include "CallFoto.h"
#include "GestioneErrore.h"
#include "LetturaFoto.h"
#include "ScritturaFile.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Connessione = std::unique_ptr<ConnessioneServer>;
using SessioneSulServer = ConnessioneServer::SessioneSulServer;

// The threads of every box's fetches and endings, with room for far more than are ever on their way at
// once: a request never waits for a thread that a fetch it abandoned still holds.
//
// The pool is never destroyed, so that the program's end never waits for its threads: a fetch can sit
// in the driver's read for as long as the command time-out while a server stays silent, and no call can
// take it out of there safely from another thread (SQLCancel asks the server itself, on a connection of
// its own, and the driver's socket is not ours to shut down while the driver may still use it). Its
// thread is left to the process's end instead, which comes once the session, and with it the local
// database, is closed (Sessione closes with the application, before main returns). A fetch that wakes
// meanwhile finds its box gone, and with it its request abandoned: it writes no file, decodes nothing
// and posts nothing; it touches only what its own shared state, the connections' common state and the
// driver hold, none of which the program's end undoes (this file's and ConnessioneServer's are never
// destroyed, the driver's environment is never freed). A box that outlives the application (a
// screen never destroyed) has its fetches abandoned when the application ends, for the same reason.
QThreadPool& fili() {
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(64);
        return p;
    }();
    return *pool;
}

// Runs `lavoro` on a thread of the pool; `lavoro` may hold what cannot be copied.
template <class Corpo> void avviaSulFilo(Corpo&& corpo) {
    auto tenuto = std::make_shared<std::decay_t<Corpo>>(std::forward<Corpo>(corpo));
    fili().start([tenuto] { (*tenuto)(); });
}

// temp_foto.jpg is one file for every box: a fetch writes it only while its request is still wanted,
// one write at a time, so that the photo written last is the one of the latest request. Never destroyed,
// for a fetch that outlives the program's end (see `fili`).
std::mutex& mutexFile() {
    static auto* const m = new std::mutex;
    return *m;
}

Connessione nuovaConnessione(const QString& stringa, ConnessioneServer::TimeOut timeOut) {
    auto cn = std::make_unique<ConnessioneServer>();
    cn->apri(stringa, timeOut.entroComando());
    // A statement whose session is ended on purpose is not sent again.
    cn->senzaRiapertura();
    return cn;
}

// Set when the application ends: every fetch is then abandoned (see `fili`).
std::atomic<bool> applicazioneFinita{false};

void segnaApplicazioneFinita() {
    applicazioneFinita = true;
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
    bool superato = false; // a later request, or an abandonment, passed it over
    // Of the connection its statement runs on, from just before it goes; forgotten when that connection
    // is found lost (a server started again may have given its id to another session).
    SessioneSulServer sessione;
    // Its connection, and once it is abandoned its session on the server, is one of Coda::occupate.
    bool contata = false;
    bool finita = false; // its thread is done with it
};

// Shared by the object and the fetches on their way, which outlive it when the screen closes meanwhile.
// Everything under m.
struct ScaricamentoFoto::Coda {
    std::mutex m;
    ScaricamentoFoto* destinatario = nullptr; // null once the object is gone
    std::vector<Connessione> libere;          // open and idle
    // Connections in use by a fetch or by an ending, or being opened, and the sessions of abandoned
    // fetches until they have left the server's process list (a session ended on the server stays there
    // a while, reading the large value it was sending): with `libere`, never more than
    // MassimoConnessioni, so that the box never has more sessions than that on the server.
    int occupate = 0;
    std::shared_ptr<Lavoro> voluta;                   // the latest request, waiting for its turn
    std::shared_ptr<Lavoro> inCorso;                  // the fetch of the latest request, until it answers
    std::vector<std::shared_ptr<Lavoro>> daTerminare; // abandoned fetches whose statement may still run
    std::shared_ptr<Lavoro> inTermine;                // the one of them being ended
    bool terminando = false;                          // an ending runs

    int connessioni() const { return int(libere.size()) + occupate; }

    // Takes a connection for a job: an idle one opened with `testo` into `cn`, else room for one that the
    // job opens (`cn` left empty), making room by giving an idle one opened with another text to `via`,
    // to be closed. False when the box holds all the connections it may.
    bool prendi(const QString& testo, Connessione& cn, Connessione& via) {
        for (auto it = libere.begin(); it != libere.end(); ++it) {
            if ((*it)->stringaConnessione() != testo) continue;
            cn = std::move(*it);
            libere.erase(it);
            ++occupate;
            return true;
        }
        if (connessioni() >= MassimoConnessioni) {
            if (libere.empty()) return false;
            via = std::move(libere.back());
            libere.pop_back();
        }
        ++occupate;
        return true;
    }
    // Gives back a connection taken with `prendi` (none when it was lost): kept idle while the object is
    // there, else handed back to be closed.
    Connessione rendi(Connessione cn) {
        --occupate;
        if (!cn || !destinatario || connessioni() >= MassimoConnessioni) return cn;
        libere.push_back(std::move(cn));
        return nullptr;
    }

    // The fetch on its way is passed over: it writes, decodes and answers nothing any more, and sends no
    // statement if it has not yet; it may still be abandoned.
    void superaInCorso() {
        if (inCorso) inCorso->superato = true;
    }
    void abbandonaInCorso() {
        if (!inCorso) return;
        inCorso->abbandonato = true;
        if (inCorso->sessione.id > 0) daTerminare.push_back(inCorso);
        inCorso.reset();
    }

    // Starts what can start with the connections the box may hold: the ending of the abandoned
    // statements first (it frees the connection of the fetch it ends), then the latest request.
    void avvia(const std::shared_ptr<Coda>& se) {
        if (!terminando && !daTerminare.empty()) {
            Connessione cn, via;
            if (prendi(daTerminare.back()->richiesta.stringaConnessione, cn, via)) {
                terminando = true;
                avviaSulFilo([se, cn = std::move(cn), via = std::move(via)]() mutable {
                    via.reset();
                    se->terminaAbbandonate(se, std::move(cn));
                });
            }
        }
        if (voluta && !inCorso && destinatario) {
            Connessione cn, via;
            if (prendi(voluta->richiesta.stringaConnessione, cn, via)) {
                inCorso = std::move(voluta);
                inCorso->contata = true;
                avviaSulFilo([se, lavoro = inCorso, cn = std::move(cn), via = std::move(via)]() mutable {
                    via.reset();
                    se->servi(se, lavoro, std::move(cn));
                });
            }
        }
    }

    // A second connection beside the fetch on its way, for ending it when a request passes it over.
    void apriRiserva(const std::shared_ptr<Coda>& se) {
        if (!inCorso || voluta || !libere.empty() || connessioni() >= MassimoConnessioni) return;
        ++occupate;
        avviaSulFilo([se, testo = inCorso->richiesta.stringaConnessione, t = inCorso->richiesta.timeOut] {
            Connessione cn;
            try {
                cn = nuovaConnessione(testo, t);
            } catch (...) {
                // The ending that wants it opens its own, and the fetch its own.
            }
            Connessione via;
            std::lock_guard lock(se->m);
            via = se->rendi(std::move(cn));
            se->avvia(se);
        });
    }

    // Whether `lavoro` is no longer wanted (under m).
    static bool nonVoluto(const Lavoro& lavoro) {
        return lavoro.abbandonato || lavoro.superato || applicazioneFinita;
    }

    // The rest on a thread of the pool, without m.

    bool abbandonato(const Lavoro& lavoro) {
        std::lock_guard lock(m);
        return nonVoluto(lavoro);
    }

    // Ends, from `cn` (an idle one, or none: then from one opened here), the statements of the abandoned
    // fetches, and waits until the server has let each session go from its process list: until then it
    // counts as one of the box's. A connection kept idle and found lost (the server restarted, or ended
    // it, meanwhile) is opened again once: the statement waiting to be ended is ended all the same, if
    // the server still shows its session (by its id and the client's address and port, never by the id
    // alone).
    void terminaAbbandonate(const std::shared_ptr<Coda>& se, Connessione cn) {
        bool riusata = bool(cn);
        for (;;) {
            std::shared_ptr<Lavoro> lavoro;
            SessioneSulServer sessione;
            {
                std::lock_guard lock(m);
                if (daTerminare.empty()) break;
                lavoro = inTermine = daTerminare.back();
                sessione = lavoro->sessione;
            }
            const Richiesta& r = lavoro->richiesta;
            bool andata = false;
            try {
                if (!cn) cn = nuovaConnessione(r.stringaConnessione, r.timeOut);
                andata = cn->congedaSessione(sessione);
            } catch (const Errore& e) {
                cn.reset();
                if (riusata && connessionePersa(e)) {
                    riusata = false;
                    continue;
                }
                // Nothing to tell: the fetch abandoned ends by itself, at the latest with the time-out,
                // and its connection is then closed.
            } catch (...) {
                cn.reset();
            }
            riusata = false;
            std::lock_guard lock(m);
            inTermine.reset();
            std::erase(daTerminare, lavoro);
            if (lavoro->contata && (andata || lavoro->finita)) {
                // Its session has left the server (or could not be ended, and its fetch is done and has
                // closed its connection). Otherwise its fetch counts it off when it is done.
                lavoro->contata = false;
                --occupate;
            }
        }
        Connessione via;
        std::lock_guard lock(m);
        terminando = false;
        via = rendi(std::move(cn));
        avvia(se);
    }

    // The photo of `lavoro` on `cn` (an idle one, or none: then on one opened here); nothing when no row
    // matches or the fetch is abandoned before its statement goes. An idle connection found lost is
    // opened again once.
    std::optional<QByteArray> scarica(Lavoro& lavoro, Connessione& cn) {
        const Richiesta& r = lavoro.richiesta;
        bool riusata = bool(cn);
        for (;;) {
            try {
                if (!cn) cn = nuovaConnessione(r.stringaConnessione, r.timeOut);
                // Read off the lock: on a connection opened in the server's first seconds, this reads
                // the server's run again, so that the session can be ended.
                const SessioneSulServer sessione = cn->sessioneDaRegistrare();
                {
                    // Just before the statement goes: once its session is known here, abandoning the
                    // fetch ends it on the server, whenever the statement reaches it.
                    std::lock_guard lock(m);
                    if (nonVoluto(lavoro)) return std::nullopt;
                    lavoro.sessione = sessione;
                }
                return BinarioFoto(*cn, r.libero5, r.codice);
            } catch (const ErroreOdbc& e) {
                if (!riusata || !e.connessionePersa()) throw;
                {
                    std::lock_guard lock(m);
                    if (nonVoluto(lavoro)) throw;
                    // Its session went with the connection: the id is never to be ended from another.
                    lavoro.sessione = {};
                }
                riusata = false;
                cn.reset();
            }
        }
    }

    void servi(const std::shared_ptr<Coda>& se, const std::shared_ptr<Lavoro>& lavoro, Connessione cn) {
        const Richiesta& r = lavoro->richiesta;
        Risposta risposta;
        risposta.numero = r.numero;
        try {
            const std::optional<QByteArray> byte = scarica(*lavoro, cn);
            if (byte) {
                {
                    std::lock_guard file(mutexFile());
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
        consegna(se, *lavoro, std::move(risposta), std::move(cn));
    }

    void consegna(const std::shared_ptr<Coda>& se, Lavoro& lavoro, Risposta risposta, Connessione cn) {
        Connessione via;
        std::unique_lock lock(m);
        lavoro.finita = true;
        if (lavoro.abbandonato && inTermine.get() == &lavoro) {
            // Being ended: closed, and counted off by its ending once the server has let it go.
            via = std::move(cn);
        } else {
            // Not to be ended any more: its statement is done, its connection kept for the next request
            // when it is still open; or its connection was found lost (its session is never ended from
            // another connection then), or its ending could not end it.
            std::erase_if(daTerminare, [&](const auto& l) { return l.get() == &lavoro; });
            if (lavoro.contata) {
                lavoro.contata = false;
                via = rendi(std::move(cn));
            } else {
                via = std::move(cn);
            }
            if (!lavoro.abbandonato) {
                inCorso.reset();
                ScaricamentoFoto* d = applicazioneFinita || lavoro.superato ? nullptr : destinatario;
                if (d) {
                    // Posted under the lock: the object is either still there, and then drops the call
                    // when it is destroyed before the call runs, or already gone.
                    QMetaObject::invokeMethod(
                        d, [d, risposta = std::move(risposta)] { emit d->arrivata(risposta); },
                        Qt::QueuedConnection);
                }
            }
        }
        avvia(se);
        lock.unlock();
        via.reset();
    }
};

ScaricamentoFoto::ScaricamentoFoto(QObject* parent)
    : QObject(parent), coda_(std::make_shared<Coda>()), attesa_(new QTimer(this)) {
    coda_->destinatario = this;
    static const bool segnata = [] {
        qAddPostRoutine(segnaApplicazioneFinita);
        return true;
    }();
    Q_UNUSED(segnata);
    attesa_->setSingleShot(true);
    attesa_->setInterval(AttesaPrimaDiTerminareMs);
    connect(attesa_, &QTimer::timeout, this, &ScaricamentoFoto::ferma);
    AmmettiFotoDiFotocamera();
}

ScaricamentoFoto::~ScaricamentoFoto() {
    auto chiuse = std::make_shared<std::vector<Connessione>>();
    {
        std::lock_guard lock(coda_->m);
        coda_->destinatario = nullptr;
        coda_->voluta.reset();
        coda_->abbandonaInCorso();
        // The statements abandoned are ended from an idle connection, which is then closed.
        coda_->avvia(coda_);
        *chiuse = std::move(coda_->libere);
        coda_->libere.clear();
    }
    // Closing says goodbye to the server: not on the screen's thread.
    if (!chiuse->empty()) fili().start([chiuse] { chiuse->clear(); });
}

void ScaricamentoFoto::chiedi(Richiesta richiesta) {
    auto lavoro = std::make_shared<Lavoro>();
    lavoro->richiesta = std::move(richiesta);
    passaOltre(std::move(lavoro));
}

void ScaricamentoFoto::abbandona() {
    passaOltre(nullptr);
}

void ScaricamentoFoto::passaOltre(std::shared_ptr<Lavoro> voluta) {
    const bool ritmo = ritmoDiTasto();
    {
        std::lock_guard lock(coda_->m);
        coda_->superaInCorso();
        coda_->voluta = std::move(voluta);
        if (!ritmo) coda_->abbandonaInCorso();
        coda_->avvia(coda_);
    }
    attesa_->start();
}

bool ScaricamentoFoto::ritmoDiTasto() {
    const bool ritmo = dallUltima_.isValid() && dallUltima_.elapsed() < AttesaPrimaDiTerminareMs;
    dallUltima_.start();
    return ritmo;
}

void ScaricamentoFoto::ferma() {
    std::lock_guard lock(coda_->m);
    if (!coda_->inCorso) return;
    if (coda_->inCorso->superato) {
        // The latest request (or abandonment) stood: the fetch it passed over is ended, and the latest
        // request's turn comes.
        coda_->abbandonaInCorso();
        coda_->avvia(coda_);
    } else {
        coda_->apriRiserva(coda_);
    }
}
