// Starts like the client on the installation beside the executable, then logs in the optician named by
// DEMO_OTTICO (the administrator when it is "ADMIN") without the login screen, as a successful login
// would, and shows the home page. For screenshots and for looking at the home page while the login
// screen is being built; not part of the product.
#include "AccessoProva.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "BrowserWeb.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Navigazione.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "ggiornaAccesso.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    ServiziQt servizi;
    BrowserIncorporato::impostaFabbrica([](QWidget* genitore) { return new BrowserWeb(genitore); });

    PassiAvvio passi;
    passi.mostraLogin = [] {
        Trappa("vetrina", [] {
            Sessione& s = sessione();
            Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI");
            const QString codice = qEnvironmentVariable("DEMO_OTTICO", "RSS001");
            if (codice.compare("ADMIN", Qt::CaseInsensitive) == 0)
                SimulaAccessoAmministratore(ImpostazioniInstallazione::valore("CodiceAmministratore"));
            else
                SimulaAccessoOttico(codice);
            if (s.connIni.sede != QLatin1String("S") && s.Connesso) ggiornaAccesso("entrata");
            MostraHomePage();
        });
    };
    Main(passi);
    const QWidgetList finestre = QApplication::topLevelWidgets();
    if (std::none_of(finestre.cbegin(), finestre.cend(), [](QWidget* w) { return w->isVisible(); })) return 0;
    return app.exec();
}
