#pragma once

#include <cstdint>

class GrigliaDati;

// The style of one grid row (Rows.At(r).Style): its two background colours, 0x00BBGGRR, painted as a
// vertical gradient from BackColor to BackColor2 (a plain fill when they are equal; set both to colour a
// row). A colour never set reads as the row's design colour. Row 0 is the heading row, whose style
// changes nothing. A handle: valid while the grid has that row (Errore 9 otherwise).
class StileRiga {
public:
    uint32_t backColor() const;
    void setBackColor(uint32_t colore);
    uint32_t backColor2() const;
    void setBackColor2(uint32_t colore);

private:
    friend class GrigliaDati;
    StileRiga(GrigliaDati* griglia, int riga) : griglia_(griglia), riga_(riga) {}

    GrigliaDati* griglia_;
    int riga_;
};
