/*
 * Draws a showroom article with a painter that the caller has already set on a 480 by 360 picture.
 * The genre picks the family of drawing, words found in the model pick the shape, and the colour
 * text picks the tint, with a fallback at each of these last two steps. The helpers use fixed
 * coordinates and leave their pen, brush and font set in the painter, so each one sets what it
 * needs before drawing. Word matching is case-sensitive and expects capitals.
 */
#include "FotoVetrina.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Inchiostro(0x26, 0x32, 0x40);

// Takes the first name contained in the colour text, so the order of the list matters: ORO ROSA
// stands before ORO, which would otherwise catch it. "NERO/ORO" gives NERO.
QColor coloreDi(const QString& colore, const QString& modello) {
    static const QList<std::pair<const char*, QColor>> nomi{
        {"ORO ROSA", QColor(0xd8, 0x9c, 0x86)},  {"NERO", QColor(0x22, 0x22, 0x26)},
        {"AVANA", QColor(0x8b, 0x5a, 0x2b)},     {"HAVANA", QColor(0x8b, 0x5a, 0x2b)},
        {"TARTARUGA", QColor(0x7a, 0x4a, 0x22)}, {"BLU", QColor(0x2a, 0x4d, 0x9b)},
        {"AZZURRO", QColor(0x4f, 0xa3, 0xe0)},   {"GRIGIO", QColor(0x70, 0x74, 0x7a)},
        {"ROSSO", QColor(0xb2, 0x22, 0x22)},     {"VERDE", QColor(0x2e, 0x8b, 0x57)},
        {"ORO", QColor(0xc8, 0xa1, 0x3a)},       {"ARGENTO", QColor(0xa8, 0xae, 0xb8)}};
    for (const auto& [nome, c] : nomi)
        if (colore.contains(QLatin1String(nome))) return c;
    // With no known colour name, an empty text included, the hue comes from the model, so articles
    // of one model share it. A hash of 1000 gives hue 280. The remainder is taken while still
    // unsigned, which keeps the hue between 0 and 359.
    const uint h = qHash(modello);
    return QColor::fromHsv(int(h % 360), 140, 150);
}

// The caption's box is 56 pixels high from `alto`: the default ends at 348, inside the 360 of the
// picture. A long name wraps within it.
void didascalia(QPainter& p, const QString& testo, qreal alto = 292) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Inchiostro);
    p.drawText(QRectF(20, alto, 440, 56), Qt::AlignCenter | Qt::TextWordWrap, testo);
}

// The shape of one rim, centred on `c`, by the model's words.
QPainterPath cerchio(const QString& modello, QPointF c, bool destro) {
    // The tests run in order and the first match wins: a model with both TONDO and SPORT gets the
    // ellipse. A model with none of the words gets the rounded rectangle.
    QPainterPath path;
    if (modello.contains(QLatin1String("TONDO")) || modello.contains(QLatin1String("KIDS")) ||
        modello.contains(QLatin1String("LETTURA")) || modello.contains(QLatin1String("CAPRI"))) {
        path.addEllipse(c, 62, 56);
    } else if (modello.contains(QLatin1String("GOCCIA")) || modello.contains(QLatin1String("SPORT")) ||
               modello.contains(QLatin1String("PORTOFINO"))) {
        // A drop, wider at the top outer corner.
        const qreal s = destro ? 1 : -1;
        // The factor s mirrors the drop. The right rim, centred at 330, starts at 270 by the nose
        // and reaches 400 outside; the left one, centred at 150, starts at 210 and reaches 80.
        path.moveTo(c.x() - 60 * s, c.y() - 42);
        path.cubicTo(c.x() + 20 * s, c.y() - 58, c.x() + 74 * s, c.y() - 48, c.x() + 70 * s, c.y() - 10);
        path.cubicTo(c.x() + 66 * s, c.y() + 40, c.x() + 20 * s, c.y() + 62, c.x() - 20 * s, c.y() + 52);
        path.cubicTo(c.x() - 62 * s, c.y() + 40, c.x() - 70 * s, c.y() - 20, c.x() - 60 * s, c.y() - 42);
    } else if (modello.contains(QLatin1String("OVALE"))) {
        path.addEllipse(c, 70, 44);
    } else {
        path.addRoundedRect(QRectF(c.x() - 68, c.y() - 46, 136, 92), 22, 22);
    }
    return path;
}

