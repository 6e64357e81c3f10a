#pragma once

#include <QString>
#include <cstdint>

// The showroom's members that outlive its window: one object for the whole run (delProgramma), while the
// window (fmShowRoom) is built anew at every opening and destroyed at its closing. Nothing but the family
// menu and the power stepper writes the power range; the home page writes IndiceMenu before each
// opening.
struct StatoShowRoom {
    // The menu entry the home page opens: 0 frames, 1 stock, 4 accessories, 5 instruments.
    int16_t IndiceMenu = 0;
    // The menu entry highlighted last by the pointer (0 at first).
    int UltimoMenuEvidenziato = 0;
    // The power range of the pre-mounted glasses, number texts with the decimal comma; empty until the
    // frames entry or the power stepper writes them.
    QString PassoPotere;
    QString PotereMin;
    QString PotereMax;

    // The one object of the program's run.
    static StatoShowRoom& delProgramma();
};
