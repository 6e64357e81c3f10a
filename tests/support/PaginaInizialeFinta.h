#pragma once

#include "PaginaIniziale.h"

#include <QStringList>

// The home page as the screens opened from it see it, recorded; registered while it lives. The overlay
// and menu calls are kept in order in `chiamate` ("oscura-", "menu+", "menu-"), every cart count
// written in `quantitaScritte`; the position is the one a test sets.
class PaginaInizialeFinta : public PaginaIniziale {
public:
    PaginaInizialeFinta() { Servizi::impostaPaginaIniziale(this); }
    ~PaginaInizialeFinta() override { Servizi::impostaPaginaIniziale(nullptr); }

    QPoint posizione() const override { return pos; }
    void visualizzaMenu(bool visibile) override { chiamate << (visibile ? "menu+" : "menu-"); }
    void nascondiOscura() override { chiamate << "oscura-"; }
    void scriviQuantitaCarrello(const QString& testo) override {
        quantita = testo;
        quantitaScritte << testo;
    }
    QString quantitaCarrello() const override { return quantita; }

    QPoint pos{};
    QString quantita = "(non scritta)";
    QStringList chiamate;
    QStringList quantitaScritte;
};
