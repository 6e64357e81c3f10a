#pragma once

#include "PaginaIniziale.h"

#include <QStringList>

// The home page as the screens opened from it see it, recorded: registered while it lives.
class PaginaInizialeFinta : public PaginaIniziale {
public:
    PaginaInizialeFinta() { Servizi::impostaPaginaIniziale(this); }
    ~PaginaInizialeFinta() override { Servizi::impostaPaginaIniziale(nullptr); }

    QPoint posizione() const override { return pos; }
    void visualizzaMenu(bool visibile) override {
        chiamate << (visibile ? "menu visibile" : "menu nascosto");
    }
    void nascondiOscura() override { chiamate << "oscura nascosta"; }
    void scriviQuantitaCarrello(const QString& testo) override {
        quantita = testo;
        chiamate << "quantita " + testo;
    }
    QString quantitaCarrello() const override { return quantita; }

    QPoint pos{40, 30};
    QString quantita = "( 0pz )";
    QStringList chiamate;
};
