#pragma once

#include "Shell.h"

// The shell service: files, folders and addresses open with the desktop's associated program; programs
// start detached.
class ShellQt : public Shell {
public:
    bool apri(const QString& fileOIndirizzo) override;
    bool avvia(const QString& programma, const QStringList& argomenti) override;
};
