#pragma once

#include <QString>
#include <cstdint>

class GrigliaDati;

// Text alignments of cells and headings: 0 general (numbers right, text left), 5 centred both ways,
// 6 right and vertically centred. 1 to 9 run left, centre, right through the top, middle and bottom bands.
inline constexpr int sgAlignGeneral = 0;
inline constexpr int sgAlignCenterCenter = 5;
inline constexpr int sgAlignRightCenter = 6;

// The style of one grid column's cells (Columns(k).Style) or of its heading (Columns(k).HeadingStyle):
// the display format and the text alignment. A handle: valid while the grid has that column (Errore
// -2147213308 otherwise).
class StileColonna {
public:
    // "Currency" shows numbers (and text that reads as an Italian number) as amounts, "€ 1.234,50";
    // any other format shows the value as it is. A heading has no format of its own.
    QString format() const;
    void setFormat(const QString& formato);
    int textAlignment() const;
    void setTextAlignment(int allineamento);
    // Font.Bold and ForeColor (0xBBGGRR) of the cells; a heading keeps the grid's heading font and colour.
    bool fontBold() const;
    void setFontBold(bool grassetto);
    uint32_t foreColor() const;
    void setForeColor(uint32_t colore);

private:
    friend class ColonnaGriglia;
    StileColonna(GrigliaDati* griglia, int colonna, bool intestazione)
        : griglia_(griglia), colonna_(colonna), intestazione_(intestazione) {}

    GrigliaDati* griglia_;
    int colonna_;
    bool intestazione_;
};
