// Draws the demo's product photos: for every row of lc_articoli_foto whose picture is missing it paints a
// picture of the article (a box of lenses, a bottle of solution, a lens, a designer frame: DisegnoMontatura,
// and for the showroom a frame, an accessory or an instrument: FotoVetrina) with its model name and writes
// it as a JPEG into the row. The pictures are our own drawings. The photo of LC-AQ90 is of a camera's
// size (7360 × 4912, 145 MB once decoded) and, with a sensor's grain, of a camera's file size (tens of
// MB), as a shop's own photo may be. Run by tools/demo.sh after the demo rows are loaded.
//   foto_demo HOST PASSWORD
#include "BinariDemo.h"
#include "DisegnoMontatura.h"
#include "FotoVetrina.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>

namespace {

// The brand's hash gives both hue and saturation, so a brand has the same colour on its boxes and
// bottles. A hash of 1000 gives hue 280 and saturation 152, as 1000 / 360 is 2; saturation stays
// between 150 and 209. Two brands may still share a colour.
QColor coloreMarca(const QString& marca) {
    const uint h = qHash(marca);
    return QColor::fromHsv(int(h % 360), 150 + int(h / 360 % 60), 170);
}

// Uses only the size of r for the gradient and the shadow, so r has to start at 0, 0.
void sfondo(QPainter& p, const QRect& r) {
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    g.setColorAt(1, QColor(0xe3, 0xe8, 0xef));
    p.fillRect(r, g);
    // The shadow is a circular gradient seen through a flat ellipse. On 480 by 360 it is centred
    // at 240, 309.6 with radii 163.2 and 21.6, so it fades out completely only towards its left
    // and right ends.
    QRadialGradient ombra(QPointF(r.width() / 2.0, r.height() * 0.86), r.width() * 0.34);
    ombra.setColorAt(0, QColor(0, 0, 0, 60));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ombra);
    p.drawEllipse(QPointF(r.width() / 2.0, r.height() * 0.86), r.width() * 0.34, r.height() * 0.06);
}

// `punti` is a size in pixels, not in points. The pen and font stay set afterwards, so a caller
// that draws a shape next has to mind its outline.
void testoCentrato(QPainter& p, const QRectF& r, const QString& testo, int punti, bool grassetto,
                   const QColor& colore) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(punti);
    f.setBold(grassetto);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, testo);
}

void lente(QPainter& p, const QPointF& centro, double raggio, const QColor& tinta) {
    // The bright spot lies a third of the radius up and left of the centre, on the same side as
    // the arc drawn below.
    QRadialGradient g(centro - QPointF(raggio / 3, raggio / 3), raggio * 1.3);
    g.setColorAt(0, QColor(255, 255, 255, 235));
    g.setColorAt(1, tinta.lighter(150));
    p.setPen(QPen(tinta.darker(130), 2));
    p.setBrush(g);
    p.drawEllipse(centro, raggio, raggio * 0.92);
    p.setPen(QPen(QColor(255, 255, 255, 230), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts in sixteenths of a degree, so the reflection runs from 100 to 155 degrees, the
    // upper left.
    p.drawArc(QRectF(centro.x() - raggio * 0.7, centro.y() - raggio * 0.7, raggio * 1.4, raggio * 1.3),
              100 * 16, 55 * 16);
}

void scatola(QPainter& p, const QString& marca, const QString& modello, const QString& tipo) {
    const QColor c = coloreMarca(marca);
    // The other parts are placed from this rectangle. The depth is a shift of 30 right and 26 up,
    // so the box as a whole reaches x 400 and y 44.
    const QRectF fronte(110, 70, 260, 200);
    // The box's top and side, then its front.
    QPainterPath sopra;
    sopra.moveTo(fronte.topLeft());
    sopra.lineTo(fronte.left() + 30, fronte.top() - 26);
    sopra.lineTo(fronte.right() + 30, fronte.top() - 26);
    sopra.lineTo(fronte.topRight());
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c.lighter(135));
    p.drawPath(sopra);
    QPainterPath lato;
    // The path is left open on the edge it shares with the front: filling closes it anyway, and
    // the front, drawn later, strokes that edge.
    lato.moveTo(fronte.topRight());
    lato.lineTo(fronte.right() + 30, fronte.top() - 26);
    lato.lineTo(fronte.right() + 30, fronte.bottom() - 26);
    lato.lineTo(fronte.bottomRight());
    p.setBrush(c.darker(125));
    p.drawPath(lato);
    QLinearGradient g(fronte.topLeft(), fronte.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xf0, 0xf3, 0xf7));
    p.setBrush(g);
    p.drawRect(fronte);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(fronte.left(), fronte.top(), fronte.width(), 46));
    testoCentrato(p, QRectF(fronte.left(), fronte.top(), fronte.width(), 46), marca, 22, true, Qt::white);
    // The lens spans x 134 to 210, and the model's text starts at 222, so a larger radius would
    // run into it.
    lente(p, QPointF(fronte.left() + 62, fronte.top() + 108), 38, c);
    testoCentrato(p, QRectF(fronte.left() + 112, fronte.top() + 56, 140, 104), modello, 15, true,
                  QColor(0x26, 0x32, 0x40));
    // The strip's outline takes the colour of the model's text, the pen that testoCentrato left
    // set.
    p.setBrush(c.lighter(160));
    p.drawRoundedRect(QRectF(fronte.left() + 12, fronte.bottom() - 36, fronte.width() - 24, 26), 6, 6);
    testoCentrato(p, QRectF(fronte.left() + 12, fronte.bottom() - 36, fronte.width() - 24, 26), tipo, 13,
                  true, c.darker(170));
}

