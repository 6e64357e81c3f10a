/*
 * Applies a table of column settings to a grid, each setting in a guarded step of its own so that
 * an absent column does not stop the others. ApplicaLayout hides the unnamed positions first and
 * then works through the entries, which can therefore show or adjust what they name.
 */
#include "LayoutGriglia.h"

#include "ColonnaGriglia.h"
#include "Errore.h"
#include "GrigliaDati.h"
#include "StileColonna.h"

#include <QSet>

namespace {

// Runs one setting: a column the grid does not have skips it, any other error goes on.
template <class Passo> void passoColonna(Passo&& passo) {
    try {
        passo();
    } catch (const Errore& e) {
        if (e.numero != ErroreColonnaGriglia) throw;
    }
}

ColonnaGriglia colonna(GrigliaDati& g, const ColonnaLayout& c) {
    // A key takes precedence over the position when an entry has both.
    return c.chiave.isEmpty() ? g.columns(c.posizione) : g.columns(c.chiave);
}

} // namespace

void ApplicaLayout(GrigliaDati& g, const LayoutGriglia& layout) {
    // With a limit of 4 and entries for positions 2 and 3, columns 1 and 4 are hidden. An entry
    // given by key does not count as naming its position, so its column is hidden too unless the
    // entry sets nascosta to false.
    if (layout.nascondiAltreFinoA > 0) {
        QSet<int> nominate;
        for (const ColonnaLayout& c : layout.colonne)
            if (c.chiave.isEmpty()) nominate.insert(c.posizione);
        for (int k = 1; k <= layout.nascondiAltreFinoA; ++k)
            if (!nominate.contains(k)) passoColonna([&] { g.columns(k).setHidden(true); });
    }
    for (const ColonnaLayout& c : layout.colonne) {
        if (c.nascosta) passoColonna([&] { colonna(g, c).setHidden(*c.nascosta); });
        if (c.larghezza) passoColonna([&] { colonna(g, c).setWidth(*c.larghezza); });
        if (c.caption) passoColonna([&] { colonna(g, c).setCaption(*c.caption); });
        if (c.formato) passoColonna([&] { colonna(g, c).style().setFormat(*c.formato); });
        if (c.allineamento) {
            passoColonna([&] { colonna(g, c).style().setTextAlignment(*c.allineamento); });
            passoColonna([&] { colonna(g, c).headingStyle().setTextAlignment(*c.allineamento); });
        }
        if (c.grassetto) passoColonna([&] { colonna(g, c).style().setFontBold(*c.grassetto); });
        if (c.coloreTesto) passoColonna([&] { colonna(g, c).style().setForeColor(*c.coloreTesto); });
    }
}

// Both ends are included; `da` above `a` gives an empty list.
QVector<ColonnaLayout> PosizioniNascoste(int da, int a) {
    QVector<ColonnaLayout> r;
    for (int k = da; k <= a; ++k)
        r.append({k, true});
    return r;
}

void NascondiColonne(GrigliaDati& g, const QVector<int>& colonne, bool nascoste) {
    for (int k : colonne)
        passoColonna([&] { g.columns(k).setHidden(nascoste); });
}
