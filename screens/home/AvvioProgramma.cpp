#include "AvvioProgramma.h"

#include "fmLogin.h"

PassiAvvio PassiAvvioProgramma() {
    PassiAvvio p;
    p.mostraLogin = [] {
        auto* login = new fmLogin;
        login->setAttribute(Qt::WA_DeleteOnClose);
        login->show();
    };
    return p;
}
