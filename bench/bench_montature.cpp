// The designer-frames screen against fetching its rows: the collection search of 20,000 frames with the
// photo join ("Solo con Foto" ticked), from the search click until the grid shows them coloured (the
// statement, binding, layout, availability colours, count, the first frame's photo and the paint), and
// the export of those rows to an Excel 97-2003 workbook, each against the mariadb command-line client
// with compression fetching the same statement. Best of several runs each. Started by bench/run.sh, which
// prepares the server, the frames and their photo rows.
//   bench_montature HOST PASSWORD
#include "Avvio.h"
#include "CaricamentoCatalogo.h"
#include "CasellaCombinata.h"
#include "ClienteMariadb.h"
#include "GrigliaDati.h"
#include "RicercaOcchiali.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Shell.h"
#include "fmMontatureFirmate.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {

// Opens nothing: the export's file is only written.
class ShellMuta : public Shell {
public:
    bool apri(const QString&) override { return true; }
    bool avvia(const QString&, const QStringList&) override { return true; }
};

// The statement with its bound values written in, for the command-line client (the bench's values hold
// no apostrophe).
QString conValori(const IstruzioneSql& istruzione) {
    QString sql = istruzione.sql;
    for (const QVariant& v : istruzione.parametri) {
        const int k = sql.indexOf(QLatin1Char('?'));
        sql.replace(k, 1, QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
    }
    return sql;
}

} // namespace

int main(int argc, char** argv) {
    return EseguiBenchCatalogo(
        argc, argv, "bench_montature", [](const QString& host, const QString& password) {
            const int giri = GiriBench;
            Sessione& s = sessione();
            ShellMuta shell;
            Servizi::impostaShell(&shell);

            // Every frame's photo a small real picture.
            QImage immagine(160, 120, QImage::Format_RGB32);
            immagine.fill(QColor(0x30, 0x60, 0xa0));
            QByteArray jpeg;
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            immagine.save(&b, "JPG", 85);
            s.Cn->esegui("UPDATE lc_articoli_foto SET binario = ?", {jpeg});

            FiltriOcchiali filtri;
            filtri.linea = "LINEA BENCH";
            filtri.soloConFoto = true;
            const QString sql = conValori(IstruzioneRicercaOcchiali(filtri));

            fmMontatureFirmate f;
            f.IndiceScheda = 1;
            f.IndiceMenu = 0;
            f.apri();
            QCoreApplication::processEvents();
            auto* griglia = f.findChild<GrigliaDati*>("griDatiOcchiali");
            f.findChild<CasellaCombinata*>("cbDati_2")->impostaTesto(filtri.linea);
            f.findChild<QCheckBox*>("chkFotoDisp")->setChecked(true);

            qint64 ricerca = -1;
            qint64 esportazione = -1;
            int righe = 0;
            for (int i = 0; i < giri; ++i) {
                QElapsedTimer t;
                t.start();
                f.imgCerca_Click();
                griglia->repaint();
                QCoreApplication::processEvents();
                const qint64 ns = t.nsecsElapsed();
                righe = griglia->rowCount() - 1;
                if (ricerca < 0 || ns < ricerca) ricerca = ns;

                t.restart();
                f.sbEsporta_Excel();
                const qint64 ne = t.nsecsElapsed();
                if (esportazione < 0 || ne < esportazione) esportazione = ne;
            }
            f.imgBack_Click();

            const qint64 cliente = MigliorTempoClienteMariadb(host, password, sql, giri);
            if (cliente < 0) return 1;
            std::printf("frames listed with their photo: %d rows\n", righe);
            std::printf("search click to grid shown   %8.3f s\n", ricerca / 1e9);
            std::printf("export of the grid           %8.3f s\n", esportazione / 1e9);
            std::printf("mariadb --compress           %8.3f s\n", cliente / 1e9);
            std::printf("search ratio                 %8.2f (target: at most 1.5)\n",
                        double(ricerca) / double(cliente));
            std::printf("export ratio                 %8.2f (target: at most 1.0)\n",
                        double(esportazione) / double(cliente));
            return 0;
        });
}
