#pragma once

#include <QRect>
#include <QString>

class EtichettaAttiva;
class QFrame;
class QWidget;

// The search button of a catalogue: the picture `imgCerca` (44 pixels, a pointing hand, the tooltip
// `suggerimento`) with the caption "CERCA" below it, in its rounded frame `shpShape` at `posto` of
// `schermo`. The screen connects the picture's click.
struct PulsanteCerca {
    QFrame* shpShape = nullptr;
    EtichettaAttiva* imgCerca = nullptr;

    static PulsanteCerca crea(QWidget* schermo, QRect posto, const QString& suggerimento);

    // Shows or hides the picture together with its caption and frame: no caption is left in an empty
    // frame while the search cannot be started.
    void mostra(bool visibile) const;
};
