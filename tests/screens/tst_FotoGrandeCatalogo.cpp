// The catalogues over a photo too large to fetch at once (a camera's JPEG of several MB): the row change
// returns with the photo box empty, the window answers while the photo is on its way (the tests' relay
// holds its transfer), and the photo shows when it arrives, decoded at the size shown and written to
// temp_foto.jpg; after quick row changes only the photo of the article reached is shown, and a photo that
// arrives once a panel has hidden the box stays away; a transfer that fails is reported. A photo of few
// bytes but many pixels in another format (a flat PNG) is fetched at once and decoded apart in the same
// way; a symbolic link at temp_foto.jpg is replaced by the photo that arrives, not followed.
#include "Avvio.h"
#include "CollegamentoProva.h"
#include "EtichettaAttiva.h"
#include "FotoArticolo.h"
#include "MontatureProva.h"
#include "ProxyProva.h"
#include "ServerProva.h"
#include "frames/MontatureFirmateProva.h"
#include "lenses/ContattologiaProva.h"
#include "showroom/ShowroomProva.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QSize MisuraGrande(3200, 2400);

// A 3200 × 2400 JPEG of noise around `colore`'s main channel: more bytes than a photo fetched at once.
// Made once for each colour.
QByteArray JpegGrandeDiRumore(QColor colore) {
    static QMap<QRgb, QByteArray> fatti;
    QByteArray& byte = fatti[colore.rgb()];
    if (!byte.isEmpty()) return byte;
    QImage immagine(MisuraGrande, QImage::Format_RGB32);
    QRandomGenerator caso(7);
    const auto canale = [&](int c) { return c > 128 ? 215 + int(caso.bounded(40)) : int(caso.bounded(40)); };
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            riga[x] = qRgb(canale(colore.red()), canale(colore.green()), canale(colore.blue()));
    }
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "JPG", 95);
    return byte;
}

// A flat red PNG of `misura` with `bit` bits a channel (8 or 16): a few hundred KB, fetched at once, but
// hundreds of MB once decoded whole (a camera's 36 megapixels at 16 bits need 290 MB, above Qt's
// default allocation limit). Made once for each size and depth.
QByteArray PngGrandeInTinta(QSize misura, int bit) {
    static QMap<QPair<int, QPair<int, int>>, QByteArray> fatti;
    QByteArray& byte = fatti[{bit, {misura.width(), misura.height()}}];
    if (byte.isEmpty()) {
        QImage immagine(misura, bit == 16 ? QImage::Format_RGBX64 : QImage::Format_RGB32);
        immagine.fill(Qt::red);
        QBuffer b(&byte);
        b.open(QIODevice::WriteOnly);
        immagine.save(&b, "PNG");
    }
    return byte;
}

// The photo box `imgFoto` of the screen.
FotoArticolo* riquadro(QWidget* schermo) {
    for (FotoArticolo* f : schermo->findChildren<FotoArticolo*>())
        if (f->immagine()->objectName() == QLatin1String("imgFoto")) return f;
    return nullptr;
}

// The session's connection Cn reaches the server through `proxy`, with generous time-outs.
void attraverso() {
    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta", "dblucenta",
                                            ServerProva::passwordServer()),
               {60, 60});
}

QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The designer-frames catalogue on its stock tab, as the tests below see the other catalogues.
struct StockMontature : MontatureFirmateProva {
    void apri(int) { MontatureFirmateProva::apri(1); }
    GrigliaDati& griglia() const { return stock(); }
    QStringList codici() const { return codiciStock(); }
};

// The catalogues a test runs in: the name of the row of a data table, and the catalogue's.
const QList<QPair<const char*, QString>> Cataloghi{
    {"lenses", "lenses"}, {"showroom", "showroom"}, {"designer stock", "frames"}};

