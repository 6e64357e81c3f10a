#pragma once

#include <QString>

class QPainter;

// The demo photos of the showroom's articles, drawn on a 480 × 360 picture whose background is already
// painted: a frame seen from the front (pre-mounted reading glasses with their power tag), an accessory
// (case, cloth, spray, cord) or an instrument (lensmeter, trial-lens case, chart), with its model name.
// The shape follows the model's words, the colour the article's colour. False, with nothing drawn, for an
// article of another genre.
bool DisegnaFotoVetrina(QPainter& p, const QString& genere, const QString& modello, const QString& colore,
                        const QString& tipoLente);
