#pragma once

#include "PaginaIniziale.h"

// The home page for the tests: keeps the cart count caption written to it. Installed for its lifetime.
class PaginaInizialeProva : public PaginaIniziale {
public:
    PaginaInizialeProva() { Servizi::impostaPaginaIniziale(this); }
    ~PaginaInizialeProva() override { Servizi::impostaPaginaIniziale(nullptr); }

    QPoint posizione() const override { return {}; }
    void visualizzaMenu(bool) override {}
    void nascondiOscura() override {}
    void scriviQuantitaCarrello(const QString& testo) override { quantita = testo; }
    QString quantitaCarrello() const override { return quantita; }

    QString quantita = "(non scritta)";
};
