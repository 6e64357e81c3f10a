// The showroom's family load against fetching its rows: from the click on the frames entry of the
// family menu until the grid shows the family's 20,000 articles (the six filter lists, query, binding,
// layout, count, photo, availability colours and the paint), against the mariadb command-line client
// with compression fetching the same rows. Best of several runs each; each run opens a fresh screen, so
// that the filter lists are read every time. Started by bench/run.sh, which prepares the server and rows.
//   bench_showroom HOST PASSWORD
#include "CaricamentoCatalogo.h"
#include "ClienteMariadb.h"
#include "StatoShowRoom.h"
#include "fmShowRoom.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(
        argc, argv, "bench_showroom", [](const QString& host, const QString& password) {
            const int giri = GiriBench;
            StatoShowRoom stato;
            stato.IndiceMenu = -1; // opens empty: the load timed is the menu click
            int righe = 0;
            const qint64 schermo = MigliorCaricamentoFamiglia(
                giri, [&stato] { return std::make_unique<fmShowRoom>(stato); }, 0, righe);

            const QString sql =
                "Select * from lc_articoli where (GENERE = 'MONTATURE' or GENERE = 'PREMONTATI') "
                "ORDER BY GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO";
            const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
            if (cliente < 0) return 1;
            std::printf("frames listed: %d rows\n", righe);
            std::printf("menu click to grid shown  %8.3f s\n", schermo / 1e9);
            std::printf("mariadb --compress        %8.3f s\n", cliente / 1e9);
            std::printf("ratio                     %8.2f (target: at most 1.3)\n",
                        double(schermo) / double(cliente));
            return 0;
        });
}
