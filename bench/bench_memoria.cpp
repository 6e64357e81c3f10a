// The memory a family load adds, beside the size of its rows' data: the lens catalogue's contact-lens
// family (20,000 articles of 50 columns at the default rows) loaded from the menu click to the painted
// grid, each time on a screen opened on no family, the screen before it closed. Measured as the
// process's resident memory as the program leaves it (the benchmark gives nothing back to the system of
// its own): its peak during the load and what stays while the family is on show, each less the resident
// memory before the click. The target holds for the worst load: the first of the session, which also
// warms what any load leaves behind (fonts, styles, the photo) and finds no room freed by an earlier
// one, or one of the next. The same for the bare fetch of the family's query, and the rows' data itself
// (the bytes of all their cells). Started by bench/run.sh, which prepares the server and rows.
//   bench_memoria HOST PASSWORD
#include "CaricamentoCatalogo.h"
#include "ControlloDati.h"
#include "fmContattologia.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM"), in bytes.
qint64 stato(const char* campo) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(campo) && riga.at(qsizetype(std::strlen(campo))) == ':')
            return riga.mid(qsizetype(std::strlen(campo)) + 1).trimmed().split(' ').first().toLongLong() *
                   1024;
    return -1;
}

// The peak set to what is resident now, which is returned.
qint64 residenteDaQui() {
    QFile azzera("/proc/self/clear_refs");
    if (azzera.open(QIODevice::WriteOnly)) azzera.write("5");
    return stato("VmRSS");
}

struct Misura {
    qint64 picco = 0, resta = 0;
    // The worse of this and `altra`, figure by figure.
    Misura peggiore(const Misura& altra) const {
        return {std::max(picco, altra.picco), std::max(resta, altra.resta)};
    }
};

// What `carica` adds to the resident memory: at its peak, and what stays afterwards.
template <class Carica> Misura misura(Carica&& carica) {
    const qint64 prima = residenteDaQui();
    carica();
    return {stato("VmHWM") - prima, stato("VmRSS") - prima};
}

// How many loads each figure is the worst of.
constexpr int Giri = 3;

std::unique_ptr<fmContattologia> schermoVuoto() {
    auto f = std::make_unique<fmContattologia>();
    f->IndiceMenu = -1; // opens on no family
    f->apri();
    QCoreApplication::processEvents();
    return f;
}

void caricaFamiglia(fmContattologia& f) {
    f.imgMenu_Click(1);
    f.findChild<QWidget*>("griDati")->repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(argc, argv, "bench_memoria", [](const QString&, const QString&) {
        Misura prima, seguenti;
        int righe = 0, colonne = 0;
        qint64 datiRighe = 0;
        for (int i = 0; i <= Giri; ++i) {
            auto f = schermoVuoto();
            const Misura m = misura([&] { caricaFamiglia(*f); });
            if (i == 0)
                prima = m;
            else
                seguenti = seguenti.peggiore(m);
            const Recordset& rs = f->sorgenteArticoli()->recordset();
            righe = rs.recordCount();
            colonne = rs.fieldCount();
            datiRighe = rs.dati().byteCelle();
        }
        const QString sql =
            "Select * from lc_articoli where GENERE = 'LAC_FIRMATO' ORDER BY ORDINAMENTO,MODELLO";
        Misura lettura;
        for (int i = 0; i < Giri; ++i) {
            Recordset soloLettura;
            lettura = lettura.peggiore(misura([&] { soloLettura = sessione().Cn->interroga(sql); }));
            if (soloLettura.recordCount() != righe) {
                std::fprintf(stderr, "the family shows %d rows, its query gives %d\n", righe,
                             soloLettura.recordCount());
                return 1;
            }
        }
        const Misura peggiore = prima.peggiore(seguenti);
        const auto riga = [&](const char* nome, const Misura& m, const char* resta) {
            std::printf("%-28s peak %+7.1f MB (%.2f x)   %s %+7.1f MB (%.2f x)", nome, m.picco / 1e6,
                        double(m.picco) / double(datiRighe), resta, m.resta / 1e6,
                        double(m.resta) / double(datiRighe));
        };
        std::printf("contact lenses listed: %d rows x %d columns, %.1f MB of row data\n", righe, colonne,
                    datiRighe / 1e6);
        riga("family load, worst", peggiore, "on show");
        std::printf(" (target: at most 2)\n");
        riga("  the first of the session", prima, "on show");
        std::printf("\n");
        riga(qPrintable(QString("  the worst of the next %1").arg(Giri)), seguenti, "on show");
        std::printf("\n");
        riga(qPrintable(QString("bare fetch, worst of %1").arg(Giri)), lettura, "kept   ");
        std::printf("\n");
        return 0;
    });
}
