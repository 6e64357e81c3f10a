#pragma once

#include <QPoint>
#include <QString>

// What the screens opened from the home page ask of it. The home page registers itself while it is
// open; with no home page the calls do nothing.
class PaginaIniziale {
public:
    virtual ~PaginaIniziale() = default;
    // The home page's left and top position on the screen, in pixels (screens place themselves there).
    virtual QPoint posizione() const = 0;
    // Shows or hides the home page's menu block (the cart entry stays as it is).
    virtual void visualizzaMenu(bool visibile) = 0;
    // Hides the dark overlay shown while a menu screen is open.
    virtual void nascondiOscura() = 0;
    // The caption of the cart count beside the cart entry.
    virtual void scriviQuantitaCarrello(const QString& testo) = 0;
    virtual QString quantitaCarrello() const = 0;
};

namespace Servizi {
PaginaIniziale* paginaIniziale();
void impostaPaginaIniziale(PaginaIniziale* pagina);
} // namespace Servizi

// Shows or hides the home page's menu block.
void VisualizzaMenuHome(bool visibile);
// Writes the session's piece count into the home page's cart count: "( " + TotalePezziCarrello + "pz )".
void ScriviQuantitaCarrelloHome();
// The closing of a screen opened from the home page: hides the overlay (unless `lasciaOscura`) and shows
// the home page's menu again.
void ChiusuraVersoHome(bool lasciaOscura = false);
