// A catalogue's row change over a photo of a camera's size: the photo of the current article fetched
// from the server into temp_foto.jpg, decoded and painted in its box, as every catalogue does on a row
// change (the photo comes on a connection of its own, away from the screen's thread), against the fetch
// and the write of its bytes alone (CallFoto), which no row change can skip. Beside the time until the
// photo is on show, the longest time the window did not answer meanwhile: the longest wait between two
// turns of the event loop, which a timer of no interval marks. The photo is 7360 × 4912 pixels of noise,
// so that its file is as large as a camera's best JPEG. The same over a photo of more than 100 MB (the
// same picture as an uncompressed BMP), which the server reads whole before it can tell anything of it.
// And the row change to the next row, whose photo is a 3000 × 2000 JPEG of noise (5 MB), while the large
// JPEG is on its way (the optician moved on 0.3 s after reaching it), against the same row change with no
// other photo asked. And a held key: 60 row changes 30 ms apart over rows whose photos are the large JPEG
// (each slower to come than the next change), with the window's longest stall from the first change to
// the last row's photo on show, the most server connections open at once for the photo box (its
// sessions on the server's process list, those ended and still listed and its logins under way included,
// read from a thread of the benchmark's own as often as the server answers), and the time from the last
// change to its photo on show against that photo asked alone (the box at rest). And rows stepped by hand:
// 16 row changes 80 ms apart and 400 ms apart (each change ends the fetch on its way at once, its session
// killed), over the same rows and over rows whose photos are the BMP, with the same three figures; the
// held key and the steps run one loop, of their pace and count. Times are the best of several runs each;
// a figure held to a limit (the window's longest stall, the next row's photo, the connections) is the
// worst run's, since its limit holds for every row change.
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
#include <QList>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <tuple>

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

// The turns of the event loop, which a timer of no interval marks, from its making: the longest time
// between two of them, in nanoseconds.
struct Battito {
    QElapsedTimer orologio;
    qint64 ultimo = 0, bloccato = 0;
    QTimer timer;
    Battito() {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { turno(); });
        timer.start();
        orologio.start();
    }
    void turno() {
        const qint64 ora = orologio.nsecsElapsed();
        bloccato = std::max(bloccato, ora - ultimo);
        ultimo = ora;
    }
};

// Lets the event loop run until the photo of `foto`'s latest row change is on show, then paints it.
void finoAllaFoto(FotoArticolo& foto) {
    QEventLoop attesa;
    const auto arrivo = QObject::connect(&foto, &FotoArticolo::rispostaArrivata, &attesa, &QEventLoop::quit);
    while (foto.inArrivo())
        attesa.exec();
    QObject::disconnect(arrivo);
    foto.immagine()->repaint();
}

// One row change of `foto` over the photo `libero5` of `codice`, until the photo is on show and painted:
// its time, and in `bloccato` the longest time the event loop did not run meanwhile, in nanoseconds.
qint64 cambioRiga(FotoArticolo& foto, const QString& libero5, const QString& codice, qint64& bloccato) {
    Battito battito;
    foto.mostraArticolo(libero5, codice);
    finoAllaFoto(foto);
    battito.turno();
    bloccato = battito.bloccato;
    return battito.ultimo;
}

