// The worker of a photo box on the tests' server: a large photo comes back decoded at the size asked,
// whatever its format, so that the screen's thread only shows it.
#include "AmbienteProva.h"
#include "FotoArticolo.h"
#include "ScaricamentoFoto.h"
#include "ServerProva.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// A picture of `misura` in `formato`, its pixels red with a grain of noise, so that it stays large
// in bytes: more than a photo fetched at once.
QByteArray FotoRossaDiRumore(QSize misura, const char* formato) {
    QImage immagine(misura, QImage::Format_RGB32);
    QRandomGenerator caso(11);
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            riga[x] = qRgb(215 + int(caso.bounded(40)), int(caso.bounded(40)), int(caso.bounded(40)));
    }
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, formato, 95);
    return byte;
}

} // namespace

class TestScaricamentoFoto : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

    // The answer of `arrivo` to `richiesta`; a default one (numero 0) when none came within a minute.
    static ScaricamentoFoto::Risposta risposta(ScaricamentoFoto& arrivo,
                                               ScaricamentoFoto::Richiesta richiesta) {
        std::optional<ScaricamentoFoto::Risposta> arrivata;
        QObject::connect(&arrivo, &ScaricamentoFoto::arrivata,
                         [&](const ScaricamentoFoto::Risposta& r) { arrivata = r; });
        arrivo.chiedi(std::move(richiesta));
        if (!QTest::qWaitFor([&] { return arrivata.has_value(); }, 60000)) return {};
        return *arrivata;
    }

    // The request of the photo `foto.img` of the article FOTO, kept at 400 × 300 at the most.
    ScaricamentoFoto::Richiesta richiesta() const {
        ScaricamentoFoto::Richiesta r;
        r.numero = 7;
        r.libero5 = "foto.img";
        r.codice = "FOTO";
        r.file = ambiente->percorso("temp_foto.jpg");
        r.misura = QSize(400, 300);
        r.stringaConnessione = ServerProva::stringaConnessione();
        r.timeOut = {60, 60};
        return r;
    }

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(), QString()); }
    void init() { ambiente = std::make_unique<AmbienteProva>(); }
    void cleanup() {
        ServerProva::connessione()->esegui("DELETE FROM lc_articoli_foto");
        ambiente.reset();
    }

    void aLargePhotoComesDecodedWhateverItsFormat_data() {
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<QSize>("misura");
        QTest::newRow("JPEG") << QByteArray("JPG") << QSize(3200, 2400);
        QTest::newRow("PNG") << QByteArray("PNG") << QSize(1600, 1200);
        QTest::newRow("BMP") << QByteArray("BMP") << QSize(1600, 1200);
    }
    void aLargePhotoComesDecodedWhateverItsFormat() {
        QFETCH(QByteArray, formato);
        QFETCH(QSize, misura);
        const QByteArray byte = FotoRossaDiRumore(misura, formato.constData());
        QVERIFY2(byte.size() > FotoArticolo::LimiteFotoImmediata, qPrintable(QString::number(byte.size())));
        ServerProva::connessione()->esegui(
            "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)", {byte});
        ScaricamentoFoto arrivo;
        const ScaricamentoFoto::Risposta r = risposta(arrivo, richiesta());
        QCOMPARE(r.numero, quint64(7));
        QVERIFY(!r.errore);
        QVERIFY(r.trovata);
        QCOMPARE(r.foto.size(), misura.scaled(400, 300, Qt::KeepAspectRatio));
        QVERIFY(r.foto.pixelColor(200, 150).red() > 200);
        QFile scritto(ambiente->percorso("temp_foto.jpg"));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), byte);
    }
};

QTEST_MAIN(TestScaricamentoFoto)
#include "tst_ScaricamentoFoto.moc"
