// Starts like the client on the installation beside the executable, then logs in the optician named by
// DEMO_OTTICO (the administrator when it is "ADMIN") without the login screen, as a successful login
// would, and shows the home page. With DEMO_SCHERMO=fmOrdiniConCarta it then opens the card-payment
// screen over the home page as the home page's menu opens its screens (no screen of the product opens
// it), with the real payment component; fmStorico and fmAreaRiservata open the history and the
// documents the same way (the menu's entries 2 and 4 open them in the product). With DEMO_MESSAGGIO=N a
// message box of the dialogs service then shows over the home page an error text of N characters, a run
// without blanks after its first line, as a gateway or a driver might give it. For screenshots and for
// looking at screens the product does not reach; not part of the product.
#include "AccessoProva.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "BrowserWeb.h"
#include "Dialoghi.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Navigazione.h"
#include "PagamentoCartaHttps.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "fmAreaRiservata.h"
#include "fmHomePage.h"
#include "fmOrdiniConCarta.h"
#include "fmRegistra.h"
#include "fmStorico.h"
#include "ggiornaAccesso.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    ServiziQt servizi;
    BrowserWeb::installa();
    Servizi::impostaFinestraRegistrazione(fmRegistra::Mostra);
    PagamentoCartaHttps::installa();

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
        // A screen of the orders over the home page, opened as the home page's menu opens its screens.
        const QString schermo = qEnvironmentVariable("DEMO_SCHERMO");
        void (*apri)(QWidget*) =
            schermo == QLatin1String("fmOrdiniConCarta")  ? &fmOrdiniConCarta::mostraModale
            : schermo == QLatin1String("fmStorico")       ? &fmStorico::mostraModale
            : schermo == QLatin1String("fmAreaRiservata") ? &fmAreaRiservata::mostraModale
                                                          : nullptr;
        if (apri)
            QTimer::singleShot(0, [apri] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* home = qobject_cast<fmHomePage*>(w);
                    if (!home || !home->isVisible()) continue;
                    home->imgMenuCarrello->hide();
                    home->lbQtaCarrello2->hide();
                    home->picOscura->show();
                    home->picOscura->raise();
                    apri(home);
                    home->Form_Activate();
                    return;
                }
            });
        const int caratteri = qEnvironmentVariableIntValue("DEMO_MESSAGGIO");
        if (caratteri > 0)
            QTimer::singleShot(0, [caratteri] {
                const QString testo =
                    QStringLiteral("Attenzione, si è verificato un errore:\n") +
                    QStringLiteral("Errore17TerminaleNonAbilitato").repeated(caratteri / 29 + 1);
                Servizi::dialoghi().avviso(testo.left(caratteri));
            });
    };
    Main(passi);
    const QWidgetList finestre = QApplication::topLevelWidgets();
    if (std::none_of(finestre.cbegin(), finestre.cend(), [](QWidget* w) { return w->isVisible(); })) return 0;
    return app.exec();
}
