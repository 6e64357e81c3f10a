/*
 * Creates the login and home windows on the heap and leaves their deletion to Qt.
 */
#include "Navigazione.h"

#include "Sessione.h"
#include "fmHomePage.h"
#include "fmLogin.h"

void MostraLogin() {
    auto* login = new fmLogin;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->Form_Load();
    // A window that was never shown gets no close to delete it.
    if (sessione().ProgrammaTerminato) {
        delete login;
        return;
    }
    login->show();
}

void MostraHomePage() {
    auto* home = new fmHomePage;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
}