// `prova` (the test world, the article with a photo, its photo name) in the test world of `catalogo`.
QString NelCatalogo(const QString& catalogo, auto&& prova) {
    if (catalogo == "lenses") {
        ContattologiaProva p;
        return prova(p, QStringLiteral("L01"), QStringLiteral("l01.jpg"));
    }
    if (catalogo == "showroom") {
        ShowroomProva p;
        return prova(p, QStringLiteral("F01"), QStringLiteral("f01.jpg"));
    }
    StockMontature p;
    return prova(p, QStringLiteral("SF1"), QStringLiteral("sf1.jpg"));
}

} // namespace

class TestFotoGrandeCatalogo : public QObject {
    Q_OBJECT
    std::unique_ptr<ProxyProva> proxy;

    // The catalogue of `p` opened on its first family through the relay, `jpeg` stored as the photo of
    // `codice`, and that article made current with the arrow keys while the relay holds every new
    // connection: its photo is on its way. `risposte` records the answers of the photo box.
    template <class Prova>
    FotoArticolo* inArrivo(Prova& p, const QString& codice, const QString& libero5, const QByteArray& jpeg,
                           std::unique_ptr<QSignalSpy>& risposte) {
        attraverso();
        MemorizzaFoto(codice, libero5, jpeg);
        p.apri(0);
        FotoArticolo* foto = riquadro(p.schermo.get());
        risposte = std::make_unique<QSignalSpy>(foto, &FotoArticolo::rispostaArrivata);
        proxy->imposta(ProxyProva::Modo::TrattieniNuove);
        RecordConIlTasto(p.griglia(), int(p.codici().indexOf(codice)));
        return foto;
    }

    // How a photo comes apart: fetched on a connection of its own (more bytes than a photo fetched at
    // once), or fetched at once and only decoded apart (more pixels than a photo decoded at once).
    enum class Via { Trasferita, Decodificata };

