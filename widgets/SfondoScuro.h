#pragma once

#include <QPointF>

class QPainter;
class QRect;

// The dark blue background of the home page and of the screens that cover it: a vertical gradient of
// deep blues over `area`, lit by a soft radial glow centred at `bagliore` with radius `raggio` (pixels)
// whose centre has the opacity `opacita` (0..255).
void DipingiSfondoScuro(QPainter& p, const QRect& area, QPointF bagliore, qreal raggio, int opacita);
