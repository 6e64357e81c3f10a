#pragma once

#include "CarattereSchermo.h"

#include <QString>
#include <cstdint>
#include <optional>

// The look of a grid. Colours are 0x00BBGGRR. The defaults are the catalogue grids' design: the screens'
// font, headings white on &HC00000, article rows alternately white and &HE0E0E0 (the first one white),
// thin light grid lines and a light blue selection.
struct AspettoGriglia {
    uint32_t sfondoIntestazione = 0xC00000;
    uint32_t testoIntestazione = 0xFFFFFF;
    uint32_t rigaPrima = 0xFFFFFF;   // article rows 1, 3, 5, ...
    uint32_t rigaSeconda = 0xE0E0E0; // article rows 2, 4, 6, ...
    uint32_t testo = 0x201A14;
    uint32_t linee = 0xE2DBD3;
    uint32_t bordo = 0xD0C4B8;
    uint32_t selezione = 0xF4DDBF;
    uint32_t testoSelezione = 0x40200B;
    std::optional<uint32_t> sfondo; // the area below the last row; rigaPrima when not set
    QString carattere = FamigliaCarattereSchermo();
    double puntiCelle = 9;
    double puntiIntestazione = 8.4;
    int margineIntestazione = 6; // pixels left and right of a heading's text
};
