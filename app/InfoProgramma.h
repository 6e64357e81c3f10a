#pragma once

#include <QString>

// The executable's own version numbers and product name (the build's; tests may set others).
struct InfoProgramma {
    int maggiore = 0;
    int minore = 0;
    int revisione = 0;
    QString prodotto;

    static InfoProgramma corrente();
    static void imposta(const InfoProgramma& info);
    static void ripristina();

    // Major, minor and revision joined with "." without leading zeros ("1.67.0").
    QString versione() const;
};