void flacone(QPainter& p, const QString& marca, const QString& modello) {
    const QColor c = coloreMarca(marca);
    p.setPen(QPen(c.darker(160), 2));
    p.setBrush(c.darker(110));
    p.drawRoundedRect(QRectF(212, 30, 56, 36), 6, 6);
    QPainterPath corpo;
    // The body starts at y 66, where the cap ends, and is symmetrical about x 240. Its two sides
    // are written out separately, so a change to one needs the same change to the other.
    corpo.moveTo(214, 66);
    corpo.lineTo(266, 66);
    corpo.cubicTo(266, 84, 318, 84, 318, 116);
    corpo.lineTo(318, 292);
    corpo.quadTo(318, 306, 304, 306);
    corpo.lineTo(176, 306);
    corpo.quadTo(162, 306, 162, 292);
    corpo.lineTo(162, 116);
    corpo.cubicTo(162, 84, 214, 84, 214, 66);
    QLinearGradient g(162, 0, 318, 0);
    g.setColorAt(0, QColor(0xe4, 0xee, 0xf8));
    g.setColorAt(0.45, Qt::white);
    g.setColorAt(1, QColor(0xc6, 0xd6, 0xe8));
    p.setPen(QPen(QColor(0x90, 0xa4, 0xb8), 2));
    p.setBrush(g);
    p.drawPath(corpo);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The label stays 1 pixel inside the body on each side and is drawn without a pen, so the
    // bottle's outline remains visible.
    p.drawRect(QRectF(163, 150, 154, 110));
    testoCentrato(p, QRectF(163, 152, 154, 34), marca, 17, true, Qt::white);
    testoCentrato(p, QRectF(168, 186, 144, 70), modello, 12, true, QColor(255, 255, 255, 235));
}

// The drawing for genres that no other branch of foto handles.
void lenteOftalmica(QPainter& p, const QString& modello) {
    const QColor c(0x6f, 0xa8, 0xe8);
    lente(p, QPointF(240, 150), 100, c);
    testoCentrato(p, QRectF(40, 268, 400, 50), modello, 18, true, QColor(0x26, 0x32, 0x40));
}

QByteArray jpeg(const QImage& immagine) {
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to tell the format from, so it is given here; 88 is the JPEG
    // quality on a scale of 0 to 100.
    immagine.save(&buffer, "JPG", 88);
    return byte;
}

// The faint noise of a camera's sensor over `immagine`, which makes its JPEG as large as a camera's
// (tens of MB), not a drawing's.
void granaDelSensore(QImage& immagine) {
    // The fixed seed gives the same grain at each run.
    QRandomGenerator caso(90);
    for (int y = 0; y < immagine.height(); ++y) {
        // Reading a row as QRgb needs a format of 32 bits per pixel, such as the RGB32 of the
        // image passed in.
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            // One random number serves the whole pixel: the channels take separate groups of four
            // bits, at 0, 8 and 16, so their noise differs.
            const quint32 r = caso.generate();
            const auto canale = [&](int v, int spostamento) {
                // Four bits less 8 give a shift from -8 to 7, and the clamp keeps the channel
                // valid: 250 + 7 becomes 255 and 3 - 8 becomes 0. Without it the value would spill
                // into the neighbouring channel.
                return std::clamp(v + int((r >> spostamento) & 15) - 8, 0, 255);
            };
            riga[x] = qRgb(canale(qRed(riga[x]), 0), canale(qGreen(riga[x]), 8), canale(qBlue(riga[x]), 16));
        }
    }
}

