#pragma once

#include "VistaCarrello.h"

#include <QStringList>
#include <functional>

// The cart screen as the order procedures see it, for the tests: records each call in order
// ("ricalcolo+", "ricalcolo-", "invio+", "invio-", "aggiorna", "vuoto", "chiudi") and runs the hooks a
// test sets when a busy panel is shown (where the real screen processes pending window events).
class VistaCarrelloProva : public VistaCarrello {
public:
    void mostraRicalcoloInCorso(bool visibile) override {
        chiamate << (visibile ? "ricalcolo+" : "ricalcolo-");
        if (visibile && allaComparsaRicalcolo) allaComparsaRicalcolo();
    }
    void mostraInvioInCorso(bool visibile) override {
        chiamate << (visibile ? "invio+" : "invio-");
        if (visibile && allaComparsaInvio) allaComparsaInvio();
    }
    void aggiornaCarrello() override { chiamate << "aggiorna"; }
    void mostraCarrelloVuoto() override { chiamate << "vuoto"; }
    void chiudi() override { chiamate << "chiudi"; }

    QStringList chiamate;
    std::function<void()> allaComparsaRicalcolo;
    std::function<void()> allaComparsaInvio;
};
