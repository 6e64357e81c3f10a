#pragma once

class GrigliaDati;

// Tints the article rows of a catalogue grid by where the article is in stock, for the logged-in
// optician's warehouse (the session's MagazzinoOtticoTesto). Both row colours are set, 0x00BBGGRR:
//   - warehouse "0" (no warehouse, and the administrator): a row whose cell at 0-based position 31 (the
//     32nd field of lc_articoli, DISPONIBILITA) holds "S" gets 0xC0FFC0; the Maga columns are not read;
//     a grid of fewer than 32 columns tints nothing;
//   - any other warehouse: a row with "S" in one of the columns Maga1 .. Maga10 (found by key) gets
//     0x80C0FF, and then a row with "S" in the column "Maga" + the warehouse number gets 0xC000 (the own
//     warehouse wins). A warehouse without a Maga column of its own (above 10) tints no row as its own
//     and is no error.
// Comparisons are exact with "S" (Null and empty never match); a row that matches no rule keeps its
// colour. A grid of 0 or 1 rows (the heading alone) is left untouched, its drawing switch included.
// Otherwise drawing is off for the pass, so the grid repaints once, and it is on again afterwards
// whatever happened. Errors are reported under "ColoraGrigliaDisponibilita"; the rows tinted before
// keep their colour.
void ColoraGrigliaDisponibilita(GrigliaDati& griglia);
