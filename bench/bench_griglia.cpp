// Binding and showing the article grid against fetching its rows: the data control's refresh of
// 20,000 articles alone, then refresh, binding, the layout's column settings and the first paint of the
// grid, best of several runs each. Started by bench/run.sh, which prepares the server and the rows.
//   bench_griglia HOST PASSWORD
#include "Avvio.h"
#include "ControlloDati.h"
#include "GrigliaDati.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_griglia HOST PASSWORD\n");
        return 2;
    }
    ControlloDati controllo;
    controllo.setConnectionString(CostruisciStringaConnessione(argv[1], "dblucenta", "dblucenta", argv[2]));
    controllo.setRecordSource("Select * from lc_articoli where ID <= ? ORDER BY ORDINAMENTO,MODELLO",
                              {20000});
    const int giri = 5;

    qint64 soloLettura = -1;
    for (int i = 0; i < giri; ++i) {
        QElapsedTimer t;
        t.start();
        controllo.refresh();
        const qint64 ns = t.nsecsElapsed();
        if (soloLettura < 0 || ns < soloLettura) soloLettura = ns;
    }

    GrigliaDati griglia;
    griglia.resize(1200, 700);
    griglia.show();
    griglia.setDataSource(&controllo);
    QCoreApplication::processEvents();
    qint64 conGriglia = -1;
    for (int i = 0; i < giri; ++i) {
        QElapsedTimer t;
        t.start();
        controllo.refresh(); // the grid rebinds
        for (int k = 27; k <= 50; ++k)
            griglia.columns(k).setHidden(true);
        for (int k : {15, 16, 17, 19, 35}) {
            griglia.columns(k).style().setFormat("Currency");
            griglia.columns(k).style().setTextAlignment(sgAlignRightCenter);
        }
        griglia.columns(3).setWidth(5000);
        griglia.setRedrawEnabled(false);
        for (int r = 1; r < griglia.rowCount(); ++r)
            if (griglia.cellAt(r, 31).toString() == QLatin1String("S")) {
                griglia.rowStyle(r).setBackColor(0xC0FFC0);
                griglia.rowStyle(r).setBackColor2(0xC0FFC0);
            }
        griglia.setRedrawEnabled(true);
        griglia.repaint();
        QCoreApplication::processEvents();
        const qint64 ns = t.nsecsElapsed();
        if (conGriglia < 0 || ns < conGriglia) conGriglia = ns;
    }
    std::printf("rows %d x %d columns\n", controllo.recordset().recordCount(),
                controllo.recordset().fieldCount());
    std::printf("refresh only                       %8.3f s\n", soloLettura / 1e9);
    std::printf("refresh, bind, layout, colour, paint %6.3f s\n", conGriglia / 1e9);
    std::printf("ratio                              %8.2f\n", double(conGriglia) / double(soloLettura));
    return 0;
}
