#pragma once

class GrigliaDati;

// Tints the rows of the designer-frames grids by the frame's availability for the logged-in optician
// (DisponibilitaDaMagazzini over the cells of the columns Maga1 .. Maga10, found by key; a column the
// grid lacks counts as not in stock): 0x00C000 in the optician's own warehouse, 0x80C0FF in another one
// only (also for an optician without a warehouse or with one that has no column), so the tint always
// agrees with the availability text and the cart flag. A frame in no warehouse keeps its row's colour.
// Both row colours are set. A grid of 0 or 1 rows is left untouched; otherwise drawing is off for the
// pass and on again afterwards. Errors are reported under "ColoraGrigliaDisponibilita".
void ColoraGrigliaOcchiali(GrigliaDati& griglia);
