#pragma once

#include "AmbienteProva.h"

#include <QString>
#include <functional>
#include <memory>

class fmHomePage;
class QWidget;

// The world of a home-page test: a fresh test environment (dialogs and shell fakes), dblucenta made
// anew from the schema with the rows given, a fresh local database open as the login leaves it, the
// session connected to the tests' server, the recording browser installed and the home page's timers
// left to the test. `apri` logs an optician in as the login does and opens the home page.
class AmbienteHome {
public:
    // `righeServer`: SQL run in dblucenta after the schema. `connIni`: conn.ini keys of the session
    // (sede, ipad, ...) over the shop defaults. A failure to prepare is left in `errore`.
    explicit AmbienteHome(const QString& righeServer, const QMap<QString, QString>& connIni = {});
    ~AmbienteHome();
    AmbienteHome(const AmbienteHome&) = delete;
    AmbienteHome& operator=(const AmbienteHome&) = delete;

    // SimulaAccessoOttico(codice), then a new home page, shown. Empty code: the session as it is.
    fmHomePage* apri(const QString& codice);
    fmHomePage* home() const { return home_.get(); }
    // Lets go of the home page without deleting it (a test that closes it deletes it itself).
    void chiudiHome();

    // Runs `azione` on the modal window that comes up next (polled from the event loop), from inside
    // its own event loop; the caller then starts what opens it. The window is found by
    // QApplication::activeModalWidget(); with `pronta`, only once that also holds for it (a window
    // that is shown before it has finished loading). The wait ends with `contesto` if no window came.
    static void allaFinestraModale(QObject* contesto, std::function<void(QWidget*)> azione,
                                   std::function<bool(QWidget*)> pronta = {});

    // The number of SELECT statements the server has run so far (its global Com_select).
    static qint64 selectEseguite();

    AmbienteProva prova;
    QString errore;

private:
    std::unique_ptr<fmHomePage> home_;
};

// Rows most home-page tests need: warehouse 1 with every tile, laboratory 1 with both placeholders,
// the optician "RSS001" (group 1, warehouse 1, laboratory 1, portal user and password) and "BNC002"
// (group 3, warehouse 2 with no tile, laboratory 2 without placeholders, no portal credentials).
extern const char* const RigheHomeBase;