    // inArrivo with the red `foto` of `misura`, which comes apart by `via`: what is wrong while it is on
    // its way and once it has arrived (empty when it shows as it should). A photo only decoded apart
    // needs no connection: the relay holds every new one meanwhile.
    template <class Prova>
    QString fotoInArrivo(Prova& p, const QString& codice, const QString& libero5, const QByteArray& byte,
                         QSize misura, Via via) {
        if ((byte.size() > FotoArticolo::LimiteFotoImmediata) != (via == Via::Trasferita))
            return QString("the photo's %1 bytes do not make it come that way").arg(byte.size());
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, codice, libero5, byte, spia);
        QSignalSpy& risposte = *spia;
        // The row change has returned: the box is empty, without the notice, and the window answers.
        if (ColoreFoto(foto->immagine()) != "none") return "a picture before the photo came";
        if (!foto->immagine()->isVisible() || foto->avviso()->isVisible()) return "the box is not empty";
        QTimer timer;
        timer.setSingleShot(true);
        QSignalSpy scattato(&timer, &QTimer::timeout);
        timer.start(0);
        if (!scattato.wait(10000)) return "the window did not answer";
        if (!risposte.isEmpty())
            return via == Via::Trasferita ? "the photo came through the held relay"
                                          : "the window answered only once the photo was decoded";
        if (via == Via::Trasferita) sciogli();
        if (!risposte.wait(60000)) return "the photo never came";
        if (risposte.first().first() != true) return "the photo was dropped";
        if (p.codici().value(p.griglia().recordCorrente()) != codice) return "another row is current";
        const QStringList messaggi = p.ambiente.dialoghi.testi();
        if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
        if (contenuto(p.ambiente.percorso("temp_foto.jpg")) != byte) return "temp_foto.jpg is not the photo";
        return DifettoFotoGrande(foto->immagine(), foto->avviso(), misura, "red");
    }

    // The relay lets the held connections go, and relays every new one.
    void sciogli() {
        proxy->imposta(ProxyProva::Modo::Inoltra);
        proxy->sciogli();
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql() + QString::fromUtf8(ElenchiMontature) +
                                     QString::fromUtf8(ArticoliProva) + CatalogoShowroom),
                 QString());
        // Small photos for lens L01 (red), frames F01 (red) and F03 (blue) and designer stock SF1 (red); a
        // test stores a large one for a while.
        auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        cn->esegui("UPDATE lc_articoli SET libero5 = 'f03.jpg' WHERE CODICE = 'F03'");
        const QString foto = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
        cn->esegui(foto, {QString("L01"), QString("l01.jpg"), JpegProva(Qt::red)});
        cn->esegui(foto, {QString("F01"), QString("f01.jpg"), JpegProva(Qt::red)});
        cn->esegui(foto, {QString("F03"), QString("f03.jpg"), JpegProva(Qt::blue)});
        cn->esegui(foto, {QString("SF1"), QString("sf1.jpg"), JpegProva(Qt::red)});
    }
    void init() {
        proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy->inAscolto());
    }
    void cleanup() {
        proxy.reset();
        MemorizzaFoto("F01", "f01.jpg", JpegProva(Qt::red));
        MemorizzaFoto("F03", "f03.jpg", JpegProva(Qt::blue));
        MemorizzaFoto("L01", "l01.jpg", JpegProva(Qt::red));
        MemorizzaFoto("SF1", "sf1.jpg", JpegProva(Qt::red));
    }

    void theLargePhotoShowsWhenItArrivesAndTheWindowAnswersMeanwhile_data() {
        QTest::addColumn<QString>("catalogo");
        for (const auto& [riga, catalogo] : Cataloghi)
            QTest::newRow(riga) << catalogo;
    }
    void theLargePhotoShowsWhenItArrivesAndTheWindowAnswersMeanwhile() {
        QFETCH(QString, catalogo);
        const QString difetto =
            NelCatalogo(catalogo, [this](auto& p, const QString& codice, const QString& libero5) {
                return fotoInArrivo(p, codice, libero5, JpegGrandeDiRumore(Qt::red), MisuraGrande,
                                    Via::Trasferita);
            });
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // A PNG of many pixels, few bytes, is decoded away from the screen's thread, at the size shown, and
    // shows when it is ready.
    void aLargePngIsDecodedWhileTheWindowAnswers_data() {
        QTest::addColumn<QString>("catalogo");
        QTest::addColumn<QSize>("misura");
        QTest::addColumn<int>("bit");
        for (const auto& [riga, catalogo] : Cataloghi) {
            QTest::addRow("%s, 10000 x 10000, 8 bits", riga) << catalogo << QSize(10000, 10000) << 8;
            QTest::addRow("%s, 7360 x 4912, 16 bits", riga) << catalogo << QSize(7360, 4912) << 16;
        }
    }
    void aLargePngIsDecodedWhileTheWindowAnswers() {
        QFETCH(QString, catalogo);
        QFETCH(QSize, misura);
        QFETCH(int, bit);
        const QString difetto = NelCatalogo(catalogo, [&](auto& p, const QString& codice,
                                                          const QString& libero5) {
            return fotoInArrivo(p, codice, libero5, PngGrandeInTinta(misura, bit), misura, Via::Decodificata);
        });
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // temp_foto.jpg is a symbolic link, to a file of the test's own or to none, when a large photo comes
    // apart: the photo replaces the link, and what the link pointed to is left as it was.
    void aLinkAtThePhotoFileIsReplacedByTheLargePhoto_data() {
        QTest::addColumn<bool>("bersaglioEsiste");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a dangling link") << false;
    }
    void aLinkAtThePhotoFileIsReplacedByTheLargePhoto() {
        QFETCH(bool, bersaglioEsiste);
        const QByteArray jpeg = JpegGrandeDiRumore(Qt::red);
        ShowroomProva p;
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, "F01", "f01.jpg", jpeg, spia);
        QSignalSpy& risposte = *spia;
        // While the relay holds the photo, the link takes the place of the file written before.
        const CollegamentoProva collegamento(p.ambiente.percorso("temp_foto.jpg"), bersaglioEsiste);
        QVERIFY(collegamento.pronto());
        sciogli();
        QVERIFY(risposte.wait(60000));
        QCOMPARE(risposte.first().first().toBool(), true);
        QCOMPARE(ColoreFoto(foto->immagine()), QString("red"));
        const QString difetto = collegamento.difetto(jpeg);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    // F01's large photo is on its way (held by the relay) when the optician moves on to F03: only F03's
    // photo is shown, the large one or the small one, and F01's answer, which comes later, is dropped.
    void twoRowChangesShowOnlyTheSecondArticlesPhoto_data() {
        QTest::addColumn<bool>("secondaGrande");
        QTest::newRow("the second photo large too") << true;
        QTest::newRow("the second photo small") << false;
    }
    void twoRowChangesShowOnlyTheSecondArticlesPhoto() {
        QFETCH(bool, secondaGrande);
        if (secondaGrande) MemorizzaFoto("F03", "f03.jpg", JpegGrandeDiRumore(Qt::blue));
        ShowroomProva p;
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, "F01", "f01.jpg", JpegGrandeDiRumore(Qt::red), spia);
        QSignalSpy& risposte = *spia;
        RecordConIlTasto(p.griglia(), int(p.codici().indexOf("F03")));
        QCOMPARE(p.codici().value(p.griglia().recordCorrente()), QString("F03"));
        QCOMPARE(ColoreFoto(foto->immagine()), QString(secondaGrande ? "none" : "blue"));
        sciogli();
        // F01's answer first, then F03's when it is large.
        const int attese = secondaGrande ? 2 : 1;
        while (risposte.size() < attese)
            QVERIFY(risposte.wait(60000));
        QCOMPARE(risposte.first().first().toBool(), false);
        if (secondaGrande) QCOMPARE(risposte.last().first().toBool(), true);
        QCOMPARE(ColoreFoto(foto->immagine()), QString("blue"));
        QVERIFY(foto->immagine()->isVisible());
        QVERIFY(!foto->avviso()->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    // The screen leaves the photo box while the photo comes (the quantity panel, opened with Enter on
    // the grid, hides it): the late photo does not come back over the panel.
    void aPanelOpenedMeanwhileKeepsTheBoxHidden() {
        ShowroomProva p;
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, "F01", "f01.jpg", JpegGrandeDiRumore(Qt::red), spia);
        QSignalSpy& risposte = *spia;
        QTest::keyClick(&p.griglia(), Qt::Key_Return);
        QVERIFY(p.schermo->pannelloQuantita() && p.schermo->pannelloQuantita()->isVisible());
        QVERIFY(!foto->immagine()->isVisible());
        sciogli();
        QVERIFY(risposte.wait(60000));
        QCOMPARE(risposte.first().first().toBool(), false);
        QVERIFY(!foto->immagine()->isVisible());
        QVERIFY(!foto->avviso()->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    // The relay cuts the connection of the photo on its way: the failure is reported as the fetch's, and
    // the notice is shown in place of the photo.
    void aFailedTransferIsReportedAndShowsTheNotice() {
        ShowroomProva p;
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, "F01", "f01.jpg", JpegGrandeDiRumore(Qt::red), spia);
        QSignalSpy& risposte = *spia;
        proxy.reset();
        QVERIFY(risposte.wait(60000));
        QCOMPARE(risposte.first().first().toBool(), true);
        QCOMPARE(ColoreFoto(foto->immagine()), QString("none"));
        QVERIFY(foto->avviso()->isVisible());
        const QStringList messaggi = p.ambiente.dialoghi.testi();
        QCOMPARE(messaggi.size(), 1);
        QVERIFY2(messaggi.first().endsWith(" in: CallFoto"), qPrintable(messaggi.first()));
    }
};

QTEST_MAIN(TestFotoGrandeCatalogo)
#include "tst_FotoGrandeCatalogo.moc"
