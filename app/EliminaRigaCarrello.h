#pragma once

#include <QtGlobal>

class VistaCarrello;

// The deletion of the cart line `id` from the cart screen's menu, after the optician confirmed it:
// the line is deleted from the session's local cart. When lines are left the discount rules run again
// at once over them (RicalcolaCarrelloConAttesa: busy panel, rules, CarrelloDaRicalcolare cleared,
// totals, home page's count, the screen's fresh look), so that a discount whose quantity the deleted
// line made up goes with it. When none is left `vista` shows the empty view, the totals are recomputed
// and the home page's count reads "( 0pz )". Errors are reported under "imgMenu_Click"; true when the
// line was deleted (`vista` may be null).
bool EliminaRigaCarrello(qint64 id, VistaCarrello* vista);
