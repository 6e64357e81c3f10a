// The memory a family load adds, beside the size of its rows' data: the lens catalogue's contact-lens
// family (20,000 articles of 50 columns) loaded from the menu click to the painted grid, on a screen
// opened on no family after a first load has warmed what any load leaves behind (fonts, styles, the
// photo). Measured as the process's resident memory (free heap memory handed back first): its peak
// during the load and what stays while the family is on show, each less the resident memory before the
// click; the same for the bare fetch of the family's query, and the rows' data itself (the bytes of all
// their cells). Started by bench/run.sh, which prepares the server and rows.
//   bench_memoria HOST PASSWORD
#include "CaricamentoCatalogo.h"
#include "ControlloDati.h"
#include "fmContattologia.h"

#include <QFile>
#include <cstdio>
#include <malloc.h>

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

// Free heap memory given back to the system, then the peak set to what is resident now.
qint64 residenteDaQui() {
    malloc_trim(0);
    QFile azzera("/proc/self/clear_refs");
    if (azzera.open(QIODevice::WriteOnly)) azzera.write("5");
    return stato("VmRSS");
}

struct Misura {
    qint64 picco = 0, resta = 0;
};

// What `carica` adds to the resident memory: at its peak, and what stays afterwards.
template <class Carica> Misura misura(Carica&& carica) {
    const qint64 prima = residenteDaQui();
    carica();
    const qint64 picco = stato("VmHWM");
    malloc_trim(0);
    return {picco - prima, stato("VmRSS") - prima};
}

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
        {
            auto riscaldamento = schermoVuoto();
            caricaFamiglia(*riscaldamento);
        }
        auto f = schermoVuoto();
        const Misura famiglia = misura([&] { caricaFamiglia(*f); });
        const Recordset& rs = f->sorgenteArticoli()->recordset();
        const int righe = rs.recordCount(), colonne = rs.fieldCount();
        const qint64 datiRighe = rs.dati().byteCelle();
        const QString sql =
            "Select * from lc_articoli where GENERE = 'LAC_FIRMATO' ORDER BY ORDINAMENTO,MODELLO";
        f.reset();
        Recordset soloLettura;
        const Misura lettura = misura([&] { soloLettura = sessione().Cn->interroga(sql); });
        if (soloLettura.recordCount() != righe) {
            std::fprintf(stderr, "the family shows %d rows, its query gives %d\n", righe,
                         soloLettura.recordCount());
            return 1;
        }
        std::printf("contact lenses listed: %d rows x %d columns, %.1f MB of row data\n", righe, colonne,
                    datiRighe / 1e6);
        std::printf("family load   peak %+7.1f MB (%.2f x)   on show %+7.1f MB (%.2f x, target: at most 2)\n",
                    famiglia.picco / 1e6, double(famiglia.picco) / double(datiRighe), famiglia.resta / 1e6,
                    double(famiglia.resta) / double(datiRighe));
        std::printf("bare fetch    peak %+7.1f MB (%.2f x)   kept    %+7.1f MB (%.2f x)\n",
                    lettura.picco / 1e6, double(lettura.picco) / double(datiRighe), lettura.resta / 1e6,
                    double(lettura.resta) / double(datiRighe));
        return 0;
    });
}
