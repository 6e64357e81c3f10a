/*
 * Paints the application's icons with QPainter and returns each as a new pixmap, so that they can
 * be made at whatever side is asked for. An icon is either drawn on a Tela, whose painter is
 * scaled to a 48-unit space and must be closed by fine(), or on a pixmap from tela(), where each
 * coordinate and pen width is multiplied by a factor `s`. Two icons start from the finished
 * picture of Montature and paint a tag over it. ConfermaRegistrazione stands apart: an opaque
 * picture of a dialog laid out in plain pixels. Shapes drawn later cover earlier ones, so the
 * order of the calls is part of each drawing.
 */
#include "Disegni.h"

#include "CarattereSchermo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The unscaled counterpart of Tela. The fill is needed because a new QPixmap has undefined
// contents.
QPixmap tela(int larghezza, int altezza) {
    QPixmap px(larghezza, altezza);
    px.fill(Qt::transparent);
    return px;
}

// Shared by several icons: a new Grigio, for instance, changes Montature and with it the two
// pictures built on it.
const QColor Blu(0x1f, 0x4e, 0x9c);
const QColor BluChiaro(0x6f, 0xa8, 0xe8);
const QColor Grigio(0x5a, 0x63, 0x70);

// A transparent square picture and a painter on it, scaled so that drawings use a 48 × 48 space.
struct Tela {
    // The fill comes before begin(), as a pixmap cannot be filled while a painter is active on it.
    // Dividing by 48.0 keeps the fraction: a side of 24 gives a scale of 0.5, where an integer
    // division would give 0. Pen widths scale too, so a pen of 2.4 is then 1.2 pixels wide.
    explicit Tela(int lato) : immagine(lato, lato) {
        immagine.fill(Qt::transparent);
        p.begin(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lato / 48.0, lato / 48.0);
    }
    // Ends the painting before the picture is copied out; nothing can be drawn through `p`
    // afterwards.
    QPixmap fine() {
        p.end();
        return immagine;
    }
    // Declared before `p`, so it is destroyed after it: the painter never outlives the pixmap it
    // paints on.
    QPixmap immagine;
    QPainter p;
};

// `spessore` is in the painter's current units. A round cap reaches half the width beyond the end
// of a line, which coordinates near the edge must allow for.
QPen penna(const QColor& c, double spessore) {
    QPen pen(c, spessore);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

// The outline of the circle reaches from 1.8 to 46.2 (3 and 45, plus half of the 2.4 pen), so it
// is not cut at the edge. The three strokes of the arrow share the point (14, 24), where their
// round caps merge into one tip.
QPixmap Disegni::Indietro(int lato, const QColor& tratto, const QColor& fondo) {
    Tela t(lato);
    t.p.setPen(penna(tratto, 2.4));
    t.p.setBrush(fondo);
    t.p.drawEllipse(QRectF(3, 3, 42, 42));
    t.p.setPen(penna(tratto, 4.2));
    t.p.drawLine(QPointF(14, 24), QPointF(33, 24));
    t.p.drawLine(QPointF(14, 24), QPointF(22, 16));
    t.p.drawLine(QPointF(14, 24), QPointF(22, 32));
    return t.fine();
}

// Also the base of MontatureScontate and MontatureOccasione, whose tags are placed by these
// coordinates: moving the lenses here means checking both.
QPixmap Disegni::Montature(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Grigio, 2.6));
    t.p.setBrush(QColor(0xd8, 0xe8, 0xf8, 150));
    t.p.drawRoundedRect(QRectF(4, 17, 17, 14), 5, 5);
    t.p.drawRoundedRect(QRectF(27, 17, 17, 14), 5, 5);
    t.p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // runs from 30° to 150°, over the top. Its ends, at about x 19.7 and 28.3, overlap the inner
    // edges of the lenses at 21 and 27.
    t.p.drawArc(QRectF(19, 17, 10, 8), 30 * 16, 120 * 16);
    t.p.drawLine(QPointF(4, 20), QPointF(1, 18));
    t.p.drawLine(QPointF(44, 20), QPointF(47, 18));
    return t.fine();
}

