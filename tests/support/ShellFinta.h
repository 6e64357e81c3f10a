#pragma once

#include "Shell.h"

#include <QList>

// The shell of the tests: records what the client opened and started, and reports success.
class ShellFinta : public Shell {
public:
    struct Avviato {
        QString programma;
        QStringList argomenti;
    };

    bool apri(const QString& fileOIndirizzo) override {
        aperti << fileOIndirizzo;
        return esito;
    }
    bool avvia(const QString& programma, const QStringList& argomenti) override {
        avviati.append({programma, argomenti});
        if (allAvvio) allAvvio(programma, argomenti);
        return esito;
    }

    QStringList aperti;
    QList<Avviato> avviati;
    bool esito = true;
    std::function<void(const QString&, const QStringList&)> allAvvio;
};
