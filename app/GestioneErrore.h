#pragma once

#include "Errore.h"

#include <QString>
#include <exception>
#include <new>

// The one error report: shows the error in a plain message box "Errore: <number> - <description> in:
// <procedure>". Error 0 shows nothing; 429 starts the payment-component registration (once: a 429 met
// while registering is reported as any other error); 481 shows "Attenzione, immagine non riconosciuta.".
void GestioneErrore(const Errore& errore, const QString& nomeProcedura);

// The text the error report shows for `errore` under `nomeProcedura`, for a message that says more after it.
QString TestoErrore(const Errore& errore, const QString& nomeProcedura);

// Installs the card-payment component: on Windows XP through registra.bat, otherwise by showing the
// registration window.
void RegistraControlli();

// The Windows XP road of the registration: asks first; on Yes has the shell open registra.bat in the
// program folder and says "Aggiornamento eseguito con successo.", or, when the shell could not open it,
// says so with the file's full path in place of the success.
void RegistraConFileBatch();

// The name of the running system.
QString GetWindowsVersion();

// The error an exception of a library or the runtime stands for.
Errore ErroreDa(const std::exception& e);

// The trap every procedure arms: runs `corpo`, and on an error hands it to the error report under
// `nomeProcedura`. True when `corpo` ran to its end.
template <class Corpo> bool Trappa(const QString& nomeProcedura, Corpo&& corpo) {
    try {
        corpo();
        return true;
    } catch (const Errore& e) {
        GestioneErrore(e, nomeProcedura);
    } catch (const std::exception& e) {
        GestioneErrore(ErroreDa(e), nomeProcedura);
    } catch (...) {
        GestioneErrore(Errore(51, "Errore interno"), nomeProcedura);
    }
    return false;
}
