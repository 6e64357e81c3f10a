/*
 * Looks for the tool in the program folder, then either tells the user where to get it or starts
 * it through the shell service. The work runs inside Trappa, and the return value carries no
 * outcome.
 */
#include "fnAvviaControlloRemoto.h"

#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Shell.h"

#include <QFileInfo>

int16_t fnAvviaControlloRemoto() {
    Trappa("fnAvviaControlloRemoto", [] {
        const QString programma = PercorsoProgramma("tw.exe");
        if (!QFileInfo(programma).isFile()) {
            Servizi::dialoghi().messaggio("Attenzione, teleassistenza non trovata, collegarsi al sito " +
                                              ImpostazioniInstallazione::valore("SitoAssistenza") +
                                              " per scaricarlo",
                                          Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
            // Leaves only the lambda; the function itself goes on to return 0.
            return;
        }
        Servizi::shell().avvia(programma);
    });
    return 0;
}
