#pragma once

#include <functional>

class Dialoghi;
class Shell;

// The services the procedures reach: installed by the program at start, replaced by tests.
namespace Servizi {

Dialoghi& dialoghi();
void impostaDialoghi(Dialoghi* d);

Shell& shell();
void impostaShell(Shell* s);

// Shows the payment-component registration window modally and returns when it closes.
void impostaFinestraRegistrazione(std::function<void()> mostra);
void mostraFinestraRegistrazione();

// Ends the program at once, without further events (the tests record the call instead).
void impostaTermina(std::function<void()> termina);

} // namespace Servizi

// Ends the program at once: the session is marked ended and the installed ending runs. A procedure that
// calls it returns straight after.
void TerminaProgramma();
