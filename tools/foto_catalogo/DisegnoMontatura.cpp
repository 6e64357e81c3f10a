/*
 * Paints a spectacle frame in layers from back to front: background, temples, glass, rims with the
 * bridge, then the two captions. The colour name and the first word of the model are first turned
 * into a tint and a shape, and unknown words fall back to defaults, so any text gives a picture.
 * The two lens outlines are built once and used for the glass, the rims and the light edge, which
 * keeps the three aligned. Coordinates are fixed pixels of the 480 by 360 image, so a change of
 * size means changing them all.
 */
#include "DisegnoMontatura.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Matches the whole name after trimming and upper-casing: " blu " finds BLU, while a compound such
// as "BLU NOTTE" finds nothing and gets the dark grey default.
QColor coloreMontatura(const QString& nome) {
    static const QHash<QString, QColor> colori{
        {"NERO", QColor(0x22, 0x22, 0x26)},      {"AVANA", QColor(0x7a, 0x4a, 0x2a)},
        {"BLU", QColor(0x1f, 0x4e, 0x9c)},       {"ORO", QColor(0xc9, 0xa1, 0x3b)},
        {"CRISTALLO", QColor(0xa9, 0xb8, 0xc2)}, {"ROSSO", QColor(0xb3, 0x26, 0x2e)},
        {"GRIGIO", QColor(0x7d, 0x82, 0x88)},    {"VERDE", QColor(0x2e, 0x7d, 0x4f)},
    };
    return colori.value(nome.trimmed().toUpper(), QColor(0x44, 0x44, 0x4c));
}

enum class Forma { Tonda, Farfalla, Rettangolare, Pilota };

// Looks only at the text before the first space, in any case: "Tondo 52" gives TONDO and so Tonda.
// An unlisted word, or an empty one as after a leading space, gives Rettangolare.
Forma formaDi(const QString& modello) {
    const QString parola = modello.section(' ', 0, 0).toUpper();
    if (QStringList{"TONDO", "LAGUNA", "ONDA"}.contains(parola)) return Forma::Tonda;
    if (QStringList{"OVALE", "FARFALLA", "DIVA", "MURANO", "SABBIA"}.contains(parola)) return Forma::Farfalla;
    if (QStringList{"AVIATORE", "VENTO", "JET"}.contains(parola)) return Forma::Pilota;
    return Forma::Rettangolare;
}

// One lens outline centred at `c`, `lato` -1 for the left lens, 1 for the right one.
QPainterPath lente(Forma forma, QPointF c, int lato) {
    QPainterPath p;
    switch (forma) {
    case Forma::Tonda:
        p.addEllipse(c, 62, 60);
        break;
    case Forma::Rettangolare:
        p.addRoundedRect(QRectF(c.x() - 72, c.y() - 46, 144, 92), 22, 22);
        break;
    case Forma::Farfalla: {
        // The sign of e mirrors the shape, since each horizontal offset is a multiple of it and
        // the vertical ones are not. For the left lens at x 158, e is -74: the outer corner lies
        // at 84 and the nose side starts at 224.6.
        const double e = lato * 74; // the outer corner, raised
        p.moveTo(c.x() - e * 0.9, c.y() - 10);
        p.cubicTo(c.x() - e * 0.6, c.y() - 58, c.x() + e * 0.6, c.y() - 64, c.x() + e, c.y() - 52);
        p.cubicTo(c.x() + e * 1.05, c.y() + 10, c.x() + e * 0.5, c.y() + 54, c.x(), c.y() + 50);
        p.cubicTo(c.x() - e * 0.6, c.y() + 48, c.x() - e, c.y() + 20, c.x() - e * 0.9, c.y() - 10);
        break;
    }
    case Forma::Pilota: {
        // Mirrored by sign as above. The right lens, centred at 322, has its outer corner at 392
        // and its lowest anchor at 315, a little towards the nose.
        const double e = lato * 70;
        p.moveTo(c.x() - e, c.y() - 44);
        p.cubicTo(c.x() - e * 0.3, c.y() - 52, c.x() + e * 0.6, c.y() - 52, c.x() + e, c.y() - 40);
        p.cubicTo(c.x() + e * 1.1, c.y() + 10, c.x() + e * 0.5, c.y() + 70, c.x() - e * 0.1, c.y() + 62);
        p.cubicTo(c.x() - e * 0.8, c.y() + 56, c.x() - e * 1.05, c.y() + 10, c.x() - e, c.y() - 44);
        break;
    }
    }
    return p;
}

