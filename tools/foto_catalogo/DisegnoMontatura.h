#pragma once

#include <QImage>
#include <QString>

// A drawn photo of a designer frame seen from the front, 480 × 360 pixels: the frame in the colour named
// by `colore` (NERO, AVANA, BLU, ORO, ...), round, cat-eye, rectangular or pilot lenses after the model's
// first word, dark lenses for sunglasses (`sole`), the line above and the model below.
QImage FotoMontatura(const QString& linea, const QString& modello, const QString& colore, bool sole);
