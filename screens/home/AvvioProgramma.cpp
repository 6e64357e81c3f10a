#include "AvvioProgramma.h"

#include "AggiornamentoProgramma.h"
#include "Navigazione.h"

PassiAvvio PassiAvvioProgramma() {
    PassiAvvio p;
    p.controllaVersione = ControllaVersione;
    p.mostraLogin = MostraLogin;
    return p;
}
