// The catalogues over photos slow to come: a camera's JPEG of several MB (the tests' relay holds its
// transfer), a server that answers nothing for a while, a flat PNG of many pixels slow to decode. The row
// change returns with the photo box empty, the window answers meanwhile, and the photo shows when it
// arrives, decoded at the size shown and written to temp_foto.jpg. Moving on while a large photo is on
// its way abandons its fetch, its statement ended on the server, and the next row's photo comes at once;
// so does moving on to a row with no photo name; a small photo held up in the network until the next
// row's photo came is never written, and an earlier row's answer that comes after the move is never
// shown; a photo that arrives once a panel has hidden the box stays away; a transfer that fails is
// reported; a symbolic link at temp_foto.jpg is replaced by the photo that arrives, not followed.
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

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

namespace {

const QSize MisuraGrande(3200, 2400);

// A JPEG of `misura` (3200 × 2400 unless told) of noise around `colore`'s main channel: more bytes than
// the relay lets pass while it holds large answers. Made once for each colour and size.
QByteArray JpegGrandeDiRumore(QColor colore, QSize misura = MisuraGrande) {
    static QMap<QPair<QRgb, QPair<int, int>>, QByteArray> fatti;
    QByteArray& byte = fatti[{colore.rgb(), {misura.width(), misura.height()}}];
    if (!byte.isEmpty()) return byte;
    QImage immagine(misura, QImage::Format_RGB32);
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

// The catalogues as the rows of a data table, in a column "catalogo".
void TabellaCataloghi() {
    QTest::addColumn<QString>("catalogo");
    for (const auto& [riga, catalogo] : Cataloghi)
        QTest::newRow(riga) << catalogo;
}

// The small photos of the tests: code, photo name and colour of lenses L01 and L03, frames F01 and F03
// and designer stock SF1 and SF3.
const std::tuple<const char*, const char*, Qt::GlobalColor> FotoPiccole[] = {
    {"L01", "l01.jpg", Qt::red},  {"L03", "l03.jpg", Qt::blue}, {"F01", "f01.jpg", Qt::red},
    {"F03", "f03.jpg", Qt::blue}, {"SF1", "sf1.jpg", Qt::red},  {"SF3", "sf3.jpg", Qt::blue}};

// Whether the window answers: a timer of no interval fires (within 10 s).
bool RispondeLaFinestra() {
    QTimer timer;
    timer.setSingleShot(true);
    QSignalSpy scattato(&timer, &QTimer::timeout);
    timer.start(0);
    return scattato.wait(10000);
}

// An article of a catalogue with a photo of its own: its code and its photo name.
struct ArticoloConFoto {
    QString codice, libero5;
};

// `prova` (the test world, an article with a photo, another one) in the test world of `catalogo`.
QString NelCatalogo(const QString& catalogo, auto&& prova) {
    if (catalogo == "lenses") {
        ContattologiaProva p;
        return prova(p, ArticoloConFoto{"L01", "l01.jpg"}, ArticoloConFoto{"L03", "l03.jpg"});
    }
    if (catalogo == "showroom") {
        ShowroomProva p;
        return prova(p, ArticoloConFoto{"F01", "f01.jpg"}, ArticoloConFoto{"F03", "f03.jpg"});
    }
    StockMontature p;
    return prova(p, ArticoloConFoto{"SF1", "sf1.jpg"}, ArticoloConFoto{"SF3", "sf3.jpg"});
}

// The server's session that is running a statement on the photo table for a client other than `cn`,
// or 0 when none is.
qint64 SessioneCheLeggeFoto(const ConnessioneServer& cn) {
    const Recordset rs = cn.interroga(
        "SELECT ID FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() AND COMMAND <> 'Sleep' "
        "AND INFO LIKE '%lc_articoli_foto%'");
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

// Whether the session `id` is still running a statement on the photo table, as `cn` sees it.
bool LeggeAncoraFoto(const ConnessioneServer& cn, qint64 id) {
    return cn.interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND "
                        "COMMAND <> 'Sleep' AND INFO LIKE '%lc_articoli_foto%'",
                        {id})
               .value(0)
               .toLongLong() > 0;
}

// Makes the record `record` of `griglia` current with the arrow keys from the current one, one key a
// row, with no turn of the event loop in between (as keys pressed in a row).
void TastiFinoA(GrigliaDati& griglia, int record) {
    griglia.setFocus();
    for (int n = 0; n < griglia.rowCount() && griglia.recordCorrente() != record; ++n)
        QTest::keyClick(&griglia, griglia.recordCorrente() < record ? Qt::Key_Down : Qt::Key_Up);
}

// Waits for `condizione` without letting the event loop run (the window busy), at most `ms`.
bool SenzaEventiFinche(const std::function<bool()>& condizione, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condizione()) {
        if (t.elapsed() > ms) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(ArticoloConFoto)

class TestFotoGrandeCatalogo : public QObject {
    Q_OBJECT
    std::unique_ptr<ProxyProva> proxy;

    // The catalogue of `p` opened on its first family through the relay, `byte` stored as the photo of
    // `articolo`, and that article made current with the arrow keys while the relay holds the next large
    // answer: a photo of more than SogliaGrande bytes is on its way. `risposte` records the answers of
    // the photo box.
    template <class Prova>
    FotoArticolo* inArrivo(Prova& p, const ArticoloConFoto& articolo, const QByteArray& byte,
                           std::unique_ptr<QSignalSpy>& risposte) {
        attraverso();
        MemorizzaFoto(articolo.codice, articolo.libero5, byte);
        p.apri(0);
        FotoArticolo* foto = riquadro(p.schermo.get());
        risposte = std::make_unique<QSignalSpy>(foto, &FotoArticolo::rispostaArrivata);
        proxy->imposta(ProxyProva::Modo::TrattieniGrande);
        RecordConIlTasto(p.griglia(), int(p.codici().indexOf(articolo.codice)));
        return foto;
    }

    // What keeps a photo a while on its way: its transfer (more bytes than the relay lets pass while it
    // holds large answers), or its decoding (few bytes, many pixels).
    enum class Via { Trasferita, Decodificata };

    // inArrivo with the red `foto` of `misura`, which is slow to come by `via`: what is wrong while it is
    // on its way and once it has arrived (empty when it shows as it should).
    template <class Prova>
    QString fotoInArrivo(Prova& p, const ArticoloConFoto& articolo, const QByteArray& byte, QSize misura,
                         Via via) {
        if ((byte.size() > ProxyProva::SogliaGrande) != (via == Via::Trasferita))
            return QString("the photo's %1 bytes do not make it come that way").arg(byte.size());
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, articolo, byte, spia);
        QSignalSpy& risposte = *spia;
        // The row change has returned: the box is empty, without the notice, and the window answers.
        if (ColoreFoto(foto->immagine()) != "none") return "a picture before the photo came";
        if (!foto->immagine()->isVisible() || foto->avviso()->isVisible()) return "the box is not empty";
        if (!RispondeLaFinestra()) return "the window did not answer";
        if (!risposte.isEmpty())
            return via == Via::Trasferita ? "the photo came through the held relay"
                                          : "the window answered only once the photo was decoded";
        if (via == Via::Trasferita) sciogli();
        if (!risposte.wait(60000)) return "the photo never came";
        if (risposte.first().first() != true) return "the photo was dropped";
        if (p.codici().value(p.griglia().recordCorrente()) != articolo.codice)
            return "another row is current";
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
        // The small photos; a test stores a large one for a while.
        auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        cn->esegui("UPDATE lc_articoli SET libero5 = 'f03.jpg' WHERE CODICE = 'F03'");
        cn->esegui("UPDATE lc_articoli SET libero5 = 'sf3.jpg' WHERE CODICE = 'SF3'");
        const QString foto = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
        for (const auto& [codice, libero5, colore] : FotoPiccole)
            cn->esegui(foto, {QString(codice), QString(libero5), JpegProva(colore)});
    }
    void init() {
        proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy->inAscolto());
    }
    void cleanup() {
        proxy.reset();
        for (const auto& [codice, libero5, colore] : FotoPiccole)
            MemorizzaFoto(codice, libero5, JpegProva(colore));
    }

    void theLargePhotoShowsWhenItArrivesAndTheWindowAnswersMeanwhile_data() { TabellaCataloghi(); }
    void theLargePhotoShowsWhenItArrivesAndTheWindowAnswersMeanwhile() {
        QFETCH(QString, catalogo);
        const QString difetto =
            NelCatalogo(catalogo, [this](auto& p, const ArticoloConFoto& articolo, const ArticoloConFoto&) {
                return fotoInArrivo(p, articolo, JpegGrandeDiRumore(Qt::red), MisuraGrande, Via::Trasferita);
            });
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // The server is slow to answer for the photo of the row reached, whatever its size (a server reads a
    // large value whole before it tells anything of it; here it answers nothing for a while): the row
    // change comes back meanwhile with the box empty, the window answers, and the photo shows once the
    // server answers.
    void theRowChangeComesBackWhileTheServerIsSilent_data() { TabellaCataloghi(); }
    void theRowChangeComesBackWhileTheServerIsSilent() {
        QFETCH(QString, catalogo);
        const QString difetto = NelCatalogo(
            catalogo, [this](auto& p, const ArticoloConFoto& articolo, const ArticoloConFoto&) -> QString {
                attraverso();
                p.apri(0);
                FotoArticolo* foto = riquadro(p.schermo.get());
                QSignalSpy risposte(foto, &FotoArticolo::rispostaArrivata);
                // The server answers again after a while, whatever the screen's thread does meanwhile.
                std::atomic<bool> risponde{false};
                proxy->imposta(ProxyProva::Modo::Blocca);
                const std::jthread sblocco([&] {
                    std::this_thread::sleep_for(std::chrono::seconds(4));
                    risponde = true;
                    proxy->imposta(ProxyProva::Modo::Inoltra);
                });
                RecordConIlTasto(p.griglia(), int(p.codici().indexOf(articolo.codice)));
                if (risponde) return "the row change came back only once the server answered";
                if (ColoreFoto(foto->immagine()) != "none") return "a picture before the server answered";
                if (!foto->immagine()->isVisible() || foto->avviso()->isVisible())
                    return "the box is not empty";
                if (!RispondeLaFinestra()) return "the window did not answer";
                if (!risposte.wait(60000)) return "the photo never came";
                if (risposte.first().first() != true) return "the photo was dropped";
                const QStringList messaggi = p.ambiente.dialoghi.testi();
                if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
                if (ColoreFoto(foto->immagine()) != "red" || foto->avviso()->isVisible())
                    return "the photo is not on show";
                return {};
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
        const QString difetto =
            NelCatalogo(catalogo, [&](auto& p, const ArticoloConFoto& articolo, const ArticoloConFoto&) {
                return fotoInArrivo(p, articolo, PngGrandeInTinta(misura, bit), misura, Via::Decodificata);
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
        FotoArticolo* foto = inArrivo(p, {"F01", "f01.jpg"}, jpeg, spia);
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

    // The first article's large photo is on its way (the server sending it, the relay holding it) when
    // the optician moves on to the second article: the first fetch is abandoned, its statement ended on
    // the server, and the second article's photo, small or large, comes at once and stays; the first one
    // never shows, nor is it written to temp_foto.jpg, not even once the relay lets it go.
    void movingOnAbandonsTheLargePhotoOnItsWay_data() {
        QTest::addColumn<QString>("catalogo");
        QTest::addColumn<bool>("secondaGrande");
        for (const auto& [riga, catalogo] : Cataloghi) {
            QTest::addRow("%s, the next photo small", riga) << catalogo << false;
            QTest::addRow("%s, the next photo large too", riga) << catalogo << true;
        }
    }
    void movingOnAbandonsTheLargePhotoOnItsWay() {
        QFETCH(QString, catalogo);
        QFETCH(bool, secondaGrande);
        const auto prova = [&](auto& p, const ArticoloConFoto& prima,
                               const ArticoloConFoto& seconda) -> QString {
            const QByteArray blu = secondaGrande ? JpegGrandeDiRumore(Qt::blue) : JpegProva(Qt::blue);
            MemorizzaFoto(seconda.codice, seconda.libero5, blu);
            // More bytes than the server's and the relay's buffers hold: the server is still sending it.
            std::unique_ptr<QSignalSpy> spia;
            FotoArticolo* foto = inArrivo(p, prima, JpegGrandeDiRumore(Qt::red, {6000, 4000}), spia);
            QSignalSpy& risposte = *spia;
            const auto server = ServerProva::connessione();
            qint64 sessione = 0;
            const auto trattenuta = [&] {
                return proxy->grandiTrattenute() == 1 && (sessione = SessioneCheLeggeFoto(*server)) > 0;
            };
            if (!QTest::qWaitFor(trattenuta, 20000))
                return "the first photo was never held on its way, its statement running";

            RecordConIlTasto(p.griglia(), int(p.codici().indexOf(seconda.codice)));
            if (p.codici().value(p.griglia().recordCorrente()) != seconda.codice)
                return "another row is current";
            // The relay still holds the first photo.
            if (!QTest::qWaitFor([&] { return ColoreFoto(foto->immagine()) != "none"; }, 20000))
                return "the second photo did not come while the first one was on its way";
            if (ColoreFoto(foto->immagine()) != "blue")
                return "a picture of colour " + ColoreFoto(foto->immagine());
            if (!foto->immagine()->isVisible() || foto->avviso()->isVisible())
                return "the photo is not on show";
            if (contenuto(p.ambiente.percorso("temp_foto.jpg")) != blu)
                return "temp_foto.jpg is not the second photo";
            if (!QTest::qWaitFor([&] { return !LeggeAncoraFoto(*server, sessione); }, 10000))
                return "the first photo's statement still runs on the server";

            sciogli();
            // Time for a late answer to come, were there one.
            QTest::qWait(500);
            // The second photo's answer, if it came late; the first one's never.
            if (risposte.count() > 1 || (!risposte.isEmpty() && !risposte.first().first().toBool()))
                return QString("%1 answers came, one of them dropped").arg(risposte.count());
            if (ColoreFoto(foto->immagine()) != "blue") return "the second photo did not stay";
            if (contenuto(p.ambiente.percorso("temp_foto.jpg")) != blu)
                return "the first photo was written later";
            const QStringList messaggi = p.ambiente.dialoghi.testi();
            if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
            return {};
        };
        const QString difetto = NelCatalogo(catalogo, prova);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // The first article's photo is small: the server sends it whole into the network's buffers and is
    // done with it, but the relay holds it until the optician has moved on to the second article and its
    // photo came; then it lets it go. The second photo stays on show and in temp_foto.jpg.
    void aSmallPhotoHeldUntilAfterTheMoveIsNeverWritten_data() { TabellaCataloghi(); }
    void aSmallPhotoHeldUntilAfterTheMoveIsNeverWritten() {
        QFETCH(QString, catalogo);
        const auto prova = [&](auto& p, const ArticoloConFoto& prima,
                               const ArticoloConFoto& seconda) -> QString {
            const QByteArray rossa = JpegGrandeDiRumore(Qt::red, {160, 120});
            if (rossa.size() <= ProxyProva::SogliaRisposta || rossa.size() > 48 * 1024)
                return QString("the first photo's %1 bytes are not a small answer the relay holds")
                    .arg(rossa.size());
            const QByteArray blu = JpegProva(Qt::blue);
            attraverso();
            MemorizzaFoto(prima.codice, prima.libero5, rossa);
            MemorizzaFoto(seconda.codice, seconda.libero5, blu);
            p.apri(0);
            FotoArticolo* foto = riquadro(p.schermo.get());
            if (!FotoFerme(p.schermo.get())) return "the first row's photo never came";
            proxy->imposta(ProxyProva::Modo::TrattieniRisposta);
            RecordConIlTasto(p.griglia(), int(p.codici().indexOf(prima.codice)));
            if (!QTest::qWaitFor([&] { return proxy->risposteTrattenute() == 1; }, 20000))
                return "the first photo was never held on its way";

            RecordConIlTasto(p.griglia(), int(p.codici().indexOf(seconda.codice)));
            if (!QTest::qWaitFor([&] { return ColoreFoto(foto->immagine()) != "none"; }, 20000))
                return "the second photo did not come while the first one was held";
            if (ColoreFoto(foto->immagine()) != "blue")
                return "a picture of colour " + ColoreFoto(foto->immagine());
            if (contenuto(p.ambiente.percorso("temp_foto.jpg")) != blu)
                return "temp_foto.jpg is not the second photo";

            sciogli();
            // Time for the first photo to come, and to be written were it still wanted.
            QTest::qWait(1000);
            if (contenuto(p.ambiente.percorso("temp_foto.jpg")) != blu)
                return "the first photo was written once the relay let it go";
            if (ColoreFoto(foto->immagine()) != "blue") return "the second photo did not stay";
            const QStringList messaggi = p.ambiente.dialoghi.testi();
            if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
            return {};
        };
        const QString difetto = NelCatalogo(catalogo, prova);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // The first article's small photo has come back, but the window is busy and has not shown it yet,
    // when the optician moves on to the second article, whose large photo is on its way (the relay holding
    // it): the first photo is never shown for it; the box stays empty until the second photo comes.
    void anEarlierAnswerComingJustBeforeTheMoveIsNeverShown_data() { TabellaCataloghi(); }
    void anEarlierAnswerComingJustBeforeTheMoveIsNeverShown() {
        QFETCH(QString, catalogo);
        const auto prova = [&](auto& p, const ArticoloConFoto& prima,
                               const ArticoloConFoto& seconda) -> QString {
            const QByteArray rossa = JpegProva(Qt::red);
            attraverso();
            MemorizzaFoto(prima.codice, prima.libero5, rossa);
            MemorizzaFoto(seconda.codice, seconda.libero5, JpegGrandeDiRumore(Qt::blue));
            p.apri(0);
            FotoArticolo* foto = riquadro(p.schermo.get());
            if (!FotoFerme(p.schermo.get())) return "the first row's photo never came";
            RecordConIlTasto(p.griglia(), int(p.codici().indexOf(prima.codice)));
            const QString file = p.ambiente.percorso("temp_foto.jpg");
            if (!SenzaEventiFinche([&] { return contenuto(file) == rossa; }, 20000))
                return "the first photo was never written";
            // Written, then decoded and sent back to the window, which has not taken it yet.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));

            proxy->imposta(ProxyProva::Modo::TrattieniGrande);
            TastiFinoA(p.griglia(), int(p.codici().indexOf(seconda.codice)));
            if (p.codici().value(p.griglia().recordCorrente()) != seconda.codice)
                return "another row is current";
            if (!RispondeLaFinestra()) return "the window did not answer";
            QTest::qWait(300);
            if (ColoreFoto(foto->immagine()) != "none")
                return "a picture of colour " + ColoreFoto(foto->immagine()) +
                       " before the second photo came";
            if (!foto->immagine()->isVisible() || foto->avviso()->isVisible()) return "the box is not empty";

            sciogli();
            if (!QTest::qWaitFor([&] { return ColoreFoto(foto->immagine()) != "none"; }, 60000))
                return "the second photo never came";
            if (ColoreFoto(foto->immagine()) != "blue")
                return "a picture of colour " + ColoreFoto(foto->immagine());
            const QStringList messaggi = p.ambiente.dialoghi.testi();
            if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
            return {};
        };
        const QString difetto = NelCatalogo(catalogo, prova);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
    }

    // A large photo on its way (the server sending it, the relay holding it) when the optician moves on
    // to the next article, which has no photo name, empty or Null: its statement is ended on the server,
    // and nothing is written nor shown, not even once the relay lets it go.
    void movingOnToARowWithNoPhotoNameEndsThePhotoOnItsWay_data() {
        QTest::addColumn<ArticoloConFoto>("grande");
        QTest::addColumn<QString>("codice");
        QTest::newRow("an empty photo name") << ArticoloConFoto{"F03", "f03.jpg"} << "F02";
        QTest::newRow("a Null photo name") << ArticoloConFoto{"F01", "f01.jpg"} << "F04";
    }
    void movingOnToARowWithNoPhotoNameEndsThePhotoOnItsWay() {
        QFETCH(ArticoloConFoto, grande);
        QFETCH(QString, codice);
        ShowroomProva p;
        const QByteArray rossa = JpegGrandeDiRumore(Qt::red, {6000, 4000});
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, grande, rossa, spia);
        const auto server = ServerProva::connessione();
        qint64 sessione = 0;
        QVERIFY(QTest::qWaitFor(
            [&] { return proxy->grandiTrattenute() == 1 && (sessione = SessioneCheLeggeFoto(*server)) > 0; },
            20000));
        const QString file = p.ambiente.percorso("temp_foto.jpg");
        const QByteArray scritta = contenuto(file);
        TastiFinoA(p.griglia(), int(p.codici().indexOf(codice)));
        QCOMPARE(p.codici().value(p.griglia().recordCorrente()), codice);
        QTRY_VERIFY_WITH_TIMEOUT(!LeggeAncoraFoto(*server, sessione), 10000);
        sciogli();
        QTest::qWait(500);
        QVERIFY(contenuto(file) == scritta);
        QCOMPARE(ColoreFoto(foto->immagine()), QString("none"));
        QVERIFY(foto->avviso()->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    // The screen leaves the photo box while the photo comes (the quantity panel, opened with Enter on
    // the grid, hides it): the late photo does not come back over the panel.
    void aPanelOpenedMeanwhileKeepsTheBoxHidden() {
        ShowroomProva p;
        std::unique_ptr<QSignalSpy> spia;
        FotoArticolo* foto = inArrivo(p, {"F01", "f01.jpg"}, JpegGrandeDiRumore(Qt::red), spia);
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
        FotoArticolo* foto = inArrivo(p, {"F01", "f01.jpg"}, JpegGrandeDiRumore(Qt::red), spia);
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