// The most sessions that the account of `stringa` holds on the server at once, but the benchmark's own
// (`propria`, and the one it reads them on), read from a thread of its own on a connection of its own
// while it lives: those ended and still listed (Killed) included, and the logins under way (not yet of
// any account, 'unauthenticated user'; on the benchmark's server, only the photo box logs in meanwhile).
class ContaSessioni {
public:
    ContaSessioni(const QString& stringa, ConnessioneServer::TimeOut t, qint64 propria) {
        cn_.apri(stringa, t);
        filo_ = std::thread([this, propria] {
            const QString sql = QString("SELECT count(*) FROM information_schema.PROCESSLIST WHERE USER IN "
                                        "(SUBSTRING_INDEX(CURRENT_USER(), '@', 1), 'unauthenticated user') "
                                        "AND ID <> CONNECTION_ID() AND ID <> %1")
                                    .arg(propria);
            while (!fine_) {
                massimo_ = std::max(massimo_.load(), int(cn_.interroga(sql).value(0).toLongLong()));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~ContaSessioni() { massimo(); }
    int massimo() {
        fine_ = true;
        if (filo_.joinable()) filo_.join();
        return massimo_;
    }

private:
    ConnessioneServer cn_;
    std::atomic<bool> fine_{false};
    std::atomic<int> massimo_{0};
    std::thread filo_;
};

// A JPEG (`formato` "JPG", quality 90) or a BMP of `misura` pixels of noise, so that it is as large as a
// camera's file of that kind.
QByteArray FotoDiRumore(QSize misura, const char* formato, quint32 seme) {
    QImage immagine(misura, QImage::Format_RGB32);
    QRandomGenerator caso(seme);
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<quint32*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            riga[x] = caso.generate() | 0xff000000u;
    }
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, formato, 90);
    return byte;
}

// Lets the event loop run for `ms`, as the window does while the optician looks at a row.
void pausa(int ms) {
    QEventLoop attesa;
    QTimer::singleShot(ms, &attesa, &QEventLoop::quit);
    attesa.exec();
}

// The worst and the best of a set of times.
struct Estremi {
    qint64 peggiore = -1, migliore = -1;
    void aggiungi(qint64 ns) {
        peggiore = std::max(peggiore, ns);
        if (migliore < 0 || ns < migliore) migliore = ns;
    }
};

// A row of the catalogue and its photo.
struct RigaFoto {
    QString libero5, codice;
};

// What `CambiAPasso` measured: the window's longest stall from the first change to the last row's photo
// on show, the time from the last change to its photo on show and that photo asked alone (in
// nanoseconds, the worst and the best of the runs), and the most sessions of the box on the server at
// once in any run.
struct CambiMisurati {
    Estremi fermo, ultima, sola;
    int sessioni = 0;
    bool fotoInMostra = true; // every run ended with the last row's photo on show
};

// `giri` runs, in turns with the last row's photo asked alone (the box at rest), of `cambi` row changes of
// `foto` `passoMs` apart over `righe` (the k-th change to the k-th row, over and over), the event loop
// running between them as the window's does, then until the last row's photo is on show. The box's
// sessions are counted from a thread of the benchmark's own (ContaSessioni), but for the session `s`.
CambiMisurati CambiAPasso(FotoArticolo& foto, Sessione& s, const QList<RigaFoto>& righe, int cambi,
                          int passoMs, int giri) {
    const auto riga = [&](int k) -> const RigaFoto& { return righe[k % righe.size()]; };
    CambiMisurati m;
    for (int g = 0; g < giri; ++g) {
        foto.nonDisponibile(false);
        pausa(2000);
        qint64 fermo = 0;
        m.sola.aggiungi(cambioRiga(foto, riga(cambi - 1).libero5, riga(cambi - 1).codice, fermo));
        foto.nonDisponibile(false);
        pausa(2000);
        {
            ContaSessioni conta(s.Cn->stringaConnessione(), s.Cn->timeOut(), s.Cn->sessioneSulServer().id);
            Battito battito;
            QElapsedTimer dallUltimo;
            for (int k = 0; k < cambi; ++k) {
                if (k > 0) pausa(passoMs);
                dallUltimo.start();
                foto.mostraArticolo(riga(k).libero5, riga(k).codice);
            }
            finoAllaFoto(foto);
            battito.turno();
            m.ultima.aggiungi(dallUltimo.nsecsElapsed());
            m.fermo.aggiungi(battito.bloccato);
            m.sessioni = std::max(m.sessioni, conta.massimo());
        }
        if (foto.foto().isNull()) m.fotoInMostra = false;
    }
    return m;
}

// The lines of a CambiAPasso; `obiettivo` follows the ratio of the last change to that photo alone.
void StampaCambiAPasso(const CambiMisurati& m, const char* obiettivo) {
    std::printf(
        "  the window's longest stall              %8.3f s (target: at most 0.1 s; %.3f s in the best)\n",
        m.fermo.peggiore / 1e9, m.fermo.migliore / 1e9);
    std::printf("  server connections open at once         %8d (target: at most 2)\n", m.sessioni);
    std::printf("  the last change to its photo on show    %8.3f s (%.3f s in the best)\n",
                m.ultima.peggiore / 1e9, m.ultima.migliore / 1e9);
    std::printf("  that photo asked alone                  %8.3f s in the worst (%.3f s in the best), ratio "
                "%.2f worst to worst%s\n",
                m.sola.peggiore / 1e9, m.sola.migliore / 1e9,
                double(m.ultima.peggiore) / double(m.sola.peggiore), obiettivo);
}

} // namespace

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(argc, argv, "bench_foto", [](const QString& host, const QString& password) {
        const int giri = GiriBench;
        const QSize misura(7360, 4912);
        const QByteArray jpeg = FotoDiRumore(misura, "JPG", 25);
        const QByteArray bmp = FotoDiRumore(misura, "BMP", 26);
        const QByteArray seguente = FotoDiRumore({3000, 2000}, "JPG", 27);
        Sessione& s = sessione();
        const auto togli = [&] {
            s.Cn->esegui("DELETE FROM lc_articoli_foto WHERE codice LIKE 'FOTO-BENCH%'");
        };
        togli();
        const QString inserisci = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
        s.Cn->esegui(inserisci, {QString("FOTO-BENCH"), QString("foto-bench.jpg"), jpeg});
        s.Cn->esegui(inserisci, {QString("FOTO-BENCH-BMP"), QString("foto-bench.bmp"), bmp});
        s.Cn->esegui(inserisci, {QString("FOTO-BENCH-2"), QString("foto-bench-2.jpg"), seguente});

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

        // The 108 MB photo takes seconds to come: fewer runs.
        const int giriBmp = 3;
        Estremi cambioBmp, fermoBmp;
        for (int i = 0; i < giriBmp; ++i) {
            qint64 fermo = 0;
            cambioBmp.aggiungi(cambioRiga(foto, "foto-bench.bmp", "FOTO-BENCH-BMP", fermo));
            fermoBmp.aggiungi(fermo);
        }

        // The next row's photo, with no other photo asked (the box at rest on a row without one), and
        // while the large one is on its way; in turns.
        Estremi solo, dopoGrande;
        for (int i = 0; i < giri; ++i) {
            qint64 fermo = 0;
            foto.nonDisponibile(false);
            pausa(300);
            solo.aggiungi(cambioRiga(foto, "foto-bench-2.jpg", "FOTO-BENCH-2", fermo));
            foto.mostraArticolo("foto-bench.jpg", "FOTO-BENCH");
            pausa(300);
            dopoGrande.aggiungi(cambioRiga(foto, "foto-bench-2.jpg", "FOTO-BENCH-2", fermo));
            // What the large photo left behind settles before the next turn.
            pausa(2000);
        }

        // A held key over rows whose photos are the large JPEG, against the last row's photo asked alone;
        // in turns. Then rows stepped by hand over the same rows, and over rows whose photos are the BMP.
        const int nomiTasto = 6, cambiTasto = 60, cambiMano = 16, giriTasto = 3;
        QList<RigaFoto> righeJpeg, righeBmp;
        for (int i = 0; i < nomiTasto; ++i) {
            righeJpeg.append({QString("foto-bench-t%1.jpg").arg(i), QString("FOTO-BENCH-T%1").arg(i)});
            s.Cn->esegui(inserisci, {righeJpeg.back().codice, righeJpeg.back().libero5, jpeg});
        }
        s.Cn->esegui(inserisci, {QString("FOTO-BENCH-BMP2"), QString("foto-bench-2.bmp"), bmp});
        righeBmp = {{"foto-bench.bmp", "FOTO-BENCH-BMP"}, {"foto-bench-2.bmp", "FOTO-BENCH-BMP2"}};
        const auto tasto = CambiAPasso(foto, s, righeJpeg, cambiTasto, 30, giriTasto);
        const auto mano80 = CambiAPasso(foto, s, righeJpeg, cambiMano, 80, giriTasto);
        const auto mano400 = CambiAPasso(foto, s, righeJpeg, cambiMano, 400, giriTasto);
        const auto mano80Bmp = CambiAPasso(foto, s, righeBmp, cambiMano, 80, giriTasto);
        const auto mano400Bmp = CambiAPasso(foto, s, righeBmp, cambiMano, 400, giriTasto);
        s.Cn->esegui(
            "DELETE FROM lc_articoli_foto WHERE codice LIKE 'FOTO-BENCH-T%' OR codice = 'FOTO-BENCH-BMP2'");
        for (const auto* c : {&tasto, &mano80, &mano400, &mano80Bmp, &mano400Bmp})
            if (!c->fotoInMostra) return 1;

        const qint64 cliente = MigliorTempoClienteMariadb(
            host, password, "SELECT binario FROM lc_articoli_foto WHERE codice = 'FOTO-BENCH'", giri, true,
            {"--max-allowed-packet=1G"});
        togli();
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
        std::printf(
            "photo of %.1f MB (BMP, %d x %d): on show    %8.3f s, the window's longest stall %.3f s in the "
            "worst of %d runs (target: at most 0.3 s; %.3f s in the best)\n",
            bmp.size() / 1048576.0, misura.width(), misura.height(), cambioBmp.migliore / 1e9,
            fermoBmp.peggiore / 1e9, giriBmp, fermoBmp.migliore / 1e9);
        std::printf("next row's photo (%.1f MB of JPEG), on show, painted:\n", seguente.size() / 1048576.0);
        std::printf(
            "  with no other photo asked               %8.3f s in the worst of %d runs (%.3f s in the "
            "best)\n",
            solo.peggiore / 1e9, giri, solo.migliore / 1e9);
        std::printf(
            "  while the large one is on its way       %8.3f s in the worst of %d runs (%.3f s in the "
            "best), ratio %.2f (after the large one's ended session has left the server)\n",
            dopoGrande.peggiore / 1e9, giri, dopoGrande.migliore / 1e9,
            double(dopoGrande.peggiore) / double(solo.peggiore));
        std::printf("held key, %d row changes 30 ms apart over photos of %.1f MB, worst of %d runs:\n",
                    cambiTasto, jpeg.size() / 1048576.0, giriTasto);
        StampaCambiAPasso(tasto, " (target: at most 1.1)");
        for (const auto& [c, passo, byte, formato] :
             {std::tuple(&mano80, 80, jpeg.size(), "JPEG"), std::tuple(&mano400, 400, jpeg.size(), "JPEG"),
              std::tuple(&mano80Bmp, 80, bmp.size(), "BMP"),
              std::tuple(&mano400Bmp, 400, bmp.size(), "BMP")}) {
            std::printf(
                "rows stepped by hand, %d row changes %d ms apart over photos of %.1f MB (%s), worst of "
                "%d runs:\n",
                cambiMano, passo, byte / 1048576.0, formato, giriTasto);
            StampaCambiAPasso(*c, "");
        }
        return 0;
    });
}