// The tag covers the lower right corner of the picture and part of the right lens.
QPixmap Disegni::MontatureScontate(int lato) {
    QPixmap px = Montature(lato);
    // A new painter starts with no scale and no antialiasing, so both are set again to draw in the
    // same 48-unit space as Montature.
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 48.0, lato / 48.0);
    QPainterPath cartellino;
    cartellino.moveTo(27, 33);
    cartellino.lineTo(33, 27);
    cartellino.lineTo(46, 27);
    cartellino.lineTo(46, 39);
    cartellino.lineTo(33, 39);
    cartellino.closeSubpath();
    p.setPen(penna(QColor(0x9c, 0x1f, 0x1f), 1.4));
    p.setBrush(QColor(0xd9, 0x3a, 0x3a));
    p.drawPath(cartellino);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(31.2, 31.8, 2.4, 2.4));
    p.setPen(penna(Qt::white, 1.6));
    // A percent sign: this stroke and two dots. The white brush set for the hole is still in force
    // and fills the dots, which the pen widens from 2.2 to 3.8 units.
    p.drawLine(QPointF(36.5, 36.5), QPointF(43, 29.5));
    p.drawEllipse(QRectF(36, 29, 2.2, 2.2));
    p.drawEllipse(QRectF(41.3, 34.8, 2.2, 2.2));
    return px;
}

QPixmap Disegni::LentiCorneali(int lato) {
    Tela t(lato);
    // A soft lens seen from the side: a dome with its rim, tinted blue, and a highlight.
    QPainterPath cupola;
    cupola.moveTo(5, 32);
    cupola.cubicTo(8, 8, 40, 8, 43, 32);
    cupola.cubicTo(36, 36, 12, 36, 5, 32);
    // Gradient points are in the painter's units, like the shapes. The dome's curve peaks at y 14
    // and its rim sinks to y 35, so the span from 10 to 36 covers the whole lens.
    QLinearGradient g(0, 10, 0, 36);
    g.setColorAt(0, QColor(0xa8, 0xd4, 0xff, 230));
    g.setColorAt(1, QColor(0x3a, 0x86, 0xd8, 230));
    t.p.setPen(penna(Blu, 1.8));
    t.p.setBrush(g);
    t.p.drawPath(cupola);
    t.p.setPen(penna(QColor(255, 255, 255, 220), 2.2));
    t.p.drawArc(QRectF(11, 15, 20, 16), 100 * 16, 60 * 16);
    // The shadow under the lens: without a pen it has no hard outline, and its low alpha lets the
    // background through.
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(QColor(0, 0, 0, 35));
    t.p.drawEllipse(QRectF(8, 38, 32, 5));
    return t.fine();
}

QPixmap Disegni::Liquidi(int lato) {
    Tela t(lato);
    // A bottle of solution with its cap and label.
    t.p.setPen(penna(Blu, 1.6));
    // The cap ends at y 10, exactly where the path of the neck begins.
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
    corpo.cubicTo(12, 14, 20, 14, 20, 10);
    // Runs across the bottle, from its left side at 12 to its right one at 36, with white in the
    // middle, which makes the body look round.
    QLinearGradient g(12, 0, 36, 0);
    g.setColorAt(0, QColor(0xe6, 0xf2, 0xff));
    g.setColorAt(0.5, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, QColor(0xc2, 0xda, 0xf4));
    t.p.setBrush(g);
    t.p.drawPath(corpo);
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(QColor(0x5c, 0xb8, 0x5c));
    // One unit narrower than the body on each side: the body's outline reaches inwards to 12.8 and
    // the label starts at 13, so the outline stays visible.
    t.p.drawRect(QRectF(13, 26, 22, 11));
    t.p.setBrush(Qt::white);
    t.p.drawEllipse(QRectF(20.5, 28, 7, 7));
    return t.fine();
}

