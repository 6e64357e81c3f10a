/*
 * Deletes the lines first and touches the view afterwards, so a session without a database fails
 * before the screen changes.
 */
#include "SvuotaCarrello.h"

#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Sessione.h"
#include "VistaCarrello.h"

bool SvuotaCarrello(VistaCarrello* vista) {
    return Trappa("SvuotaCarrello", [&] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        s.DbLocale->esegui("Delete from Carrello");
        if (vista) vista->mostraCarrelloVuoto();
    });
}
