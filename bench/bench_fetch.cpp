// Fetch speed of the data layer against MariaDB's own C library and the mariadb command-line client: the
// same query on the same server, all with compression, best of several runs each. The data layer's run
// and the C library's runs take turns, so that a change of the machine's load falls on both. Started by
// bench/run.sh, which prepares the server and the rows.
//   bench_fetch HOST PASSWORD
#include "Avvio.h"
#include "ClienteCApi.h"
#include "ClienteMariadb.h"
#include "ConnessioneServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void migliore(qint64& finora, qint64 ns) {
    if (finora < 0 || ns < finora) finora = ns;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_fetch HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const QString sql = "SELECT * FROM lc_articoli";
    const int giri = 7;

    ConnessioneServer cn;
    cn.apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    ClienteCApi capi(host, password);
    if (!capi.aperto()) return 1;

    qint64 strato = -1, testo = -1, binario = -1;
    int righe = 0, colonne = 0;
    qint64 byte = 0;
    ClienteCApi::Giro giroTesto, giroBinario;
    for (int i = 0; i < giri; ++i) {
        {
            QElapsedTimer t;
            t.start();
            Recordset rs = cn.interroga(sql);
            migliore(strato, t.nsecsElapsed());
            righe = rs.recordCount();
            colonne = rs.fieldCount();
            byte = rs.dati().byteCelle();
        } // the rows are freed outside the time, as the C library's are
        const qint64 t = capi.testo(sql.toUtf8(), &giroTesto);
        const qint64 b = capi.binario(sql.toUtf8(), &giroBinario);
        if (t < 0 || b < 0) return 1;
        migliore(testo, t);
        migliore(binario, b);
    }
    const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
    if (cliente < 0) return 1;
    if (giroTesto.righe != righe || giroBinario.righe != righe || giroTesto.byte != byte) {
        std::fprintf(stderr, "the roads saw different rows: %d / %lld / %lld rows, %lld / %lld bytes\n",
                     righe, giroTesto.righe, giroBinario.righe, byte, giroTesto.byte);
        return 1;
    }
    std::printf("rows %d x %d columns, %.1f MB of cells\n", righe, colonne, byte / 1e6);
    std::printf("data layer                        %8.3f s\n", strato / 1e9);
    std::printf("libmariadb, text protocol         %8.3f s\n", testo / 1e9);
    std::printf("libmariadb, binary protocol       %8.3f s   (the protocol of every ODBC result)\n",
                binario / 1e9);
    std::printf("mariadb --compress                %8.3f s\n", cliente / 1e9);
    std::printf("ratio to libmariadb's text fetch  %8.2f (target: at most 1.3)\n",
                double(strato) / double(testo));
    std::printf("ratio to libmariadb's binary fetch %7.2f\n", double(strato) / double(binario));
    std::printf("ratio to the mariadb client       %8.2f\n", double(strato) / double(cliente));
    return 0;
}