QPixmap Disegni::LentiOftalmiche(int lato) {
    Tela t(lato);
    // A spectacle lens: a rounded blank with reflections.
    QRadialGradient g(QPointF(20, 18), 26);
    // The light centre at (20, 18) lies up and left of the lens's own centre (24, 24), on the side
    // where the white reflection is drawn.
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

QPixmap Disegni::MontatureOccasione(int lato) {
    QPixmap px = Montature(lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 48.0, lato / 48.0);
    // A price tag hanging from the bridge.
    p.setPen(penna(Grigio, 1.2));
    p.drawLine(QPointF(24, 21), QPointF(24, 33));
    p.setPen(penna(QColor(0xb0, 0x30, 0x30), 1.4));
    p.setBrush(QColor(0xff, 0xe0, 0x80));
    QPainterPath cartellino;
    cartellino.moveTo(18, 36);
    cartellino.lineTo(24, 32);
    cartellino.lineTo(30, 36);
    cartellino.lineTo(30, 45);
    cartellino.lineTo(18, 45);
    cartellino.closeSubpath();
    // Drawn after the string, so that the tag's tip at y 32 covers the string's end at y 33.
    p.drawPath(cartellino);
    p.setPen(penna(QColor(0xb0, 0x30, 0x30), 1.6));
    p.drawLine(QPointF(21, 41), QPointF(27, 41));
    return px;
}

QPixmap Disegni::Accessori(int lato) {
    Tela t(lato);
    // A closed spectacle case with its seam and clasp.
    QLinearGradient g(0, 14, 0, 36);
    g.setColorAt(0, BluChiaro);
    g.setColorAt(1, Blu);
    t.p.setPen(penna(Blu.darker(130), 1.6));
    t.p.setBrush(g);
    // The corner radius is half the height of 22, which makes both ends full half circles; the
    // seam below runs at mid-height, y 25.
    t.p.drawRoundedRect(QRectF(4, 14, 40, 22), 11, 11);
    t.p.setPen(penna(Blu.darker(160), 1.4));
    t.p.drawLine(QPointF(6, 25), QPointF(42, 25));
    t.p.setPen(penna(Grigio, 1.0));
    t.p.setBrush(QColor(0xd8, 0xdc, 0xe2));
    // The clasp is centred on the seam and filled, so it has to come after it to interrupt the
    // line.
    t.p.drawRoundedRect(QRectF(20, 22, 8, 6), 1.5, 1.5);
    return t.fine();
}

QPixmap Disegni::Strumentazione(int lato) {
    Tela t(lato);
    // A lensmeter: base, column, head with its eyepiece and the lens rest.
    t.p.setPen(penna(Grigio, 1.6));
    t.p.setBrush(QColor(0xe8, 0xea, 0xee));
    t.p.drawRoundedRect(QRectF(10, 39, 28, 6), 2, 2);
    t.p.drawRoundedRect(QRectF(21, 12, 8, 28), 2, 2);
    // The head covers the top of the column (y 12 to 17), hiding the joint; the lens rest, drawn
    // later, passes in front of the column in the same way.
    t.p.drawRoundedRect(QRectF(14, 6, 24, 11), 3, 3);
    t.p.setBrush(Grigio);
    t.p.drawRoundedRect(QRectF(7, 8, 8, 7), 2, 2);
    t.p.setBrush(QColor(0x9f, 0xd6, 0xf0));
    t.p.drawEllipse(QRectF(17, 28, 16, 5));
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(QColor(0xb0, 0x30, 0x30));
    t.p.drawEllipse(QRectF(32, 21, 5, 5));
    return t.fine();
}

QPixmap Disegni::Cerca(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Blu, 4.2));
    t.p.setBrush(QColor(0xe4, 0xf0, 0xfc));
    t.p.drawEllipse(QRectF(7, 6, 24, 24));
    t.p.setPen(penna(Blu, 6.5));
    // The handle starts 13.5 units from the glass's centre (19, 18). Its round cap reaches in to
    // about 10.2, while the rim's inner edge is at 9.9, so the thick handle does not show inside
    // the glass.
    t.p.drawLine(QPointF(28, 28), QPointF(41, 41));
    t.p.setPen(penna(QColor(255, 255, 255), 2.2));
    t.p.drawArc(QRectF(12, 11, 14, 14), 100 * 16, 70 * 16);
    return t.fine();
}

QPixmap Disegni::Dettaglio(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Grigio, 1.8));
    t.p.setBrush(Qt::white);
    t.p.drawRoundedRect(QRectF(8, 4, 26, 36), 3, 3);
    t.p.setPen(penna(QColor(0xa0, 0xa8, 0xb4), 2));
    for (int y : {12, 18, 24})
        t.p.drawLine(QPointF(13, y), QPointF(29, y));
    t.p.setPen(penna(Blu, 3.4));
    t.p.setBrush(QColor(0xe4, 0xf0, 0xfc));
    // The opaque glass comes after the page and its text lines, and hides the page's lower right
    // part.
    t.p.drawEllipse(QRectF(22, 24, 15, 15));
    t.p.setPen(penna(Blu, 4.5));
    t.p.drawLine(QPointF(35, 37), QPointF(43, 45));
    return t.fine();
}

