/*
 * Gathers the ten stock cells of a row into flags and lets DisponibilitaDaMagazzini decide whether
 * the row has a colour and which, so no availability rule is kept here. Columns are looked up
 * once, before the rows, and heading row 0 is skipped.
 */
#include "ColoraGrigliaOcchiali.h"

#include "DisponibilitaOcchiale.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "Sessione.h"

void ColoraGrigliaOcchiali(GrigliaDati& griglia) {
    const int righe = griglia.rowCount();
    if (righe <= 1) return;
    griglia.setRedrawEnabled(false);
    Trappa("ColoraGrigliaDisponibilita", [&] {
        const QString magazzino = sessione().MagazzinoOtticoTesto;
        std::array<int, 10> colonne{};
        for (int k = 1; k <= 10; ++k)
            colonne[size_t(k - 1)] = griglia.indiceColonna(QStringLiteral("Maga%1").arg(k));
        for (int r = 1; r < righe; ++r) {
            // Starts all false for each row: a column that was not found keeps its flag false and
            // is never read.
            std::array<bool, 10> in{};
            for (size_t k = 0; k < 10; ++k)
                in[k] = colonne[k] > 0 && InMagazzino(griglia.cellAt(r, colonne[k] - 1));
            const DisponibilitaOcchiale d = DisponibilitaDaMagazzini(in, magazzino);
            if (!d.haColoreRiga()) continue;
            StileRiga stile = griglia.rowStyle(r);
            stile.setBackColor(d.coloreRiga());
            stile.setBackColor2(d.coloreRiga());
        }
    });
    griglia.setRedrawEnabled(true);
}
