#include "ScaricamentoFoto.h"

#include "CallFoto.h"
#include "GestioneErrore.h"
#include "LetturaFoto.h"

#include <QThreadPool>
#include <mutex>

// Shared by the object and the fetch on its way, which outlives it when the screen closes meanwhile.
struct ScaricamentoFoto::Coda {
    std::mutex m;
    std::optional<Richiesta> prossima;
    bool inCorso = false;                     // a fetch runs, and takes `prossima` when it is done
    ScaricamentoFoto* destinatario = nullptr; // null once the object is gone
};

namespace {

ScaricamentoFoto::Risposta rispondi(ConnessioneServer& cn, const ScaricamentoFoto::Richiesta& r) {
    ScaricamentoFoto::Risposta risposta;
    risposta.numero = r.numero;
    try {
        std::optional<QByteArray> byte = r.giaScaricata;
        if (!byte) {
            if (!cn.aperta() || cn.stringaConnessione() != r.stringaConnessione)
                cn.apri(r.stringaConnessione, r.timeOut.entroComando());
            byte = ScaricaFoto(cn, r.libero5, r.codice, r.file);
            if (!byte) return risposta;
        }
        risposta.trovata = true;
        risposta.foto = LeggiFoto(*byte, r.misura);
    } catch (const Errore& e) {
        risposta.errore = Errore(e.numero, e.descrizione);
    } catch (const std::exception& e) {
        risposta.errore = ErroreDa(e);
    } catch (...) {
        risposta.errore = Errore(51, QStringLiteral("Errore interno"));
    }
    return risposta;
}

} // namespace

ScaricamentoFoto::ScaricamentoFoto(QObject* parent) : QObject(parent), coda_(std::make_shared<Coda>()) {
    coda_->destinatario = this;
    AmmettiFotoDiFotocamera();
}

ScaricamentoFoto::~ScaricamentoFoto() {
    std::lock_guard lock(coda_->m);
    coda_->destinatario = nullptr;
    coda_->prossima.reset();
}

void ScaricamentoFoto::chiedi(Richiesta richiesta) {
    std::lock_guard lock(coda_->m);
    coda_->prossima = std::move(richiesta);
    if (coda_->inCorso) return;
    coda_->inCorso = true;
    QThreadPool::globalInstance()->start([coda = coda_] { servi(coda); });
}

void ScaricamentoFoto::servi(const std::shared_ptr<Coda>& coda) {
    // Opened for the first request, kept for those that follow while the box asks for more.
    ConnessioneServer cn;
    for (;;) {
        Richiesta richiesta;
        {
            std::lock_guard lock(coda->m);
            if (!coda->prossima || !coda->destinatario) {
                coda->inCorso = false;
                return;
            }
            richiesta = std::move(*coda->prossima);
            coda->prossima.reset();
        }
        Risposta risposta = rispondi(cn, richiesta);
        std::lock_guard lock(coda->m);
        // Posted under the lock: the object is either still there, and then drops the call when it is
        // destroyed before the call runs, or already gone.
        if (ScaricamentoFoto* d = coda->destinatario)
            QMetaObject::invokeMethod(
                d, [d, risposta = std::move(risposta)] { emit d->arrivata(risposta); }, Qt::QueuedConnection);
    }
}
