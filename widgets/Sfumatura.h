#pragma once

#include <cstdint>

class QImage;
class QPainter;
class QPixmap;
class QWidget;

// A two-colour gradient drawn as one-unit lines (units: pixels of the surface). Colours are 0x00BBGGRR.
// `verso` 1 draws horizontal lines from the top (coloreIniziale) to the bottom (coloreFinale); any other
// value vertical lines from the left to the right. With the extent E (the height for verso 1, else the
// width) line i = 0..E gets, per channel, start + i × step rounded to the nearest whole value (halves to
// even), step = (end - start) / E in single precision: E + 1 lines, the last one in coloreFinale just
// past the surface. An extent of 0 draws nothing and leaves the surface as it was.

// Paints onto a painter's surface of larghezza × altezza units.
void DisegnaSfumatura(QPainter& pittore, int larghezza, int altezza, uint32_t coloreIniziale,
                      uint32_t coloreFinale, int32_t verso);

// Paints the whole image or pixmap.
void Sfumatura(QImage& immagine, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso);
void Sfumatura(QPixmap& immagine, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso);

// Paints a panel or window: the gradient, at the widget's present size, becomes its background and stays
// until it is painted again (the widget fills its background from then on; children without a
// background of their own show it).
void Sfumatura(QWidget* oggetto, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso);
