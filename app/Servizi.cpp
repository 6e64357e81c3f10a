#include "Servizi.h"

#include "Dialoghi.h"
#include "Sessione.h"
#include "Shell.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Until a real service is installed the client shows nothing and starts nothing.
class DialoghiMuti : public Dialoghi {
public:
    Risposta messaggio(const QString&, Pulsanti p, Icona, const QString&) override {
        // A question gets No, so nothing is confirmed while no dialogs are installed.
        return p == Pulsanti::Ok ? Risposta::Ok : Risposta::No;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

class ShellMuta : public Shell {
public:
    bool apri(const QString&) override { return false; }
    bool avvia(const QString&, const QStringList&) override { return false; }
};

DialoghiMuti dialoghiMuti;
ShellMuta shellMuta;
Dialoghi* dialoghiAttivi = &dialoghiMuti;
Shell* shellAttiva = &shellMuta;
std::function<void()> finestraRegistrazione;
std::function<void()> termina = [] {
    // _Exit runs no destructors or exit handlers and flushes no streams, hence the explicit flush.
    std::fflush(nullptr);
    std::_Exit(0);
};

} // namespace

Dialoghi& Servizi::dialoghi() {
    return *dialoghiAttivi;
}
void Servizi::impostaDialoghi(Dialoghi* d) {
    dialoghiAttivi = d ? d : &dialoghiMuti;
}

Shell& Servizi::shell() {
    return *shellAttiva;
}
void Servizi::impostaShell(Shell* s) {
    shellAttiva = s ? s : &shellMuta;
}

void Servizi::impostaFinestraRegistrazione(std::function<void()> mostra) {
    finestraRegistrazione = std::move(mostra);
}
void Servizi::mostraFinestraRegistrazione() {
    // Calling an empty std::function would throw, so without a window this does nothing.
    if (finestraRegistrazione) finestraRegistrazione();
}

void Servizi::impostaTermina(std::function<void()> t) {
    termina = std::move(t);
}

void TerminaProgramma() {
    // Set before the ending runs, because the default one never returns.
    sessione().ProgrammaTerminato = true;
    if (termina) termina();
}
