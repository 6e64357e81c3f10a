#pragma once

#include "PagamentoCarta.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>
#include <memory>

// The payment component of the tests: records every value set on it, in order, and answers the
// initialisation from its script (status, error text, payment id and page), raising the scripted status
// messages first. `installa` makes PagamentoCarta::crea hand out new fakes that all record into one
// shared record; `disinstalla` leaves no kind installed (crea then gives error 429).
class PagamentoCartaFinto : public PagamentoCarta {
    Q_OBJECT
public:
    struct Registro {
        // Script.
        int16_t stato = Accettato;
        QString errore;
        QString id = QStringLiteral("PAY-0001");
        QString pagina = QStringLiteral("https://pagamenti.banca.example/pagina");
        QStringList messaggi;          // raised during the initialisation, in order
        std::function<void()> durante; // called during the initialisation, after the messages
        // Record: each component created, the values set on the last one, the initialisations run.
        int creati = 0;
        QList<QPair<Valore, QString>> impostati;
        int inizializzazioni = 0;
        int vivi = 0; // components alive now
    };

    explicit PagamentoCartaFinto(std::shared_ptr<Registro> registro) : registro_(std::move(registro)) {
        ++registro_->creati;
        ++registro_->vivi;
        registro_->impostati.clear();
    }
    ~PagamentoCartaFinto() override { --registro_->vivi; }

    static std::shared_ptr<Registro> installa() {
        auto registro = std::make_shared<Registro>();
        PagamentoCarta::impostaFabbrica(
            [registro] { return std::make_unique<PagamentoCartaFinto>(registro); });
        return registro;
    }
    static void disinstalla() { PagamentoCarta::impostaFabbrica({}); }

    void imposta(Valore valore, const QString& testo) override {
        registro_->impostati.append({valore, testo});
    }
    int16_t eseguiInizializzazione() override {
        ++registro_->inizializzazioni;
        for (const QString& m : registro_->messaggi)
            emit StatusMessage(m);
        if (registro_->durante) registro_->durante();
        return registro_->stato;
    }
    QString testoErrore() const override { return registro_->errore; }
    QString idPagamento() const override { return registro_->id; }
    QString paginaPagamento() const override { return registro_->pagina; }

private:
    std::shared_ptr<Registro> registro_;
};
