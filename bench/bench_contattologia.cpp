// The lens catalogue's family load against fetching its rows: from the click on the contact-lens entry
// of the family menu until the grid shows the family's 20,000 articles (supplier list, query, binding,
// layout, count, photo, availability colours and the paint), against the mariadb command-line client
// with compression fetching the same rows. Best of several runs each; each run opens a fresh screen, so
// that the supplier list is read every time. Started by bench/run.sh, which prepares the server and rows.
//   bench_contattologia HOST PASSWORD
#include "Avvio.h"
#include "ClienteMariadb.h"
#include "ConnessioneServer.h"
#include "DialoghiQt.h"
#include "GrigliaDati.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"
#include "fmContattologia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_contattologia HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const int giri = 5;

    // A program folder whose settings point the catalogue's data control at the bench server.
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    QFile impostazioni(cartella.filePath("impostazioni.ini"));
    impostazioni.open(QIODevice::WriteOnly);
    impostazioni.write(
        ("[impostazioni]\nServerCatalogo=" + host + "\nPasswordServer=" + password + "\n").toUtf8());
    impostazioni.close();
    DialoghiQt dialoghi;
    Servizi::impostaDialoghi(&dialoghi);

    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    s.Connesso = true;
    s.EsclusivoOttico = 1;
    s.MagazzinoOttico = 1;
    s.MagazzinoOtticoTesto = "1";

    qint64 schermo = -1;
    int righe = 0;
    for (int i = 0; i < giri; ++i) {
        fmContattologia f;
        f.IndiceMenu = -1; // opens empty: the load below is the one timed
        f.apri();
        QCoreApplication::processEvents();
        auto* griglia = f.findChild<GrigliaDati*>("griDati");
        QElapsedTimer t;
        t.start();
        f.imgMenu_Click(1);
        griglia->repaint();
        QCoreApplication::processEvents();
        const qint64 ns = t.nsecsElapsed();
        righe = griglia->rowCount() - 1;
        if (schermo < 0 || ns < schermo) schermo = ns;
    }

    const QString sql = "Select * from lc_articoli where GENERE = 'LAC_FIRMATO' ORDER BY ORDINAMENTO,MODELLO";
    const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
    if (cliente < 0) return 1;
    std::printf("contact lenses listed: %d rows\n", righe);
    std::printf("menu click to grid shown  %8.3f s\n", schermo / 1e9);
    std::printf("mariadb --compress        %8.3f s\n", cliente / 1e9);
    std::printf("ratio                     %8.2f (target: at most 1.5)\n", double(schermo) / double(cliente));
    return 0;
}