// Makes the JPEG of one row of the query in main. Designer and collection frames return early, as
// FotoMontatura makes its own image with background and texts; the others are drawn on one image
// prepared here.
QByteArray foto(const Recordset& articolo) {
    const QString genere = articolo.textOrEmpty("GENERE");
    // The designer stock and the collection frames (TIPOLENTE tells a sunglass frame).
    if (genere == QLatin1String("STOCK_FIRMATO") || genere == QLatin1String("COLLEZIONE"))
        return jpeg(FotoMontatura(articolo.textOrEmpty("LINEA"), articolo.textOrEmpty("MODELLO"),
                                  articolo.textOrEmpty("COLORE"),
                                  articolo.textOrEmpty("TIPOLENTE") == QLatin1String("SOLE")));
    const QString marca = articolo.textOrEmpty("FORNITORE");
    const QString modello = articolo.textOrEmpty("MODELLO");
    const QString tipoLac = articolo.textOrEmpty("tipo_lac");
    QImage immagine(480, 360, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Has to come first: the new image's pixels are undefined, and DisegnaFotoVetrina expects the
    // background to be there.
    sfondo(p, immagine.rect());
    // The call is both test and drawing: true means the article is already painted, false means
    // the painter's picture still has only its background.
    if (DisegnaFotoVetrina(p, genere, modello, articolo.textOrEmpty("COLORE"),
                           articolo.textOrEmpty("TIPOLENTE"))) {
        // a showroom article
    } else if (genere == QLatin1String("LIQUIDI_FIRMATO")) {
        flacone(p, marca, modello);
    } else if (genere == QLatin1String("LAC_FIRMATO")) {
        // Any value other than T or M, an empty one included, is labelled SFERICA.
        const QString tipo = tipoLac == QLatin1String("T")   ? QStringLiteral("TORICA")
                             : tipoLac == QLatin1String("M") ? QStringLiteral("MULTIFOCALE")
                                                             : QStringLiteral("SFERICA");
        scatola(p, marca, modello, tipo);
    } else {
        lenteOftalmica(p, modello);
    }
    // The painter must be finished before the image is read, scaled or encoded below.
    p.end();
    if (articolo.textOrEmpty("codice") == QLatin1String("LC-AQ90")) {
        QImage fotocamera(7360, 4912, QImage::Format_RGB32);
        // The bottom left pixel has the background's lowest colour. It fills the side bands that
        // remain because the enlarged picture is narrower: about 6549 of 7360 pixels, so some 405
        // on each side.
        fotocamera.fill(immagine.pixel(0, immagine.height() - 1));
        QPainter grande(&fotocamera);
        const QImage ingrandita = immagine.scaledToHeight(fotocamera.height(), Qt::SmoothTransformation);
        grande.drawImage((fotocamera.width() - ingrandita.width()) / 2, 0, ingrandita);
        grande.end();
        // The grain goes on after the enlargement, so that it varies from pixel to pixel; smooth
        // scaling would blur it into patches that compress well.
        granaDelSensore(fotocamera);
        return jpeg(fotocamera);
    }
    return jpeg(immagine);
}

} // namespace

// A UNION takes its column names from the first select, so the second must keep the same order:
// its constant 'COLLEZIONE' is read as GENERE and `Genere Magazzino` as TIPOLENTE. In each half
// the grouping leaves one row per photo even when the join finds several articles. Only photos
// with null bytes are selected, so a later run fills just what is still missing.
int main(int argc, char** argv) {
    return RiempiBinariDemo(
        argc, argv,
        {"foto_demo", "photos",
         "Select f.id, a.GENERE, a.FORNITORE, a.MODELLO, a.tipo_lac, a.LINEA, a.COLORE, a.TIPOLENTE, "
         "f.codice "
         "from lc_articoli_foto f "
         "join lc_articoli a on a.CODICE = f.codice and a.libero5 = f.libero5 "
         "where f.binario is null group by f.id "
         "UNION ALL "
         "Select f.id, 'COLLEZIONE', t.Fornitore, t.Modello, NULL, t.Linea, t.colore, t.`Genere Magazzino`, "
         "f.codice "
         "from lc_articoli_foto f join T_Magazzini t on t.`Codice a Barre` = f.codice "
         "where f.binario is null group by f.id",
         "UPDATE lc_articoli_foto SET binario = ? WHERE id = ?",
         [](const Recordset& rs) { return foto(rs); }});
}
