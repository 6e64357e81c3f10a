/*
 * Traps the storing of a cart line on its own, so that recomputing the totals can still follow a
 * failed add.
 */
#include "AggiungiAlCarrello.h"

#include "ApriCarrello.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"

bool AggiungiAlCarrello(const RigaCarrello& riga, TotaliDopoAggiunta quando) {
    const bool scritta = Trappa(QStringLiteral("AggiungialCarrello"), [&] { AggiungiRigaCarrello(riga); });
    if (scritta || quando == TotaliDopoAggiunta::Sempre) {
        ApriCarrello();
        ScriviQuantitaCarrelloHome();
    }
    return scritta;
}