void occhiale(QPainter& p, const QString& modello, const QString& colore, bool sole, bool premontato) {
    const QColor c = coloreDi(colore, modello);
    const QPointF sinistro(150, 150), destro(330, 150);
    // Temples, seen going back from the outer corners.
    p.setPen(QPen(c.darker(120), 9, Qt::SolidLine, Qt::RoundCap));
    // The temples come first so that the rims, drawn later, cover their inner ends.
    p.drawLine(QPointF(84, 128), QPointF(40, 112));
    p.drawLine(QPointF(396, 128), QPointF(440, 112));
    // The lenses, then the rims over them.
    for (const auto& [centro, dx] : {std::pair{sinistro, false}, std::pair{destro, true}}) {
        const QPainterPath rim = cerchio(modello, centro, dx);
        // The shading always spans 60 pixels above and below the centre. The oval rim, only 44
        // high each way, therefore shows just the middle of it.
        QLinearGradient g(centro.x(), centro.y() - 60, centro.x(), centro.y() + 60);
        g.setColorAt(0, sole ? QColor(0x30, 0x38, 0x48, 220) : QColor(255, 255, 255, 150));
        g.setColorAt(1, sole ? QColor(0x70, 0x80, 0x90, 200) : QColor(0xcf, 0xe4, 0xf4, 170));
        // One drawPath does both glass and rim: the brush fills the outline, then the pen strokes
        // over its edge.
        p.setPen(QPen(c, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(rim);
        p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centro + QPointF(-34, -24), centro + QPointF(-14, -34));
    }
    // The bridge.
    QPainterPath ponte;
    // The arch spans the gap between the rims, and its top lies at y 127, halfway to the control
    // point. The brush is cleared before it is drawn because Qt would also fill an open path, here
    // with the glass of the last lens.
    ponte.moveTo(212, 138);
    ponte.quadTo(240, 116, 268, 138);
    p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ponte);
    if (premontato) {
        // The power tag hanging from the bridge.
        p.setPen(QPen(c.darker(140), 2));
        // The string starts at y 128, on the bridge's top, and ends at 212 where the tag begins,
        // so these numbers move together with the bridge.
        p.drawLine(QPointF(240, 128), QPointF(240, 212));
        p.setBrush(QColor(0xff, 0xf4, 0xc8));
        p.setPen(QPen(QColor(0xb0, 0x90, 0x40), 2));
        p.drawRoundedRect(QRectF(184, 212, 112, 40), 8, 8);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Inchiostro);
        p.drawText(QRectF(184, 212, 112, 40), Qt::AlignCenter, QStringLiteral("+1 … +3,5"));
    }
    didascalia(p, modello);
}

// Also the drawing for accessories whose model has none of the known words.
void astuccio(QPainter& p, const QColor& c) {
    QLinearGradient g(0, 110, 0, 240);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(170), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(100, 110, 280, 130), 60, 60);
    p.setPen(QPen(c.darker(200), 3));
    p.drawLine(QPointF(110, 172), QPointF(370, 172));
    p.setBrush(QColor(0xd0, 0xd4, 0xda));
    p.setPen(QPen(QColor(0x80, 0x84, 0x8a), 2));
    // The clasp is centred on the seam: its middle is at 240, 172, and the seam runs at y 172.
    p.drawRoundedRect(QRectF(222, 164, 36, 16), 4, 4);
}

