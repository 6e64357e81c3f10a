// A catalogue's row change over a photo of a camera's size: the photo of the current article fetched
// from the server into temp_foto.jpg, decoded and painted in its box, as every catalogue does on a row
// change, against the fetch and the write of its bytes alone (CallFoto), which no row change can skip.
// The photo is 7360 × 4912 pixels of noise, so that its file is as large as a camera's best JPEG. Best of
// several runs each. Started by bench/run.sh, which prepares the server.
//   bench_foto HOST PASSWORD
#include "CallFoto.h"
#include "CaricamentoCatalogo.h"
#include "ClienteMariadb.h"
#include "EtichettaAttiva.h"
#include "FotoArticolo.h"
#include "Twips.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QWidget>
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
        const qint64 cambio = migliore(giri, [&] {
            foto.mostraArticolo(QString("foto-bench.jpg"), "FOTO-BENCH");
            foto.immagine()->repaint();
        });
        const QSize tenuta = foto.foto().size();
        const qint64 cliente = MigliorTempoClienteMariadb(
            host, password, "SELECT binario FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'", giri, true,
            {"--max-allowed-packet=1G"});
        s.Cn->esegui("DELETE FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'");
        if (cliente < 0) return 1;

        std::printf("photo: %d x %d, %.1f MB of JPEG, kept at %d x %d\n", misura.width(), misura.height(),
                    jpeg.size() / 1048576.0, tenuta.width(), tenuta.height());
        std::printf("row change (fetch, write, decode, paint)  %8.3f s\n", cambio / 1e9);
        std::printf("fetch and write alone                     %8.3f s\n", scarico / 1e9);
        std::printf("mariadb --compress fetching the bytes     %8.3f s\n", cliente / 1e9);
        std::printf("decode and paint                          %8.3f s (target: at most 0.5 s)\n",
                    (cambio - scarico) / 1e9);
        return 0;
    });
}
