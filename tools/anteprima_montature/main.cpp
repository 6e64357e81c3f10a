// A developer's way into the designer-frames catalogue for the demo and its screenshots without the login
// and the home page: starts as the client does (conn.ini, the server connection), fills the session of a
// demo optician as the login fills it, then shows the catalogue modally for a tile. Not part of the
// product.
//   anteprima_montature [INDICE_MENU [CODICE_OTTICO [LINEA [quantita|dettaglio|foto]]]]
// (defaults 0 and RSS001). With LINEA ("-" for none, "_" for a blank) the frames tab searches that line; then "quantita"
// opens the quantity panel, "dettaglio" the detail panel, "foto" the enlarged photo of the first row of
// the tab shown.
#include "Avvio.h"
#include "CasellaCombinata.h"
#include "EntraComeOttico.h"
#include "ServiziQt.h"
#include "fmMontatureFirmate.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");
    ServiziQt servizi;

    const int indice = argc > 1 ? QString(argv[1]).toInt() : 0;
    const QString codice = argc > 2 ? QString(argv[2]) : QStringLiteral("RSS001");
    // "_" stands for a blank, so that a line's name passes as one argument.
    const QString linea = argc > 3 ? QString::fromLocal8Bit(argv[3]).replace('_', ' ') : QString();
    const QString azione = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    PassiAvvio passi;
    passi.mostraLogin = [&] {
        if (!EntraComeOttico(codice)) {
            qWarning("optician %s not found", qPrintable(codice));
            return;
        }
        fmMontatureFirmate schermo;
        schermo.IndiceScheda = 1;
        schermo.IndiceMenu = int16_t(indice);
        QTimer::singleShot(300, &schermo, [&] {
            if (!linea.isEmpty() && linea != QLatin1String("-")) {
                schermo.findChild<CasellaCombinata*>("cbDati_2")->impostaTesto(linea);
                schermo.imgCerca_Click();
            }
            if (azione == QLatin1String("quantita"))
                schermo.imgAggiungiCarrello_Click();
            else if (azione == QLatin1String("dettaglio"))
                schermo.imgDettaglioArticolo_Click();
            else if (azione == QLatin1String("foto"))
                schermo.schedaAttiva() == 1 ? schermo.imgFotoOcchiali_Click() : schermo.imgFoto_Click();
        });
        schermo.apriModale();
    };
    Main(passi);
    return 0;
}
