#include "AvvioProgramma.h"

#include "Navigazione.h"

PassiAvvio PassiAvvioProgramma() {
    PassiAvvio p;
    p.mostraLogin = MostraLogin;
    return p;
}
