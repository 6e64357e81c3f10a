// Draws the demo's article photos: praxilo_foto_demo FOLDER NAME.jpg... writes one JPEG per name, a
// product drawn on a soft background with the article's code beneath it. The kind of product follows the
// code: "LAC" contact lenses, "LIQ" a bottle of solution, anything else a frame.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The box takes the left half of the area and the lens sits in the right half, so both scale with
// the area. With the 460 by 300 area that disegna passes, the box spans x 90 to 320 and the lens,
// of radius 78 around x 448.8, ends near 527, inside the right edge at 550.
void lenti(QPainter& p, const QRectF& area) {
    // An open blister with a lens, beside its box.
    const QRectF scatola(area.left(), area.top() + area.height() * 0.15, area.width() * 0.5,
                         area.height() * 0.7);
    QLinearGradient g(scatola.topLeft(), scatola.bottomRight());
    g.setColorAt(0, QColor(0x2b, 0x8f, 0xc4));
    g.setColorAt(1, QColor(0x12, 0x4f, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(scatola, 10, 10);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRoundedRect(QRectF(scatola.left() + 16, scatola.top() + 20, scatola.width() - 32, 14), 6, 6);
    p.drawRoundedRect(QRectF(scatola.left() + 16, scatola.top() + 44, scatola.width() * 0.5, 10), 5, 5);
    const QPointF c(area.left() + area.width() * 0.78, area.center().y() + 10);
    const qreal r = area.height() * 0.26;
    // The gradient is centred a third of the radius up and left of the lens, which puts the
    // highlight off centre and makes the disc look curved.
    QRadialGradient lente(c - QPointF(r / 3, r / 3), r * 1.3);
    lente.setColorAt(0, QColor(255, 255, 255, 240));
    lente.setColorAt(1, QColor(0x9f, 0xd6, 0xf0, 200));
    p.setBrush(lente);
    p.setPen(QPen(QColor(0x4a, 0x9c, 0xc8), 3));
    p.drawEllipse(c, r, r * 0.92);
}

void flacone(QPainter& p, const QRectF& area) {
    const qreal w = area.width() * 0.34, h = area.height() * 0.82;
    // This rectangle starts at the top of the whole bottle, not of its body: the body is drawn
    // from it shifted down by 0.22 h, and 0.78 h + 0.22 h brings its bottom exactly to the area's
    // bottom. The label's offset is also measured from this unshifted top.
    const QRectF corpo(area.center().x() - w / 2, area.bottom() - h, w, h * 0.78);
    QLinearGradient g(corpo.topLeft(), corpo.topRight());
    g.setColorAt(0, QColor(0xe8, 0xf3, 0xf8));
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(0xc9, 0xdd, 0xe7));
    p.setPen(QPen(QColor(0x7e, 0x9c, 0xad), 2));
    p.setBrush(g);
    p.drawRoundedRect(corpo.translated(0, h * 0.22), 18, 18);
    p.setBrush(QColor(0x12, 0x60, 0x7a));
    // The cap is 0.24 h high while the body begins at 0.22 h, so it overlaps the body by 0.02 h,
    // about 5 pixels at h = 246, and no gap shows between them.
    p.drawRoundedRect(QRectF(corpo.center().x() - w * 0.22, area.bottom() - h, w * 0.44, h * 0.24), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x60, 0x7a, 200));
    p.drawRect(QRectF(corpo.left() + 2, corpo.top() + h * 0.42, w - 4, h * 0.2));
}

void montatura(QPainter& p, const QRectF& area) {
    const qreal r = area.height() * 0.27;
    // Centres 1.25 r either side of the middle leave half a radius between the two rims, which the
    // bridge spans.
    const QPointF sx(area.center().x() - r * 1.25, area.center().y()),
        dx(area.center().x() + r * 1.25, area.center().y());
    p.setBrush(QColor(0x30, 0x30, 0x30, 30));
    p.setPen(QPen(QColor(0x23, 0x23, 0x23), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(sx, r, r * 0.82);
    p.drawEllipse(dx, r, r * 0.82);
    QPainterPath ponte;
    ponte.moveTo(sx.x() + r * 0.95, sx.y() - r * 0.3);
    ponte.quadTo(area.center().x(), sx.y() - r * 0.75, dx.x() - r * 0.95, dx.y() - r * 0.3);
    // Without this the painter would fill the region between the curve and its chord with the lens
    // tint.
    p.setBrush(Qt::NoBrush);
    p.drawPath(ponte);
    p.drawLine(QPointF(sx.x() - r, sx.y() - r * 0.35), QPointF(sx.x() - r * 1.45, sx.y() - r * 0.5));
    p.drawLine(QPointF(dx.x() + r, dx.y() - r * 0.35), QPointF(dx.x() + r * 1.45, dx.y() - r * 0.5));
}

QImage disegna(const QString& codice) {
    // The pixels start uninitialised, so the background has to cover the full image before
    // anything else is drawn.
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, img.height());
    sfondo.setColorAt(0, QColor(0xf7, 0xfa, 0xfc));
    sfondo.setColorAt(1, QColor(0xd8, 0xe4, 0xec));
    p.fillRect(img.rect(), sfondo);
    const QRectF area(90, 50, 460, 300);
    // The prefix test is case sensitive: "lac1" is drawn as a frame.
    if (codice.startsWith("LAC"))
        lenti(p, area);
    else if (codice.startsWith("LIQ"))
        flacone(p, area);
    else
        montatura(p, area);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x0f, 0x2a, 0x47));
    p.drawText(QRectF(0, 380, img.width(), 44), Qt::AlignCenter, codice);
    f.setPixelSize(16);
    f.setBold(false);
    // The painter keeps its own copy of the font, so changes to f count only once it is set again.
    p.setFont(f);
    p.setPen(QColor(0x5a, 0x6a, 0x7a));
    p.drawText(QRectF(0, 424, img.width(), 28), Qt::AlignCenter, QStringLiteral("foto dimostrativa Praxilo"));
    return img;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 3) {
        std::fprintf(stderr, "uso: praxilo_foto_demo CARTELLA NOME.jpg...\n");
        return 2;
    }
    QDir cartella(argomenti[1]);
    // Creates missing parent folders too and succeeds when the folder already exists.
    if (!cartella.mkpath(".")) return 1;
    for (int i = 2; i < argomenti.size(); ++i) {
        const QString nome = argomenti[i];
        // Only the last suffix is dropped for the caption, so "LAC1.5.jpg" shows "LAC1.5". The
        // format is JPEG whatever suffix the name has. The first failed write ends the run,
        // leaving the earlier pictures in place.
        if (!disegna(QFileInfo(nome).completeBaseName()).save(cartella.filePath(nome), "JPG", 88)) {
            std::fprintf(stderr, "praxilo_foto_demo: %s non scritto\n", qPrintable(nome));
            return 1;
        }
    }
    return 0;
}
