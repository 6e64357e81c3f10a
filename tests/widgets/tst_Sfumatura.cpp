// The two-colour gradient: the colour of every line, both directions, and an extent of zero.
#include "Sfumatura.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

namespace {

// White to begin with, so a line that Sfumatura leaves undrawn fails the colour comparisons.
QImage immagine(int larghezza, int altezza) {
    QImage i(larghezza, altezza, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// 0x00BBGGRR of a pixel.
uint32_t colore(const QImage& i, int x, int y) {
    const QColor c = i.pixelColor(x, y);
    // Red goes in the low byte, so the result compares directly with the colours passed to
    // Sfumatura, where 0x0000FF is pure red.
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

} // namespace

class TestSfumatura : public QObject {
    Q_OBJECT

private slots:
    void dallAltoInBassoLaRigaIHaRossoI() {
        // 255 lines for a difference of 255 give a step of exactly 1, so line y has red y. The end
        // colour itself is not reached: the last line, 254, holds 254.
        QImage i = immagine(50, 255);
        Sfumatura(i, 0x000000, 0x0000FF, 1);
        for (int y = 0; y < 255; ++y) {
            QCOMPARE(colore(i, 0, y), uint32_t(y));
            QCOMPARE(colore(i, 49, y), uint32_t(y));
        }
    }

    void coloriUgualiOvunque_data() {
        QTest::addColumn<int>("verso");
        QTest::newRow("top to bottom") << 1;
        QTest::newRow("left to right") << 2;
        QTest::newRow("any other value") << -1;
    }
    void coloriUgualiOvunque() {
        QFETCH(int, verso);
        QImage i = immagine(37, 23);
        // Equal end colours make the step 0. Every pixel is checked, so an undrawn strip at an
        // edge would show up as white.
        Sfumatura(i, 0x808080, 0x808080, verso);
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                QCOMPARE(colore(i, x, y), uint32_t(0x808080));
    }

    void altriVersiDaSinistraADestra_data() {
        QTest::addColumn<int>("verso");
        QTest::newRow("2") << 2;
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
    }
    void altriVersiDaSinistraADestra() {
        QFETCH(int, verso);
        QImage i = immagine(255, 30);
        Sfumatura(i, 0xFF0000, 0x00FF00, verso); // blue to green
        for (int x = 0; x < 255; ++x) {
            // Green rises by 1 per column while blue falls by 1: column 0 is pure blue, column 254
            // has green 254 and blue 1.
            const uint32_t atteso = uint32_t(x) << 8 | uint32_t(255 - x) << 16;
            QCOMPARE(colore(i, x, 0), atteso);
            QCOMPARE(colore(i, x, 29), atteso);
        }
    }

    void metaArrotondataAlPari() {
        QImage i = immagine(3, 4);
        Sfumatura(i, 0x000000, 0x000002, 1); // step 0,5: 0, 0,5, 1, 1,5
        QCOMPARE(colore(i, 1, 0), 0u);
        // Halves go to the even neighbour: 0.5 becomes 0 here, while 1.5 in the last row becomes
        // 2. Rounding half up would give 1 here.
        QCOMPARE(colore(i, 1, 1), 0u);
        QCOMPARE(colore(i, 1, 2), 1u);
        QCOMPARE(colore(i, 1, 3), 2u);
    }

    void coloriDeiPannelli() {
        QImage i = immagine(10, 100);
        Sfumatura(i, 0x808080, 0xE0E0E0, 1);
        QCOMPARE(colore(i, 0, 0), uint32_t(0x808080));
        QCOMPARE(colore(i, 0, 50), uint32_t(0xB0B0B0)); // 128 + 50 × 0,96
        QCOMPARE(colore(i, 0, 99), uint32_t(0xDFDFDF)); // 128 + 99 × 0,96 = 223,04
        QImage j = immagine(100, 10);
        Sfumatura(j, 0xE0E0E0, 0x808080, 2);
        QCOMPARE(colore(j, 0, 5), uint32_t(0xE0E0E0));
        QCOMPARE(colore(j, 50, 5), uint32_t(0xB0B0B0));
    }

    void pannelloDipinto() {
        QWidget w;
        w.resize(40, 255);
        Sfumatura(&w, 0x000000, 0x0000FF, 1);
        // On a widget the gradient is kept as the texture of the palette's Window brush, and this
        // flag makes the widget fill itself with that brush.
        QVERIFY(w.autoFillBackground());
        const QImage i = w.grab().toImage();
        for (int y = 0; y < 255; y += 17)
            QCOMPARE(colore(i, 20, y), uint32_t(y));
    }

    void estensioneZeroNonDisegna() {
        QWidget w;
        w.resize(60, 30);
        Sfumatura(&w, 0x000000, 0x0000FF, 1);
        // The cache key identifies the pixmap's content, so an equal key after the later calls
        // shows that the white gradients did not replace the texture.
        const qint64 prima = w.palette().brush(QPalette::Window).texture().cacheKey();
        w.resize(60, 0);
        Sfumatura(&w, 0xFFFFFF, 0xFFFFFF, 1);
        QCOMPARE(w.palette().brush(QPalette::Window).texture().cacheKey(), prima);
        w.resize(0, 30);
        Sfumatura(&w, 0xFFFFFF, 0xFFFFFF, 2);
        QCOMPARE(w.palette().brush(QPalette::Window).texture().cacheKey(), prima);

        // A fresh widget, since the first gradient has already switched autoFillBackground on for
        // w; here the flag must stay off.
        QWidget vuoto;
        vuoto.resize(0, 0);
        Sfumatura(&vuoto, 0x000000, 0x0000FF, 1);
        QVERIFY(!vuoto.autoFillBackground());
        Sfumatura(nullptr, 0x000000, 0x0000FF, 1);
    }
};

QTEST_MAIN(TestSfumatura)
#include "tst_Sfumatura.moc"