QPixmap Disegni::Carrello(int lato) {
    Tela t(lato);
    t.p.setPen(penna(Blu, 3));
    // The basket is an open path, and a brush would fill it as if it were closed.
    t.p.setBrush(Qt::NoBrush);
    QPainterPath cesto;
    cesto.moveTo(3, 8);
    cesto.lineTo(9, 8);
    cesto.lineTo(15, 32);
    cesto.lineTo(39, 32);
    cesto.lineTo(44, 14);
    // Ends beside the slanted post, which passes x 10.5 at this height, so the two strokes overlap
    // and the basket looks closed.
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

QPixmap Disegni::Esporta(int lato) {
    Tela t(lato);
    const QColor verde(0x1e, 0x7b, 0x45);
    t.p.setPen(penna(verde, 2));
    t.p.setBrush(Qt::white);
    t.p.drawRoundedRect(QRectF(4, 6, 30, 36), 3, 3);
    t.p.setBrush(verde);
    t.p.drawRect(QRectF(4, 6, 30, 8));
    t.p.setPen(penna(QColor(0x9c, 0xc8, 0xac), 1.4));
    for (int y : {21, 28, 35})
        t.p.drawLine(QPointF(7, y), QPointF(31, y));
    t.p.drawLine(QPointF(15, 16), QPointF(15, 40));
    t.p.setPen(penna(Blu, 4));
    // The arrow is drawn last: it starts inside the sheet, crosses its right edge at x 34 and ends
    // with its tip at x 44.
    t.p.drawLine(QPointF(24, 30), QPointF(44, 30));
    t.p.drawLine(QPointF(44, 30), QPointF(37, 23));
    t.p.drawLine(QPointF(44, 30), QPointF(37, 37));
    return t.fine();
}

QPixmap Disegni::Chiudi(int lato, const QColor& colore) {
    Tela t(lato);
    t.p.setPen(penna(colore, 4.5));
    // Both diagonals are centred on (24, 24), the middle of the picture; the rest stays
    // transparent, so the background of the widget shows.
    t.p.drawLine(QPointF(13.5, 13.5), QPointF(34.5, 34.5));
    t.p.drawLine(QPointF(34.5, 13.5), QPointF(13.5, 34.5));
    return t.fine();
}

QPixmap Disegni::Salva(int lato, const QColor& colore) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid here is 40 units and the painter is not scaled, so every coordinate, radius and pen
    // width must carry `s`: at a side of 20, `s` is 0.5 and the 2.4 pen becomes 1.2 pixels.
    const qreal s = lato / 40.0;
    // The body with its cut corner.
    QPainterPath corpo;
    corpo.moveTo(6 * s, 6 * s);
    corpo.lineTo(29 * s, 6 * s);
    corpo.lineTo(34 * s, 11 * s);
    corpo.lineTo(34 * s, 34 * s);
    corpo.lineTo(6 * s, 34 * s);
    corpo.closeSubpath();
    p.setPen(QPen(colore, 2.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(corpo);
    // The shutter and the label.
    p.drawRect(QRectF(12 * s, 6 * s, 14 * s, 9 * s));
    p.setBrush(colore);
    p.drawRect(QRectF(21 * s, 8.5 * s, 2.5 * s, 4 * s));
    // Without this the label would be filled with `colore`, and its two lines, of the same colour,
    // would vanish.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11 * s, 21 * s, 18 * s, 13 * s), 1.5 * s, 1.5 * s);
    p.drawLine(QPointF(14 * s, 26 * s), QPointF(26 * s, 26 * s));
    p.drawLine(QPointF(14 * s, 30 * s), QPointF(23 * s, 30 * s));
    return px;
}

QPixmap Disegni::Caricamento(int lato, const QColor& colore) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 40.0;
    // No brush is set on this painter, and its default is none, so the open paths of the tray and
    // the arrow head are only stroked.
    p.setPen(QPen(colore, 3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath vassoio;
    vassoio.moveTo(7 * s, 24 * s);
    vassoio.lineTo(7 * s, 33 * s);
    vassoio.lineTo(33 * s, 33 * s);
    vassoio.lineTo(33 * s, 24 * s);
    p.drawPath(vassoio);
    p.drawLine(QPointF(20 * s, 26 * s), QPointF(20 * s, 7 * s));
    QPainterPath punta;
    punta.moveTo(12 * s, 15 * s);
    punta.lineTo(20 * s, 7 * s);
    punta.lineTo(28 * s, 15 * s);
    p.drawPath(punta);
    return px;
}

QPixmap Disegni::Esito(bool riuscito, int lato) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 48.0;
    p.setPen(Qt::NoPen);
    p.setBrush(riuscito ? QColor(0x1f, 0x8a, 0x3f) : QColor(0xb3, 0x1b, 0x1b));
    p.drawEllipse(QRectF(2 * s, 2 * s, 44 * s, 44 * s));
    p.setPen(QPen(Qt::white, 5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (riuscito) {
        // One path rather than two lines, so that the corner at (21, 32) gets the pen's round
        // join.
        QPainterPath spunta;
        spunta.moveTo(14 * s, 25 * s);
        spunta.lineTo(21 * s, 32 * s);
        spunta.lineTo(34 * s, 17 * s);
        p.setBrush(Qt::NoBrush);
        p.drawPath(spunta);
    } else {
        p.drawLine(QPointF(16 * s, 16 * s), QPointF(32 * s, 32 * s));
        p.drawLine(QPointF(32 * s, 16 * s), QPointF(16 * s, 32 * s));
    }
    return px;
}

// Only draws a picture of the dialog; it registers nothing. Sizes are fixed pixels measured from
// the edges, without scaling. The text area ends at y 86 and the button band takes the last 46
// pixels, so a height below 132 makes the band cover part of the text area.
QPixmap Disegni::ConfermaRegistrazione(int larghezza, int altezza) {
    QPixmap px(larghezza, altezza);
    px.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel less each way, so that the right and bottom strokes fall inside the picture.
    const QRect bordo(0, 0, larghezza - 1, altezza - 1);
    // Title bar with the tool's name and the close box.
    const int barra = 28;
    p.fillRect(QRect(0, 0, larghezza, barra), Qt::white);
    QFont f = CarattereSchermoPixel(12);
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(12, 0, larghezza - 60, barra), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("RegSvr32"));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
    // The title's rectangle ends at `larghezza` - 48 and the cross begins at `larghezza` - 27, so
    // the two stay apart.
    const int cx = larghezza - 22, cy = barra / 2;
    p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
    p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawLine(0, barra, larghezza, barra);
    // The information sign.
    const QRectF segno(20, barra + 18, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x64, 0xc8));
    p.drawEllipse(segno);
    // A copy, because `f` is needed again at its own size for the confirmation text and the
    // button.
    QFont fi = f;
    fi.setPixelSize(22);
    fi.setBold(true);
    p.setFont(fi);
    p.setPen(Qt::white);
    p.drawText(segno, Qt::AlignCenter, QStringLiteral("i"));
    // The confirmation text.
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(68, barra + 12, larghezza - 84, 46), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("DllRegisterServer in e24PaymentPipe.dll completata."));
    // The button band.
    const int banda = 46;
    p.fillRect(QRect(1, altezza - banda, larghezza - 2, banda - 1), QColor(0xe4, 0xe4, 0xe4));
    // The band leaves 10 pixels above and below the 26 of the button (46 - 10 - 26), and 16 on its
    // right. With a width of 400 the button spans x 304 to 384.
    const QRectF ok(larghezza - 96, altezza - banda + 10, 80, 26);
    p.setPen(QPen(QColor(0x00, 0x78, 0xd7), 1.5));
    p.setBrush(QColor(0xe5, 0xf1, 0xfb));
    p.drawRect(ok);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(ok, Qt::AlignCenter, QStringLiteral("OK"));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x8a, 0x8a, 0x8a));
    // The border comes last because the title bar's white fill covers the top edge and its
    // corners.
    p.drawRect(bordo);
    return px;
}
