#pragma once

#include <QString>
#include <QtGlobal>

// The update of the cart screen's quantity panel ("Aggiorna Carrello") for the cart line `id` of the
// session's local cart, with the panel's quantity text and note text.
//
// The quantity must be a whole number from 1 to 32767 read by the Italian number rules ("3", "1.000",
// "4,0"); anything else shows "Attezione, quantita errata" (OK, exclamation icon), writes nothing and
// returns false. Otherwise the line gets: Quantita; totale_acquisto = acquisto × pieces and
// totale_acquisto_variaz = acquisto_variaz × pieces, where pieces are the quantity, times `altro2`
// (Null counts 1) on a "CARTONE" line; on a line by the piece that carries a pieces count in `altro2`
// (a solution) `altro2` = the quantity; `altro3` = the note as typed, unless it is blank (the stored
// note then stays). Then the discount rules run over the whole cart (RicalcolaCarrello), the totals
// are recomputed (ApriCarrello) and the home page's count is written; the caller re-reads the grid,
// shows the totals and closes the panel. CarrelloDaRicalcolare is left as it is. Errors are reported
// under "lbAggiungi1_Click"; true when the line was written.
bool AggiornaRigaCarrello(qint64 id, const QString& quantita, const QString& nota);

inline const char* const MessaggioQuantitaErrata = "Attezione, quantita errata";