void panno(QPainter& p, const QColor& c) {
    // The outline leaves out the lower right corner, cut from (350, 210) to (290, 260), where the
    // folded flap goes.
    QPainterPath telo;
    telo.moveTo(130, 90);
    telo.lineTo(350, 90);
    telo.lineTo(350, 210);
    telo.lineTo(290, 260);
    telo.lineTo(130, 260);
    telo.closeSubpath();
    p.setPen(QPen(c.darker(140), 2));
    p.setBrush(c.lighter(130));
    p.drawPath(telo);
    p.setPen(QPen(c.darker(115), 1));
    // The weave's threads stop at y 258, but right of x 290 they follow the cut, which rises 50
    // pixels over 60: at x 322 the thread ends at 233.3.
    for (int x = 142; x < 350; x += 12)
        p.drawLine(QPointF(x, 92), QPointF(x, x > 290 ? 260 - (x - 290) * 50.0 / 60 : 258));
    // The flap shares the cut's two ends and is drawn after the threads, so it hides those beneath
    // it.
    QPainterPath piega;
    piega.moveTo(350, 210);
    piega.lineTo(300, 214);
    piega.lineTo(290, 260);
    piega.closeSubpath();
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c.darker(110));
    p.drawPath(piega);
}

void spray(QPainter& p, const QColor& c) {
    // The gradient runs across the bottle, lightest in the middle, which makes the flat shape look
    // round.
    QLinearGradient g(190, 0, 290, 0);
    g.setColorAt(0, QColor(0xe4, 0xee, 0xf8));
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(0xc0, 0xd2, 0xe4));
    p.setPen(QPen(QColor(0x90, 0xa4, 0xb8), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(190, 130, 100, 140), 18, 18);
    p.setBrush(c);
    // Label, cap and nozzle keep the bottle's outline pen; just the brush changes between them.
    p.drawRect(QRectF(191, 170, 98, 60));
    p.setBrush(QColor(0x50, 0x58, 0x64));
    p.drawRoundedRect(QRectF(214, 96, 52, 36), 6, 6);
    p.drawRect(QRectF(262, 104, 26, 10));
    p.setPen(QPen(QColor(0x9f, 0xc8, 0xe8), 2, Qt::DotLine));
    // Three dotted lines fan out from just beyond the nozzle, ending at y 87, 109 and 131.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(292, 109), QPointF(350, 109 + i * 22));
}

void cordino(QPainter& p, const QColor& c) {
    QPainterPath cordone;
    cordone.moveTo(110, 120);
    // The control points at y 290 pull the cord down to 247.5 at its lowest, not to 290, which
    // keeps it clear of the caption.
    cordone.cubicTo(160, 290, 320, 290, 370, 120);
    p.setPen(QPen(c, 8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cordone);
    p.setPen(QPen(c.darker(150), 3));
    p.setBrush(c.lighter(140));
    // The loops come after the cord: they reach down to y 126 and so cover its ends at 120.
    p.drawEllipse(QPointF(110, 110), 16, 16);
    p.drawEllipse(QPointF(370, 110), 16, 16);
}

void frontifocometro(QPainter& p) {
    const QColor corpo(0xe8, 0xea, 0xee), scuro(0x4a, 0x52, 0x5e);
    p.setPen(QPen(scuro, 2));
    p.setBrush(corpo);
    // The parts overlap, so their order counts: the column stands over the base and the head then
    // hides the column's top.
    p.drawRoundedRect(QRectF(150, 240, 180, 30), 8, 8);  // base
    p.drawRoundedRect(QRectF(220, 80, 44, 170), 10, 10); // column
    p.drawRoundedRect(QRectF(170, 60, 150, 60), 14, 14); // head
    p.setBrush(scuro);
    p.drawRoundedRect(QRectF(130, 74, 44, 32), 8, 8); // eyepiece
    p.setBrush(QColor(0x9f, 0xd6, 0xf0));
    p.drawEllipse(QPointF(242, 180), 26, 10); // lens rest
    p.setBrush(QColor(0xb0, 0x30, 0x30));
    p.drawEllipse(QPointF(300, 150), 14, 14); // dial
}

void cassettaLenti(QPainter& p) {
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1e), 3));
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRoundedRect(QRectF(70, 90, 340, 180), 10, 10);
    p.setBrush(QColor(0x1e, 0x2a, 0x4a));
    p.drawRect(QRectF(84, 104, 312, 152));
    p.setPen(QPen(QColor(0xc8, 0xa1, 0x3a), 2));
    p.setBrush(QColor(0xdd, 0xee, 0xf8));
    // Ten columns and four rows of lenses: the last centre is at 376.5, 236, so with a radius of
    // 11 the grid still fits the tray, which ends at 396, 256.
    for (int riga = 0; riga < 4; ++riga)
        for (int col = 0; col < 10; ++col)
            p.drawEllipse(QPointF(102 + col * 30.5, 122 + riga * 38), 11, 11);
}

