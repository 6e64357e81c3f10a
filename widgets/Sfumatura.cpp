/*
 * Draws a two-colour blend line by line, computing every line from the start colour so that
 * rounding errors do not add up along the way. The image and pixmap overloads open a painter and
 * hand their size to `DisegnaSfumatura`; the widget overload paints a pixmap and installs it as
 * the palette's window brush. An extent of 0 or less returns before a painter is opened or the
 * palette touched.
 */
#include "Sfumatura.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

struct Canali {
    int rosso, verde, blu;
};

// Red is the low byte: 0x00FF8040 gives red 64, green 128, blue 255. The top byte is ignored.
Canali canali(uint32_t colore) {
    return {int(colore % 256), int((colore / 256) & 255), int((colore / 65536) & 255)};
}

// Signed change per line: 200 to 100 over 50 lines gives -2. The caller must have ruled out an
// extent of 0.
float passo(int inizio, int fine, int estensione) {
    const float p = float(std::abs(inizio - fine)) / float(estensione);
    return fine < inizio ? -p : p;
}

int valoreCanale(int inizio, float passo, int i) {
    // Rounds to the nearest whole value, halves to even (the default rounding mode of nearbyint).
    return std::clamp(int(std::nearbyint(double(inizio) + double(i) * double(passo))), 0, 255);
}

int estensione(int larghezza, int altezza, int32_t verso) {
    return verso == 1 ? altezza : larghezza;
}

} // namespace

void DisegnaSfumatura(QPainter& pittore, int larghezza, int altezza, uint32_t coloreIniziale,
                      uint32_t coloreFinale, int32_t verso) {
    const int e = estensione(larghezza, altezza, verso);
    if (e <= 0) return;
    const Canali a = canali(coloreIniziale), b = canali(coloreFinale);
    const float pr = passo(a.rosso, b.rosso, e), pv = passo(a.verde, b.verde, e), pb = passo(a.blu, b.blu, e);
    for (int i = 0; i <= e; ++i) {
        const QColor colore(valoreCanale(a.rosso, pr, i), valoreCanale(a.verde, pv, i),
                            valoreCanale(a.blu, pb, i));
        if (verso == 1)
            pittore.fillRect(QRect(0, i, larghezza + 1, 1), colore);
        else
            pittore.fillRect(QRect(i, 0, 1, altezza + 1), colore);
    }
}

void Sfumatura(QImage& immagine, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso) {
    if (estensione(immagine.width(), immagine.height(), verso) <= 0) return;
    QPainter p(&immagine);
    DisegnaSfumatura(p, immagine.width(), immagine.height(), coloreIniziale, coloreFinale, verso);
}

void Sfumatura(QPixmap& immagine, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso) {
    // A painter on a pixmap works in logical units: 300 × 150 pixels at ratio 1.5 are painted as
    // 200 × 100.
    const QSize dimensione = immagine.deviceIndependentSize().toSize();
    if (estensione(dimensione.width(), dimensione.height(), verso) <= 0) return;
    QPainter p(&immagine);
    DisegnaSfumatura(p, dimensione.width(), dimensione.height(), coloreIniziale, coloreFinale, verso);
}

void Sfumatura(QWidget* oggetto, uint32_t coloreIniziale, uint32_t coloreFinale, int32_t verso) {
    if (!oggetto || estensione(oggetto->width(), oggetto->height(), verso) <= 0) return;
    const qreal rapporto = oggetto->devicePixelRatioF();
    QPixmap sfondo(oggetto->size() * rapporto);
    // Set before painting, since the pixmap overload derives the logical size from this ratio.
    sfondo.setDevicePixelRatio(rapporto);
    Sfumatura(sfondo, coloreIniziale, coloreFinale, verso);
    QPalette p = oggetto->palette();
    p.setBrush(QPalette::Window, QBrush(sfondo));
    oggetto->setPalette(p);
    // A child widget does not paint its Window brush by itself without this.
    oggetto->setAutoFillBackground(true);
    oggetto->update();
}
