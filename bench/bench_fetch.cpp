// Fetch speed of the data layer against the mariadb command-line client: the same query on the same
// server, best of several runs each. Started by bench/run.sh, which prepares the server and the rows.
//   bench_fetch HOST PASSWORD [ROWS]
#include "Avvio.h"
#include "ClienteMariadb.h"
#include "ConnessioneServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_fetch HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const QString sql = "SELECT * FROM lc_articoli";
    const int giri = 5;

    ConnessioneServer cn;
    cn.apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    qint64 migliorClient = -1, migliorCliente = -1;
    int righe = 0, colonne = 0;
    for (int i = 0; i < giri; ++i) {
        QElapsedTimer t;
        t.start();
        Recordset rs = cn.interroga(sql);
        const qint64 ms = t.nsecsElapsed();
        righe = rs.recordCount();
        colonne = rs.fieldCount();
        if (migliorClient < 0 || ms < migliorClient) migliorClient = ms;
    }
    migliorCliente = MigliorTempoClienteMariadb(host, password, sql, giri);
    if (migliorCliente < 0) return 1;
    std::printf("rows %d x %d columns\n", righe, colonne);
    std::printf("data layer       %8.3f s\n", migliorClient / 1e9);
    std::printf("mariadb --compress %6.3f s\n", migliorCliente / 1e9);
    std::printf("ratio            %8.2f (target: at most 1.25)\n",
                double(migliorClient) / double(migliorCliente));
    return 0;
}
