/*
 * Fills the area twice: an opaque vertical gradient first, then a translucent glow over it.
 */
#include "SfondoScuro.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

void DipingiSfondoScuro(QPainter& p, const QRect& area, QPointF bagliore, qreal raggio, int opacita) {
    // QRect::bottom() is top + height - 1, so the + 1 ends the gradient at the true lower edge.
    QLinearGradient sfondo(0, area.top(), 0, area.bottom() + 1);
    sfondo.setColorAt(0, QColor(0x16, 0x2a, 0x58));
    sfondo.setColorAt(0.55, QColor(0x10, 0x1f, 0x45));
    sfondo.setColorAt(1, QColor(0x09, 0x13, 0x2c));
    p.fillRect(area, sfondo);

    QRadialGradient luce(bagliore, raggio);
    luce.setColorAt(0, QColor(0x5a, 0x7c, 0xd8, opacita));
    luce.setColorAt(1, QColor(0x5a, 0x7c, 0xd8, 0));
    p.fillRect(area, luce);
}
