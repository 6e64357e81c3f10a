// Fetch speed of the data layer against MariaDB's own C library and the mariadb command-line client: the
// same query on the same server, all with compression, best of several runs each; and against the ODBC
// driver's own floor, the same statement over the same connection string with nothing of ours. The data
// layer's run and the others take turns, so that a change of the machine's load falls on all. The target
// is on what the data layer adds to the driver: the median of the ratios of each turn's data-layer run to
// the driver's run of the same turn, printed with the least and the most of them. Started by
// bench/run.sh, which prepares the server and the rows.
//   bench_fetch HOST PASSWORD
#include "Avvio.h"
#include "ClienteCApi.h"
#include "ClienteMariadb.h"
#include "ClienteOdbcNudo.h"
#include "ConnessioneServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void migliore(qint64& finora, qint64 ns) {
    if (finora < 0 || ns < finora) finora = ns;
}

double mediana(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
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

    const QString stringa = CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password);
    ConnessioneServer cn;
    cn.apri(stringa, {});
    ClienteCApi capi(host, password);
    ClienteOdbcNudo odbc(stringa);
    if (!capi.aperto() || !odbc.aperto()) return 1;

    qint64 strato = -1, testo = -1, binario = -1, driver = -1, esecuzione = -1;
    int righe = 0, colonne = 0;
    qint64 byte = 0;
    ClienteCApi::Giro giroTesto, giroBinario, giroDriver, giroEsecuzione;
    std::vector<double> sulDriver; // each turn's data-layer run over its driver run
    for (int i = 0; i < giri; ++i) {
        qint64 questo = 0;
        {
            QElapsedTimer t;
            t.start();
            Recordset rs = cn.interroga(sql);
            questo = t.nsecsElapsed();
            migliore(strato, questo);
            righe = rs.recordCount();
            colonne = rs.fieldCount();
            byte = rs.dati().byteCelle();
        } // the rows are freed outside the time, as the C library's are
        const qint64 t = capi.testo(sql.toUtf8(), &giroTesto);
        const qint64 b = capi.binario(sql.toUtf8(), &giroBinario);
        const qint64 d = odbc.esegui(sql.toUtf8(), true, &giroDriver);
        const qint64 e = odbc.esegui(sql.toUtf8(), false, &giroEsecuzione);
        if (t < 0 || b < 0 || d < 0 || e < 0) return 1;
        migliore(testo, t);
        migliore(binario, b);
        migliore(driver, d);
        migliore(esecuzione, e);
        sulDriver.push_back(double(questo) / double(d));
    }
    const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
    if (cliente < 0) return 1;
    if (giroTesto.righe != righe || giroBinario.righe != righe || giroDriver.righe != righe ||
        giroEsecuzione.righe != righe || giroTesto.byte != byte || giroDriver.byte != byte) {
        std::fprintf(stderr,
                     "the roads saw different rows: %d / %lld / %lld / %lld / %lld rows, %lld / %lld / %lld "
                     "bytes\n",
                     righe, giroTesto.righe, giroBinario.righe, giroDriver.righe, giroEsecuzione.righe, byte,
                     giroTesto.byte, giroDriver.byte);
        return 1;
    }
    std::printf("rows %d x %d columns, %.1f MB of cells\n", righe, colonne, byte / 1e6);
    std::printf("data layer                        %8.3f s\n", strato / 1e9);
    std::printf("libmariadb, text protocol         %8.3f s\n", testo / 1e9);
    std::printf("libmariadb, binary protocol       %8.3f s   (the protocol of every ODBC result)\n",
                binario / 1e9);
    std::printf("mariadb --compress                %8.3f s\n", cliente / 1e9);
    std::printf("ODBC driver alone, fetch          %8.3f s   (bound blocks of text, every cell walked)\n",
                driver / 1e9);
    std::printf("ODBC driver alone, execution      %8.3f s   (the result stored, no row fetched)\n",
                esecuzione / 1e9);
    std::printf("ratio to libmariadb's text fetch  %8.2f\n", double(strato) / double(testo));
    std::printf("ratio to libmariadb's binary fetch %7.2f\n", double(strato) / double(binario));
    std::printf("ratio to the mariadb client       %8.2f\n", double(strato) / double(cliente));
    std::printf("ratio to the ODBC driver alone    %8.2f   (best to best)\n",
                double(strato) / double(driver));
    const QByteArray turni = "  median of the " + QByteArray::number(giri) + " turns' ratios";
    std::printf("%-34s%8.2f (target: at most 1.1); from %.2f to %.2f\n", turni.constData(),
                mediana(sulDriver), *std::min_element(sulDriver.begin(), sulDriver.end()),
                *std::max_element(sulDriver.begin(), sulDriver.end()));
    std::printf("the driver alone to libmariadb's text fetch: %.2f (fetch), %.2f (execution)\n",
                double(driver) / double(testo), double(esecuzione) / double(testo));
    return 0;
}
