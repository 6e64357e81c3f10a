/*
 * Looks for the exact text "S" in the stock cells of the rows below heading row 0 and colours the
 * rows that have it. The session's warehouse picks one of two passes inside the guarded block.
 * Column numbers are 1-based with 0 for an absent column, and vale turns them into cell positions.
 */
#include "ColoraGrigliaDisponibilita.h"

#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "Sessione.h"
#include "Tavolozza.h"

#include <array>

namespace {

constexpr uint32_t ColoreSenzaMagazzino = Tavolozza::SenzaMagazzino;
constexpr uint32_t ColoreAltroMagazzino = Tavolozza::AltroMagazzino;
constexpr uint32_t ColoreProprioMagazzino = Tavolozza::ProprioMagazzino;

bool vale(const GrigliaDati& griglia, int riga, int indiceColonna) {
    // Column 32 is read at position 31. An absent column, 0, answers false before cellAt could be
    // asked for position -1.
    return indiceColonna > 0 && griglia.cellAt(riga, indiceColonna - 1).toString() == QLatin1String("S");
}

void colora(GrigliaDati& griglia, int riga, uint32_t colore) {
    StileRiga stile = griglia.rowStyle(riga);
    stile.setBackColor(colore);
    stile.setBackColor2(colore);
}

} // namespace

void ColoraGrigliaDisponibilita(GrigliaDati& griglia) {
    const int righe = griglia.rowCount();
    if (righe <= 1) return;
    griglia.setRedrawEnabled(false);
    Trappa("ColoraGrigliaDisponibilita", [&] {
        const QString magazzino = sessione().MagazzinoOtticoTesto;
        if (magazzino == QLatin1String("0")) {
            // Leaves only the lambda, so drawing is still switched on again at the end.
            if (griglia.columnCount() < 32) return;
            for (int r = 1; r < righe; ++r)
                if (vale(griglia, r, 32)) colora(griglia, r, ColoreSenzaMagazzino);
            return;
        }
        // The keys do not change during the pass: each is looked up once (0 = no such column).
        std::array<int, 10> magazzini{};
        for (int k = 1; k <= 10; ++k)
            magazzini[k - 1] = griglia.indiceColonna(QStringLiteral("Maga%1").arg(k));
        const int proprio = griglia.indiceColonna(QStringLiteral("Maga") + magazzino);
        for (int r = 1; r < righe; ++r) {
            for (int indice : magazzini)
                if (vale(griglia, r, indice)) {
                    colora(griglia, r, ColoreAltroMagazzino);
                    break;
                }
            // Comes after the loop so that its colour overwrites the other: for warehouse "3", a
            // row with "S" in Maga1 and Maga3 is first given ColoreAltroMagazzino, then
            // ColoreProprioMagazzino.
            if (vale(griglia, r, proprio)) colora(griglia, r, ColoreProprioMagazzino);
        }
    });
    griglia.setRedrawEnabled(true);
}
