// The lens catalogue's family load against fetching its rows: from the click on the contact-lens entry
// of the family menu until the grid shows the family's 20,000 articles (supplier list, query, binding,
// layout, count, photo, availability colours and the paint), against the mariadb command-line client
// with compression fetching the same rows. Best of several runs each; each run opens a fresh screen, so
// that the supplier list is read every time. Started by bench/run.sh, which prepares the server and rows.
//   bench_contattologia HOST PASSWORD
#include "CaricamentoCatalogo.h"
#include "ClienteMariadb.h"
#include "fmContattologia.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(
        argc, argv, "bench_contattologia", [](const QString& host, const QString& password) {
            const int giri = GiriBench;
            int righe = 0;
            const qint64 schermo = MigliorCaricamentoFamiglia(
                giri,
                [] {
                    auto f = std::make_unique<fmContattologia>();
                    f->IndiceMenu = -1; // opens empty: the load timed is the menu click
                    return f;
                },
                1, righe);

            const QString sql =
                "Select * from lc_articoli where GENERE = 'LAC_FIRMATO' ORDER BY ORDINAMENTO,MODELLO";
            const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
            if (cliente < 0) return 1;
            std::printf("contact lenses listed: %d rows\n", righe);
            std::printf("menu click to grid shown  %8.3f s\n", schermo / 1e9);
            std::printf("mariadb --compress        %8.3f s\n", cliente / 1e9);
            std::printf("ratio                     %8.2f (target: at most 1.5)\n",
                        double(schermo) / double(cliente));
            return 0;
        });
}
