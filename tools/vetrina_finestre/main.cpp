// Starts like the client on the installation beside the executable, logs in the optician DEMO_OTTICO
// with the password DEMO_PASSWORD (default the demo's RSS001) as a successful login would, without the
// login screen, and opens the window DEMO_FINESTRA: fmConfigura (modal), fmUploadImmagini (not modal)
// or fmRegistra (through the error report, as an error 429 opens it). For screenshots; not part of the
// product.
#include "AccessoOttico.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "CnAperta.h"
#include "GestioneErrore.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "fmConfigura.h"
#include "fmRegistra.h"
#include "fmUploadImmagini.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    ServiziQt servizi;
    Servizi::impostaFinestraRegistrazione(fmRegistra::Mostra);

    const QString finestra = qEnvironmentVariable("DEMO_FINESTRA", "fmConfigura");
    PassiAvvio passi;
    passi.mostraLogin = [finestra] {
        Trappa("vetrina", [] {
            Sessione& s = sessione();
            Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI");
            ApriConfigurazione();
            const std::optional<AccessoOttico> accesso =
                LeggiAccessoOttico(CnAperta(), qEnvironmentVariable("DEMO_OTTICO", "RSS001"),
                                   qEnvironmentVariable("DEMO_PASSWORD", "rossi"));
            if (accesso) RegistraAccessoOttico(*accesso);
        });
        QTimer::singleShot(0, [finestra] {
            if (finestra == "fmUploadImmagini") {
                fmUploadImmagini::Mostra();
                return;
            }
            if (finestra == "fmRegistra")
                GestioneErrore(Errore::componenteNonCreabile(), "vetrina");
            else
                fmConfigura::Mostra();
            QApplication::quit();
        });
    };
    Main(passi);
    if (sessione().ProgrammaTerminato) return 0;
    return app.exec();
}
