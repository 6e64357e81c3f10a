/*
 * Holds one pointer to the registered home page and passes the screens' requests on to it. The
 * pointer does not own the page, so null must be set before the page is destroyed.
 */
#include "PaginaIniziale.h"

#include "Sessione.h"

namespace {
PaginaIniziale* pagina = nullptr;
}

PaginaIniziale* Servizi::paginaIniziale() {
    return pagina;
}
void Servizi::impostaPaginaIniziale(PaginaIniziale* p) {
    pagina = p;
}

void VisualizzaMenuHome(bool visibile) {
    if (pagina) pagina->visualizzaMenu(visibile);
}

void ScriviQuantitaCarrelloHome() {
    if (pagina)
        pagina->scriviQuantitaCarrello("( " + QString::number(sessione().TotalePezziCarrello) + "pz )");
}

void ChiusuraVersoHome(bool lasciaOscura) {
    if (!pagina) return;
    if (!lasciaOscura) pagina->nascondiOscura();
    pagina->visualizzaMenu(true);
}
