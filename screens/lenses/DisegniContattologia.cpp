/*
 * Paints the catalogue's icons with QPainter. A drawing function makes a Tela, draws on it in
 * coordinates from 0 to 48 whatever the requested size, and returns the pixmap from fine(). Later
 * strokes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "DisegniContattologia.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Blu(0x1f, 0x4e, 0x9c);
const QColor BluChiaro(0x6f, 0xa8, 0xe8);
const QColor Grigio(0x5a, 0x63, 0x70);

// A transparent square picture and a painter on it, scaled so that drawings use a 48 × 48 space.
struct Tela {
    explicit Tela(int lato) : immagine(lato, lato) {
        // A new pixmap has undefined contents, so it is cleared before the painter begins.
        immagine.fill(Qt::transparent);
        p.begin(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        // Pen widths scale too: at lato 96 the factor is 2 and a 2.6 pen comes out 5.2 pixels
        // wide.
        p.scale(lato / 48.0, lato / 48.0);
    }
    // Ends the painter before the picture is copied out; nothing can be drawn on this Tela
    // afterwards.
    QPixmap fine() {
        p.end();
        return immagine;
    }
    // Declared before the painter so that it is destroyed after it: a painter must not outlive the
    // picture it paints on.
    QPixmap immagine;
    QPainter p;
};

QPen penna(const QColor& c, double spessore) {
    QPen pen(c, spessore);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

QPixmap DisegniContattologia::montature(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Grigio, 2.6));
    t.p.setBrush(QColor(0xd8, 0xe8, 0xf8, 150));
    t.p.drawRoundedRect(QRectF(4, 17, 17, 14), 5, 5);
    t.p.drawRoundedRect(QRectF(27, 17, 17, 14), 5, 5);
    t.p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
    // runs from 30 to 150 degrees, the top of its ellipse, and forms the bridge between the two
    // lenses.
    t.p.drawArc(QRectF(19, 17, 10, 8), 30 * 16, 120 * 16);
    t.p.drawLine(QPointF(4, 20), QPointF(1, 18));
    t.p.drawLine(QPointF(44, 20), QPointF(47, 18));
    return t.fine();
}

QPixmap DisegniContattologia::lentiCorneali(int lato) {
    Tela t(lato);
    // A soft lens seen from the side: a dome with its rim, tinted blue, and a highlight.
    QPainterPath cupola;
    cupola.moveTo(5, 32);
    // The curve does not reach its control points: at its middle y is (32 + 3*8 + 3*8 + 32) / 8 =
    // 14, the top of the dome. The next curve returns to the start and closes the shape, dipping
    // to y 35.
    cupola.cubicTo(8, 8, 40, 8, 43, 32);
    cupola.cubicTo(36, 36, 12, 36, 5, 32);
    QLinearGradient g(0, 10, 0, 36);
    g.setColorAt(0, QColor(0xa8, 0xd4, 0xff, 230));
    g.setColorAt(1, QColor(0x3a, 0x86, 0xd8, 230));
    t.p.setPen(penna(Blu, 1.8));
    t.p.setBrush(g);
    t.p.drawPath(cupola);
    t.p.setPen(penna(QColor(255, 255, 255, 220), 2.2));
    t.p.drawArc(QRectF(11, 15, 20, 16), 100 * 16, 60 * 16);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(QColor(0, 0, 0, 35));
    t.p.drawEllipse(QRectF(8, 38, 32, 5));
    return t.fine();
}

QPixmap DisegniContattologia::liquidi(int lato) {
    Tela t(lato);
    // A bottle of solution with its cap and label.
    t.p.setPen(penna(Blu, 1.6));
    t.p.setBrush(QColor(0x2f, 0x6f, 0xc6));
    t.p.drawRoundedRect(QRectF(19, 3, 10, 7), 2, 2);
    QPainterPath corpo;
    corpo.moveTo(20, 10);
    corpo.lineTo(28, 10);
    corpo.cubicTo(28, 14, 36, 14, 36, 20);
    corpo.lineTo(36, 42);
    corpo.quadTo(36, 45, 33, 45);
    corpo.lineTo(15, 45);
    corpo.quadTo(12, 45, 12, 42);
    corpo.lineTo(12, 20);
    // Returns to the starting point at the neck, so the outline stroke has no gap.
    corpo.cubicTo(12, 14, 20, 14, 20, 10);
    QLinearGradient g(12, 0, 36, 0);
    g.setColorAt(0, QColor(0xe6, 0xf2, 0xff));
    g.setColorAt(0.5, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, QColor(0xc2, 0xda, 0xf4));
    t.p.setBrush(g);
    t.p.drawPath(corpo);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(QColor(0x5c, 0xb8, 0x5c));
    t.p.drawRect(QRectF(13, 26, 22, 11));
    t.p.setBrush(Qt::white);
    t.p.drawEllipse(QRectF(20.5, 28, 7, 7));
    return t.fine();
}

QPixmap DisegniContattologia::lentiOftalmiche(int lato) {
    Tela t(lato);
    // A spectacle lens: a rounded blank with reflections.
    QRadialGradient g(QPointF(20, 18), 26);
    // The gradient's centre (20, 18) lies up and left of the ellipse's centre (24, 24), which puts
    // the bright spot off centre.
    g.setColorAt(0, QColor(0xff, 0xff, 0xff, 240));
    g.setColorAt(1, QColor(0x9c, 0xc8, 0xee, 230));
    t.p.setPen(penna(Blu, 2.0));
    t.p.setBrush(g);
    t.p.drawEllipse(QRectF(5, 9, 38, 30));
    t.p.setPen(penna(QColor(255, 255, 255, 230), 2.4));
    t.p.drawArc(QRectF(10, 13, 28, 22), 110 * 16, 55 * 16);
    t.p.setPen(penna(BluChiaro, 1.4));
    t.p.drawArc(QRectF(14, 17, 20, 14), 250 * 16, 60 * 16);
    return t.fine();
}

QPixmap DisegniContattologia::cerca(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Blu, 4.2));
    t.p.setBrush(QColor(0xe4, 0xf0, 0xfc));
    t.p.drawEllipse(QRectF(7, 6, 24, 24));
    t.p.setPen(penna(Blu, 6.5));
    // The glass has centre (19, 18) and radius 12. The handle starts about 13.5 away, and its
    // round end of radius 3.25 reaches back over the ring and hides the joint.
    t.p.drawLine(QPointF(28, 28), QPointF(41, 41));
    t.p.setPen(penna(QColor(255, 255, 255), 2.2));
    t.p.drawArc(QRectF(12, 11, 14, 14), 100 * 16, 70 * 16);
    return t.fine();
}

QPixmap DisegniContattologia::indietro(int lato) {
    Tela t(lato);
    QLinearGradient g(0, 4, 0, 44);
    g.setColorAt(0, QColor(0x3b, 0x74, 0xcc));
    g.setColorAt(1, QColor(0x1c, 0x45, 0x8e));
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(g);
    t.p.drawEllipse(QRectF(4, 4, 40, 40));
    t.p.setPen(penna(Qt::white, 4.5));
    // The three strokes share the point (14, 24), where their round ends merge into the tip of the
    // arrow.
    t.p.drawLine(QPointF(14, 24), QPointF(33, 24));
    t.p.drawLine(QPointF(14, 24), QPointF(22, 16));
    t.p.drawLine(QPointF(14, 24), QPointF(22, 32));
    return t.fine();
}

QPixmap DisegniContattologia::dettaglio(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Grigio, 1.8));
    t.p.setBrush(Qt::white);
    t.p.drawRoundedRect(QRectF(8, 4, 26, 36), 3, 3);
    t.p.setPen(penna(QColor(0xa0, 0xa8, 0xb4), 2));
    for (int y : {12, 18, 24})
        t.p.drawLine(QPointF(13, y), QPointF(29, y));
    t.p.setPen(penna(Blu, 3.4));
    // The magnifier is filled and drawn after the sheet, so it covers the sheet's lower right
    // corner.
    t.p.setBrush(QColor(0xe4, 0xf0, 0xfc));
    t.p.drawEllipse(QRectF(22, 24, 15, 15));
    t.p.setPen(penna(Blu, 4.5));
    t.p.drawLine(QPointF(35, 37), QPointF(43, 45));
    return t.fine();
}

QPixmap DisegniContattologia::carrello(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Blu, 3));
    // The basket's outline is left open and must stay unfilled: a brush would fill it as if its
    // ends were joined.
    t.p.setBrush(Qt::NoBrush);
    QPainterPath cesto;
    cesto.moveTo(3, 8);
    cesto.lineTo(9, 8);
    cesto.lineTo(15, 32);
    cesto.lineTo(39, 32);
    cesto.lineTo(44, 14);
    cesto.lineTo(11, 14);
    t.p.drawPath(cesto);
    t.p.setBrush(Blu);
    t.p.drawEllipse(QRectF(15, 36, 6, 6));
    t.p.drawEllipse(QRectF(33, 36, 6, 6));
    t.p.setPen(penna(QColor(0x2e, 0x9e, 0x4f), 3.4));
    t.p.drawLine(QPointF(27, 17), QPointF(27, 29));
    t.p.drawLine(QPointF(21, 23), QPointF(33, 23));
    return t.fine();
}
