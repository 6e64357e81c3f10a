// A catalogue's row change over a photo of a camera's size: the photo of the current article fetched
// from the server into temp_foto.jpg, decoded and painted in its box, as every catalogue does on a row
// change (a photo this large comes on a connection of its own, away from the screen's thread), against
// the fetch and the write of its bytes alone (CallFoto), which no row change can skip. Beside the time
// until the photo is on show, the longest time the window did not answer meanwhile: the longest wait
// between two turns of the event loop, which a timer of no interval marks. The photo is 7360 × 4912
// pixels of noise, so that its file is as large as a camera's best JPEG. Times are the best of several
// runs each; the window's longest stall is the worst run's, since its limit holds for every row change.
// Started by bench/run.sh, which prepares the server.
//   bench_foto HOST PASSWORD
#include "CallFoto.h"
#include "CaricamentoCatalogo.h"
#include "ClienteMariadb.h"
#include "EtichettaAttiva.h"
#include "FotoArticolo.h"
#include "LetturaFoto.h"
#include "Twips.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

qint64 migliore(int giri, const std::function<void()>& passo) {
    qint64 meglio = -1;
    for (int i = 0; i < giri; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        const qint64 ns = t.nsecsElapsed();
        if (meglio < 0 || ns < meglio) meglio = ns;
    }
    return meglio;
}

// One row change of `foto` over the photo `libero5` of `codice`, until the photo is on show and painted:
// its time, and in `bloccato` the longest time the event loop did not run meanwhile, in nanoseconds.
qint64 cambioRiga(FotoArticolo& foto, const QString& libero5, const QString& codice, qint64& bloccato) {
    QElapsedTimer orologio;
    qint64 ultimo = 0;
    bloccato = 0;
    const auto turno = [&] {
        const qint64 ora = orologio.nsecsElapsed();
        bloccato = std::max(bloccato, ora - ultimo);
        ultimo = ora;
    };
    QTimer battito;
    battito.setInterval(0);
    QObject::connect(&battito, &QTimer::timeout, turno);
    QEventLoop attesa;
    const auto arrivo = QObject::connect(&foto, &FotoArticolo::rispostaArrivata, &attesa, &QEventLoop::quit);
    battito.start();
    orologio.start();
    foto.mostraArticolo(libero5, codice);
    // A photo fetched at once is on show already.
    if (foto.foto().isNull()) attesa.exec();
    foto.immagine()->repaint();
    turno();
    QObject::disconnect(arrivo);
    return ultimo;
}

} // namespace

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(argc, argv, "bench_foto", [](const QString& host, const QString& password) {
        const int giri = GiriBench;
        const QSize misura(7360, 4912);
        QImage immagine(misura, QImage::Format_RGB32);
        QRandomGenerator caso(25);
        for (int y = 0; y < immagine.height(); ++y) {
            auto* riga = reinterpret_cast<quint32*>(immagine.scanLine(y));
            for (int x = 0; x < immagine.width(); ++x)
                riga[x] = caso.generate() | 0xff000000u;
        }
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        immagine.save(&b, "JPG", 90);
        immagine = QImage();
        Sessione& s = sessione();
        s.Cn->esegui("DELETE FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'");
        s.Cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO-BENCH', "
                     "'foto-bench.jpg', ?)",
                     {jpeg});

        QWidget schermo;
        schermo.resize(1024, 690);
        FotoArticolo foto(&schermo, {691, 204, PixelDaTwips(4875), PixelDaTwips(3825)});
        schermo.show();
        QCoreApplication::processEvents();

        const qint64 scarico = migliore(giri, [] { CallFoto("foto-bench.jpg", "FOTO-BENCH"); });
        qint64 cambio = -1, bloccato = 0, bloccatoMeno = -1;
        for (int i = 0; i < giri; ++i) {
            qint64 fermo = 0;
            const qint64 ns = cambioRiga(foto, "foto-bench.jpg", "FOTO-BENCH", fermo);
            if (cambio < 0 || ns < cambio) cambio = ns;
            bloccato = std::max(bloccato, fermo);
            if (bloccatoMeno < 0 || fermo < bloccatoMeno) bloccatoMeno = fermo;
        }
        const QSize riquadro = foto.misuraDecodifica();
        const qint64 decodifica = migliore(giri, [&] { LeggiFoto(jpeg, riquadro); });
        const QSize tenuta = foto.foto().size();
        const qint64 cliente = MigliorTempoClienteMariadb(
            host, password, "SELECT binario FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'", giri, true,
            {"--max-allowed-packet=1G"});
        s.Cn->esegui("DELETE FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'");
        if (cliente < 0) return 1;

        std::printf("photo: %d x %d, %.1f MB of JPEG, kept at %d x %d\n", misura.width(), misura.height(),
                    jpeg.size() / 1048576.0, tenuta.width(), tenuta.height());
        std::printf("row change to the photo on show, painted  %8.3f s\n", cambio / 1e9);
        std::printf("longest time the window did not answer    %8.3f s in the worst of %d runs (target: at "
                    "most 0.3 s; %.3f s in the best)\n",
                    bloccato / 1e9, giri, bloccatoMeno / 1e9);
        std::printf("fetch and write alone                     %8.3f s\n", scarico / 1e9);
        std::printf("mariadb --compress fetching the bytes     %8.3f s\n", cliente / 1e9);
        std::printf("decode at the size shown                  %8.3f s (target: at most 0.5 s)\n",
                    decodifica / 1e9);
        return 0;
    });
}
