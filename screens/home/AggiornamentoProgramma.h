#pragma once

#include <QString>

// The version check of start-up: compares the version published for "client" in lc_versioni with the
// running one (exact text). No row: an exclamation message, except in test mode. A different text:
// the Yes/No question; Yes downloads and starts the updater (ScaricaAggiornamento), which ends the
// program unless it fails; No ends the program except on a maintenance station. A Null version asks
// nothing. Errors show their bare description and start-up goes on.
void ControllaVersione();

// Fetches the updater published for `programma`, checks its signature against the installation's
// public key (setting ChiavePubblicaAggiornamenti), writes it beside the executable as aggiorna_lc.exe
// (replacing a file of that name), starts it through the shell and ends the program; an updater that
// cannot be started is named in a message, and the program ends all the same. An unsigned or wrongly
// signed updater is refused with a message and never written; when it cannot be fetched or written the
// user is told and the procedure returns, so start-up goes on. fmDownload is shown meanwhile.
void ScaricaAggiornamento(const QString& programma);

// The updater's file name in the program's folder.
inline const QString NomeFileAggiornamento = QStringLiteral("aggiorna_lc.exe");