// Leaves its font and pen set in the painter. Bold text also gets 2 pixels of spacing between
// letters, and long text wraps inside the rectangle.
void scritta(QPainter& p, const QRectF& r, const QString& testo, int pixel, bool grassetto,
             const QColor& colore) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    f.setLetterSpacing(QFont::AbsoluteSpacing, grassetto ? 2 : 0);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, testo);
}

} // namespace

QImage FotoMontatura(const QString& linea, const QString& modello, const QString& colore, bool sole) {
    QImage immagine(480, 360, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fondo(0, 0, 0, 360);
    fondo.setColorAt(0, QColor(0xf7, 0xf5, 0xf2));
    fondo.setColorAt(1, QColor(0xe2, 0xde, 0xd8));
    // A new QImage has undefined pixels, so this fill must cover the whole picture before anything
    // else is drawn.
    p.fillRect(immagine.rect(), fondo);

    const QColor tinta = coloreMontatura(colore);
    const Forma forma = formaDi(modello);
    // The centres mirror each other about the middle of the picture: 158 + 322 = 480.
    const QPointF sinistra(158, 178), destra(322, 178);
    const QPainterPath lenteSinistra = lente(forma, sinistra, -1), lenteDestra = lente(forma, destra, 1);

    // Temples seen in perspective, behind the front.
    p.setPen(QPen(tinta.darker(130), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sinistra.x() - 78, 160), QPointF(28, 136));
    p.drawLine(QPointF(destra.x() + 78, 160), QPointF(452, 136));

    // Lenses: dark and shaded for sunglasses, nearly clear with a reflection for optical frames.
    for (const QPainterPath& l : {lenteSinistra, lenteDestra}) {
        // The shading runs over the outline's own bounds, so it spans the full height of whichever
        // shape was chosen.
        const QRectF b = l.boundingRect();
        QLinearGradient vetro(b.topLeft(), b.bottomLeft());
        if (sole) {
            vetro.setColorAt(0, QColor(0x2a, 0x2e, 0x33, 240));
            vetro.setColorAt(1, QColor(0x6a, 0x72, 0x7a, 220));
        } else {
            vetro.setColorAt(0, QColor(0xff, 0xff, 0xff, 150));
            vetro.setColorAt(1, QColor(0xd8, 0xe6, 0xf0, 150));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(vetro);
        p.drawPath(l);
        // The reflection is an arc in the upper left of both lenses, not mirrored, as from a
        // single light. Qt counts angles in sixteenths of a degree, anticlockwise from three
        // o'clock: this one goes from 100 to 160 degrees.
        p.setPen(QPen(QColor(255, 255, 255, sole ? 90 : 200), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(b.adjusted(b.width() * 0.18, b.height() * 0.16, -b.width() * 0.45, -b.height() * 0.45),
                  100 * 16, 60 * 16);
    }

    // The front: both rims and the bridge, with a light edge.
    p.setBrush(Qt::NoBrush);
    const int spessore = forma == Forma::Pilota ? 6 : 13;
    p.setPen(QPen(tinta, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lenteSinistra);
    p.drawPath(lenteDestra);
    QPainterPath ponte;
    // The bridge joins the rims from x 218 to 262. A quadratic curve passes halfway to its control
    // point, so its top is at y 148, not 136.
    ponte.moveTo(sinistra.x() + 60, 160);
    ponte.quadTo(240, 136, destra.x() - 60, 160);
    p.drawPath(ponte);
    if (forma == Forma::Pilota) p.drawLine(QPointF(sinistra.x() + 40, 134), QPointF(destra.x() - 40, 134));
    p.setPen(QPen(tinta.lighter(160), 2));
    // The light edge is the same outline moved up by a third of the rim's thickness, 4.33 pixels
    // for 13 and 2 for 6, so it stays on the rim.
    p.drawPath(lenteSinistra.translated(0, -spessore / 3.0));
    p.drawPath(lenteDestra.translated(0, -spessore / 3.0));

    scritta(p, QRectF(20, 18, 440, 40), linea, 24, true, QColor(0x33, 0x33, 0x3a));
    scritta(p, QRectF(20, 292, 440, 48), modello + QStringLiteral(" · ") + colore, 20, false,
            QColor(0x44, 0x44, 0x4c));
    p.end();
    return immagine;
}
