// A developer's way into the lens catalogue for the demo and its screenshots, while the screen is not
// reached through the login and the home page: starts as the client does (conn.ini, the server
// connection), opens the local database and fills the session of a demo optician as the login fills it,
// then shows the catalogue modally for a tile. Not part of the product.
//   anteprima_contattologia [INDICE_MENU [CODICE_OTTICO [ARTICOLO [CONTROLLO=VALORE...]]]]
// (defaults 0 and RSS001). With ARTICOLO the purchase panel opens for that article code of the loaded
// family, and each CONTROLLO=VALORE then sets one of its controls: a combo's or a field's text, an
// option chosen ("optUM_1=").
#include "ArticoloInAnteprima.h"
#include "Avvio.h"
#include "ControlloDati.h"
#include "EntraComeOttico.h"
#include "PannelloAcquisto.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "fmContattologia.h"

#include <QApplication>
#include <QTimer>

namespace {

// Opens the purchase panel for the article `codice` of the screen's grid and sets its controls.
void apriPannello(fmContattologia& schermo, const QString& codice, const QStringList& scelte) {
    if (!RendiCorrenteArticolo(schermo, codice)) return;
    schermo.griDati_DblClick();
    ImpostaScelte(schermo.pannelloAcquisto(), scelte);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");
    ServiziQt servizi;

    const int indice = argc > 1 ? QString(argv[1]).toInt() : 0;
    const QString codice = argc > 2 ? QString(argv[2]) : QStringLiteral("RSS001");
    PassiAvvio passi;
    passi.mostraLogin = [&] {
        if (!EntraComeOttico(codice)) {
            qWarning("optician %s not found", qPrintable(codice));
            return;
        }
        if (argc <= 3) {
            fmContattologia::mostraModale(nullptr, int16_t(indice));
            return;
        }
        fmContattologia schermo;
        schermo.IndiceMenu = int16_t(indice);
        QStringList scelte;
        for (int i = 4; i < argc; ++i)
            scelte << QString::fromLocal8Bit(argv[i]);
        const QString articolo = QString::fromLocal8Bit(argv[3]);
        QTimer::singleShot(300, &schermo, [&] { apriPannello(schermo, articolo, scelte); });
        schermo.apriModale();
    };
    Main(passi);
    return 0;
}
