// Which photos are decoded away from the screen's thread: those whose header tells more pixels than the
// limit, whatever their format, and those whose header tells no size at all (the cost of decoding them
// is not known until it is done); not small photos, nor bytes that are no picture, which are refused at
// once.
#include "LetturaFoto.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

constexpr qint64 Limite = 2'000'000; // pixels

QByteArray salvata(const QImage& foto, const char* formato) {
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    foto.save(&b, formato);
    return byte;
}

// A flat picture of `larghezza` x `altezza` in `formato`, small in bytes whatever its size.
QByteArray piatta(int larghezza, int altezza, const char* formato) {
    QImage foto(larghezza, altezza, QImage::Format_Indexed8);
    foto.setColorCount(1);
    foto.setColor(0, qRgb(200, 30, 30));
    foto.fill(0);
    return salvata(foto, formato);
}

// A GIF cut before its first image: its signature, its screen of 64 x 48 and its two colours. The file
// says it is a GIF, but the reader takes a GIF's size from its images, and there is none to read.
QByteArray gifSenzaMisura() {
    return QByteArray("GIF89a\x40\x00\x30\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
}

} // namespace

class TestLetturaFoto : public QObject {
    Q_OBJECT

private slots:
    void whichPhotosAreDecodedApart_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<bool>("aParte");
        QTest::newRow("a small PNG") << piatta(640, 480, "png") << false;
        QTest::newRow("a PNG of 2 megapixels exactly") << piatta(2000, 1000, "png") << false;
        QTest::newRow("a PNG of one row more") << piatta(2000, 1001, "png") << true;
        QTest::newRow("a large BMP") << piatta(3000, 3000, "bmp") << true;
        QTest::newRow("a large JPEG") << piatta(2400, 1800, "jpeg") << true;
        QTest::newRow("a GIF whose header tells no size") << gifSenzaMisura() << true;
        QTest::newRow("bytes that are no picture") << QByteArray("non è una foto, solo testo") << false;
        QTest::newRow("no bytes") << QByteArray() << false;
    }
    void whichPhotosAreDecodedApart() {
        QFETCH(QByteArray, dati);
        QFETCH(bool, aParte);
        QCOMPARE(FotoDaLeggereAParte(dati, Limite), aParte);
    }

    // The GIF of the case above is what it is meant to be: readable as a GIF, and of no known size.
    void theGifWithoutSizeIsAGifOfNoKnownSize() {
        QByteArray dati = gifSenzaMisura();
        QBuffer b(&dati);
        b.open(QIODevice::ReadOnly);
        QImageReader lettore(&b);
        QVERIFY(lettore.canRead());
        QCOMPARE(lettore.format(), QByteArray("gif"));
        QVERIFY(!lettore.size().isValid());
    }
};

QTEST_MAIN(TestLetturaFoto)
#include "tst_LetturaFoto.moc"
