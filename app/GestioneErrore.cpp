/*
 * Decides what an error caught by Trappa leads to: silence, a message box or the registration of
 * the payment component. The registration runs under Trappa too, so its own errors come back to
 * GestioneErrore, and a shared flag keeps a 429 among them from starting it again.
 */
#include "GestioneErrore.h"

#include "Dialoghi.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Shell.h"
#include "VersioneSistema.h"

namespace {
bool registrazioneInCorso = false;
}

// Expects exceptions other than Errore, whose number would be lost here as 5; Trappa catches
// Errore first.
Errore ErroreDa(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Errore(7, "Memoria esaurita");
    return Errore(5, QString::fromLocal8Bit(e.what()));
}

void GestioneErrore(const Errore& errore, const QString& nomeProcedura) {
    if (errore.numero == 0) return;
    if (errore.numero == 429 && !registrazioneInCorso) {
        RegistraControlli();
        return;
    }
    if (errore.numero == 481) {
        Servizi::dialoghi().avviso("Attenzione, immagine non riconosciuta.");
        return;
    }
    Servizi::dialoghi().avviso(TestoErrore(errore, nomeProcedura));
}

QString TestoErrore(const Errore& errore, const QString& nomeProcedura) {
    // Description and procedure go in one arg call, so a "%3" inside the description is not taken
    // for a placeholder.
    return QString("Errore: %1 - %2 in: %3").arg(errore.numero).arg(errore.descrizione, nomeProcedura);
}

void RegistraControlli() {
    // `prima` is read before the constructor body raises the flag, so a nested call leaves it
    // raised on exit. The object outlives the Trappa call below, whose error report must still see
    // the flag.
    struct InCorso {
        bool prima = registrazioneInCorso;
        InCorso() { registrazioneInCorso = true; }
        ~InCorso() { registrazioneInCorso = prima; }
    } inCorso;
    Trappa("RegistraControlli", [] {
        if (GetWindowsVersion().toUpper() == "WINDOWS XP") {
            RegistraConFileBatch();
            return;
        }
        Servizi::mostraFinestraRegistrazione();
    });
}

void RegistraConFileBatch() {
    if (!Servizi::dialoghi().domanda(
            "Attenzione, è necessario installare un aggiornamento per poter continuare, al termine "
            "dell'aggiornamento disporre nuovamente il pagamento."))
        return;
    const QString batch = PercorsoProgramma("registra.bat");
    if (!Servizi::shell().apri(batch)) {
        // Nothing ran: no success is claimed.
        Servizi::dialoghi().avviso("Attenzione, non è stato possibile aprire il file dell'aggiornamento: " +
                                   batch);
        return;
    }
    Servizi::dialoghi().avviso("Aggiornamento eseguito con successo.");
}

QString GetWindowsVersion() {
    QString nome;
    // On failure the name stays empty, which makes RegistraControlli show the registration window.
    Trappa("GetWindowsVersion", [&] { nome = NomeVersione(LeggiVersioneSistema()); });
    return nome;
}
