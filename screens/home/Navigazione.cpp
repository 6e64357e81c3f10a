#include "Navigazione.h"

#include "fmHomePage.h"
#include "fmLogin.h"

void MostraLogin() {
    auto* login = new fmLogin;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
}

void MostraHomePage() {
    auto* home = new fmHomePage;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
}
