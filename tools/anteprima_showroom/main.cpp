// A developer's way into the showroom for the demo's screenshots without the login and the home page:
// starts as the client does (conn.ini, the server connection), opens the local database and the cart,
// logs a demo optician in as the head office does, then shows the showroom modally for a tile. Not part
// of the product.
//   anteprima_showroom [INDICE_MENU [CODICE_OTTICO [ARTICOLO [dettaglio | CONTROLLO=VALORE...]]]]
// (defaults 0 and RSS001). With ARTICOLO the row of that article code becomes current and its quantity
// panel opens ("dettaglio": its detail panel); each CONTROLLO=VALORE then sets a combo's or a field's
// text in the quantity panel.
#include "AccessoProva.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "ArticoloInAnteprima.h"
#include "Avvio.h"
#include "ControlloDati.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "PannelloShowroom.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "StatoShowRoom.h"
#include "fmShowRoom.h"

#include <QApplication>
#include <QTimer>

namespace {

// Makes the row of article `codice` current and opens its quantity or detail panel.
void apriPannello(fmShowRoom& schermo, const QString& codice, const QStringList& scelte) {
    if (!RendiCorrenteArticolo(schermo, codice)) return;
    if (scelte.value(0) == QLatin1String("dettaglio")) {
        schermo.imgDettaglioArticolo_Click();
        return;
    }
    schermo.griDati_DblClick();
    ImpostaScelte(schermo.pannelloQuantita(), scelte);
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
        Trappa("anteprima", [&] {
            Sessione& s = sessione();
            Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI");
            QString sql = "Select * from Carrello";
            Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
            SimulaAccessoOttico(codice);
            ApriCarrello();
        });
        StatoShowRoom& stato = StatoShowRoom::delProgramma();
        stato.IndiceMenu = int16_t(indice);
        fmShowRoom schermo(stato);
        QStringList scelte;
        for (int i = 4; i < argc; ++i)
            scelte << QString::fromLocal8Bit(argv[i]);
        if (argc > 3) {
            const QString articolo = QString::fromLocal8Bit(argv[3]);
            // Once the first family is on show.
            auto* attesa = new QTimer(&schermo);
            attesa->setInterval(100);
            QObject::connect(attesa, &QTimer::timeout, &schermo, [&schermo, attesa, articolo, scelte] {
                const auto* griglia = schermo.findChild<GrigliaDati*>("griDati");
                if (!griglia || !griglia->isVisible()) return;
                attesa->stop();
                apriPannello(schermo, articolo, scelte);
            });
            attesa->start();
        }
        schermo.apriModale();
    };
    Main(passi);
    return 0;
}
