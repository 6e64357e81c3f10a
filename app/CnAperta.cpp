/*
 * Checks the pointer before asking whether the connection is open; the session keeps ownership of
 * what is returned.
 */
#include "CnAperta.h"

#include "Errore.h"
#include "Sessione.h"

ConnessioneServer& CnAperta() {
    const auto& cn = sessione().Cn;
    if (!cn) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    if (!cn->aperta()) throw Errore(3704, "Operazione non consentita se l'oggetto è chiuso.");
    return *cn;
}