void ottotipo(QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x44, 0x4a), 3));
    p.setBrush(QColor(0x30, 0x34, 0x3a));
    p.drawRoundedRect(QRectF(130, 60, 220, 220), 12, 12);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(144, 74, 192, 192));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    p.setPen(Qt::black);
    const QStringList righe{QStringLiteral("E"), QStringLiteral("F P"), QStringLiteral("T O Z"),
                            QStringLiteral("L P E D"), QStringLiteral("P E C F D")};
    qreal y = 80;
    for (int i = 0; i < righe.size(); ++i) {
        // The letters shrink by 10 pixels a row, from 52 to 12, and the five rows end at y 260,
        // inside the white panel that ends at 266. The formula suits five rows: a seventh would
        // ask for a negative font size.
        const int altezza = 52 - i * 10;
        f.setPixelSize(altezza);
        p.setFont(f);
        p.drawText(QRectF(144, y, 192, altezza + 4), Qt::AlignCenter, righe[i]);
        y += altezza + 4;
    }
}

void pinza(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x56, 0x60), 2));
    p.setBrush(QColor(0xb8, 0xbe, 0xc8));
    QPainterPath braccio;
    braccio.moveTo(120, 120);
    braccio.lineTo(300, 160);
    braccio.lineTo(300, 176);
    braccio.lineTo(120, 150);
    braccio.closeSubpath();
    p.drawPath(braccio);
    // The second arm is the first one mirrored about y 168. The scale acts on the points before
    // the shift, so y becomes 336 - y: 120 goes to 216 and 160 to 176. The grip, from 150 to 186,
    // is centred on the same axis.
    p.drawPath(QTransform().translate(0, 336).scale(1, -1).map(braccio));
    p.setBrush(QColor(0xc0, 0x30, 0x30));
    p.drawRoundedRect(QRectF(296, 150, 90, 36), 16, 16);
}

} // namespace

// Genres are compared whole and case-sensitively. The lens type counts only for frames, where SOLE
// gives dark glass, and the colour is not used for instruments. The false return comes before any
// drawing, so the caller can go on to draw something else on the same painter.
bool DisegnaFotoVetrina(QPainter& p, const QString& genere, const QString& modello, const QString& colore,
                        const QString& tipoLente) {
    if (genere == QLatin1String("MONTATURE") || genere == QLatin1String("PREMONTATI")) {
        occhiale(p, modello, colore, tipoLente == QLatin1String("SOLE"),
                 genere == QLatin1String("PREMONTATI"));
        return true;
    }
    if (genere == QLatin1String("ACCESSORI")) {
        const QColor c = coloreDi(colore, modello);
        // The first word found decides, and the case is the fallback.
        if (modello.contains(QLatin1String("PANNO")))
            panno(p, c);
        else if (modello.contains(QLatin1String("SPRAY")))
            spray(p, c);
        else if (modello.contains(QLatin1String("CORDINO")))
            cordino(p, c);
        else
            astuccio(p, c);
        didascalia(p, modello);
        return true;
    }
    if (genere == QLatin1String("STRUMENTAZIONE")) {
        if (modello.contains(QLatin1String("CASSETTA")))
            cassettaLenti(p);
        else if (modello.contains(QLatin1String("OTTOTIPO")))
            ottotipo(p);
        else if (modello.contains(QLatin1String("PINZA")))
            pinza(p);
        else
            frontifocometro(p);
        // The caption sits 4 pixels lower than for the other articles, as the chart's frame
        // reaches down to y 280.
        didascalia(p, modello, 296);
        return true;
    }
    return false;
}
