/*
 * Deletes one cart line, then brings totals, screen and home page count up to date along one of
 * two paths, depending on whether lines remain.
 */
#include "EliminaRigaCarrello.h"

#include "ApriCarrello.h"
#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"
#include "RicalcolaCarrello.h"
#include "Sessione.h"
#include "VistaCarrello.h"

bool EliminaRigaCarrello(qint64 id, VistaCarrello* vista) {
    bool restano = false;
    const bool eliminata = Trappa("imgMenu_Click", [&] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        s.DbLocale->esegui("Delete from Carrello where ID = ?", {id});
        restano =
            s.DbLocale->interroga("Select count(*) as righe from Carrello").value("righe").toLongLong() > 0;
    });
    if (!eliminata) return false;

    if (restano) {
        RicalcolaCarrelloConAttesa(vista);
        return true;
    }
    // No discount rules run over an empty cart, so the flag is cleared here instead of by
    // RicalcolaCarrelloConAttesa.
    sessione().CarrelloDaRicalcolare = false;
    if (vista) vista->mostraCarrelloVuoto();
    ApriCarrello();
    ScriviQuantitaCarrelloHome();
    return true;
}
