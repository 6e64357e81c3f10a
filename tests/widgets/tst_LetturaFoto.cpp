// A photo as the photo box keeps it: no larger than the box, its proportions kept, in every format the
// catalogues hold, small pictures at their own size; bytes that are no picture, and a picture whose
// header tells no size because it holds no image, give no photo.
#include "LetturaFoto.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

const QSize Riquadro(320, 240);

QByteArray salvata(const QImage& foto, const char* formato) {
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    foto.save(&b, formato);
    return byte;
}

// A flat picture of `larghezza` x `altezza` in `formato`.
QByteArray piatta(int larghezza, int altezza, const char* formato) {
    QImage foto(larghezza, altezza, QImage::Format_RGB32);
    foto.fill(qRgb(200, 30, 30));
    return salvata(foto, formato);
}

// A GIF of 300 x 200, flat red (Qt writes no GIF).
QByteArray gif() {
    return QByteArray::fromHex(
        "4749463839612c01c800f00000ff000000000021f90400000000002c000000002c01c8000002fe848fa9cbed0fa39cb4da8b"
        "b3debcfb0f86e24896e689a6eacab6ee0bc7f24cd7f68de7facef7fe0f0c0a87c4a2f1884c2a97cca6f3098d4aa7d4aaf58a"
        "cd6ab7dcaef70b0e8bc7e4b2f98c4eabd7ecb6fb0d8fcbe7f4bafd8ecfebf7fcbeff0f182838485868788898a8b8c8d8e8f8"
        "08192939495969798999a9b9c9d9e9f9091a2a3a4a5a6a7a8a9aaabacadaeafa0a1b2b3b4b5b6b7b8b9babbbcbdbebfb0b1c"
        "2c3c4c5c6c7c8c9cacbcccdcecfc0c1d2d3d4d5d6d7d8d9dadbdcdddedfd0d1e2e3e4e5e6e7e8e9eaebecedeeefe0e1f2f3f"
        "4f5f6f7f8f9fafbfcfdfefff0f30a0c081040b1a3c8830a1c2850c1b3a7c0831a2c489142b5abc8831a3c64e8d1c3b7afc08"
        "32a4c891244b9a3c8932a5ca952c5bba7c0933a6cc99346bdabc8933a7ce9d3c7bfafc0934a8d0a1448b1a3d8a34a9d2a54c"
        "9b3a7d0a35aad4a954ab5abd8a35abd6ad5cbbfe2c00003b");
}

// A GIF cut before its first image: its signature, its screen of 64 x 48 and its two colours. The file
// says it is a GIF, but the reader takes a GIF's size from its images, and there is none.
QByteArray gifSenzaImmagine() {
    return QByteArray("GIF89a\x40\x00\x30\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
}

} // namespace

class TestLetturaFoto : public QObject {
    Q_OBJECT

private slots:
    void aPhotoFitsItsBox_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QSize>("attesa"); // empty: no photo
        QTest::newRow("a large JPEG, decoded at the box's size")
            << piatta(2400, 1800, "jpeg") << QSize(320, 240);
        QTest::newRow("a tall PNG") << piatta(1000, 2000, "png") << QSize(120, 240);
        QTest::newRow("a wide BMP") << piatta(3200, 800, "bmp") << QSize(320, 80);
        QTest::newRow("a GIF within the box, at its own size") << gif() << QSize(300, 200);
        QTest::newRow("a small PNG at its own size") << piatta(100, 60, "png") << QSize(100, 60);
        QTest::newRow("a GIF whose header tells no size") << gifSenzaImmagine() << QSize();
        QTest::newRow("bytes that are no picture") << QByteArray("non è una foto, solo testo") << QSize();
        QTest::newRow("no bytes") << QByteArray() << QSize();
    }
    void aPhotoFitsItsBox() {
        QFETCH(QByteArray, dati);
        QFETCH(QSize, attesa);
        const QImage foto = LeggiFoto(dati, Riquadro);
        if (!attesa.isValid()) {
            QVERIFY(foto.isNull());
            return;
        }
        QVERIFY(!foto.isNull());
        QVERIFY2(qAbs(foto.width() - attesa.width()) <= 1 && qAbs(foto.height() - attesa.height()) <= 1,
                 qPrintable(QString("%1 x %2").arg(foto.width()).arg(foto.height())));
        QCOMPARE(QColor(foto.pixel(foto.width() / 2, foto.height() / 2)).red() > 150, true);
    }

    // The GIF of the case above is what it is meant to be: readable as a GIF, and of no known size.
    void theGifWithoutAnImageIsAGifOfNoKnownSize() {
        QByteArray dati = gifSenzaImmagine();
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
