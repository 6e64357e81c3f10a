#pragma once

#include <QString>
#include <QStringList>

// What the client asks of the operating system's shell: opening a file, a folder or an address with its
// associated program, and starting a program. Installed once; tests install a recording fake.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file, folder or address ("open" verb). True when the shell took it.
    virtual bool apri(const QString& fileOIndirizzo) = 0;
    // Starts a program detached from the client, made executable first. True when it started.
    virtual bool avvia(const QString& programma, const QStringList& argomenti = {}) = 0;
};
