#pragma once

#include "PaginaIniziale.h"

#include <QStringList>

// The home page for the tests of the windows it opens: records what they ask of it, in order
// ("menu:1", "menu:0", "oscura"). Installed for its lifetime.
class PaginaInizialeRegistrata : public PaginaIniziale {
public:
    PaginaInizialeRegistrata() { Servizi::impostaPaginaIniziale(this); }
    ~PaginaInizialeRegistrata() override { Servizi::impostaPaginaIniziale(nullptr); }

    QPoint posizione() const override { return {}; }
    void visualizzaMenu(bool visibile) override { chiamate << QString("menu:%1").arg(visibile ? 1 : 0); }
    void nascondiOscura() override { chiamate << "oscura"; }
    void scriviQuantitaCarrello(const QString&) override {}
    QString quantitaCarrello() const override { return {}; }

    QStringList chiamate;
};
