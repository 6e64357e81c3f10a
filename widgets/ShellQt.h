#pragma once

#include "Shell.h"

// The shell service: files, folders and addresses open with the desktop's associated program; programs
// start detached. On Linux an opening goes through xdg-open, whose answer it waits for a moment: false
// when there is no xdg-open and Qt finds no other opener, when xdg-open finds no program for the type
// (nor a browser for an address) or the file is not there.
class ShellQt : public Shell {
public:
    bool apri(const QString& fileOIndirizzo) override;
    bool avvia(const QString& programma, const QStringList& argomenti) override;
};
