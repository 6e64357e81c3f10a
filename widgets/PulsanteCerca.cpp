/*
 * Makes a catalogue's search button from a frame, a picture and a caption, and hands back pointers
 * to widgets that belong to the screen through their Qt parents.
 */
#include "PulsanteCerca.h"

#include "Disegni.h"
#include "EtichettaAttiva.h"

#include <QFrame>
#include <QLabel>

PulsanteCerca PulsanteCerca::crea(QWidget* schermo, QRect posto, const QString& suggerimento) {
    PulsanteCerca p;
    p.shpShape = new QFrame(schermo);
    p.shpShape->setObjectName(QStringLiteral("shpShape"));
    p.shpShape->setGeometry(posto);
    p.imgCerca = new EtichettaAttiva({}, p.shpShape);
    p.imgCerca->setObjectName(QStringLiteral("imgCerca"));
    p.imgCerca->setPixmap(Disegni::Cerca(44));
    // Centred across the frame: a width of 100 gives 50 - 22 = 28 pixels on each side.
    p.imgCerca->setGeometry(posto.width() / 2 - 22, 10, 44, 44);
    p.imgCerca->setCursor(Qt::PointingHandCursor);
    p.imgCerca->setToolTip(suggerimento);
    auto* testo = new QLabel(QStringLiteral("CERCA"), p.shpShape);
    testo->setObjectName(QStringLiteral("lbCerca"));
    testo->setAlignment(Qt::AlignCenter);
    testo->setGeometry(0, 60, posto.width(), 16);
    return p;
}

void PulsanteCerca::mostra(bool visibile) const {
    // Hiding the frame hides the caption with it, as its child.
    shpShape->setVisible(visibile);
    imgCerca->setVisible(visibile);
}
