#pragma once

#include "PaginaIniziale.h"

#include <QStringList>

// The home page for the tests: keeps the cart count caption written to it, records the overlay and the
// menu calls in order ("oscura-", "menu+", "menu-"), and gives the position a test sets. Installed for
// its lifetime.
class PaginaInizialeProva : public PaginaIniziale {
public:
    PaginaInizialeProva() { Servizi::impostaPaginaIniziale(this); }
    ~PaginaInizialeProva() override { Servizi::impostaPaginaIniziale(nullptr); }

    QPoint posizione() const override { return dove; }
    void visualizzaMenu(bool visibile) override { chiamate << (visibile ? "menu+" : "menu-"); }
    void nascondiOscura() override { chiamate << "oscura-"; }
    void scriviQuantitaCarrello(const QString& testo) override { quantita = testo; }
    QString quantitaCarrello() const override { return quantita; }

    QString quantita = "(non scritta)";
    QPoint dove{};
    QStringList chiamate;
};
