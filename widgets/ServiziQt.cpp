/*
 * Gives Servizi pointers to its own members and nulls them before those members are destroyed.
 */
#include "ServiziQt.h"

#include "Servizi.h"

ServiziQt::ServiziQt() {
    Servizi::impostaDialoghi(&dialoghi_);
    Servizi::impostaShell(&shell_);
}

ServiziQt::~ServiziQt() {
    Servizi::impostaDialoghi(nullptr);
    Servizi::impostaShell(nullptr);
}
