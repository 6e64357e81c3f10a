#pragma once

#include <QString>
#include <optional>

// The product families of the showroom catalogue, as its family menu names them. The screen keeps the
// family on show as the text of its hidden family holder cbOrd(0); every family-dependent step reads it
// back through FamigliaDaTesto, so a text outside the list below shapes no query and no layout.
enum class FamigliaShowroom {
    Montature,     // "MONTATURE": private-label frames and the pre-mounted reading glasses
    StockFirmato,  // "STOCK FIRMATO": second-chance frames of the line STOCK
    Accessori,     // "ACCESSORI"
    Strumentazione // "STRUMENTAZIONE"
};

// The family holder's text of a family.
QString TestoFamiglia(FamigliaShowroom famiglia);

// The family of a family holder's text, compared exactly (case and blanks count); none for any other text.
std::optional<FamigliaShowroom> FamigliaDaTesto(const QString& testo);

// The family of a menu entry (the home page's IndiceMenu): 0 frames, 1 stock, 4 accessories,
// 5 instruments; none for any other number.
std::optional<FamigliaShowroom> FamigliaDaIndiceMenu(int indice);

// Frames and second-chance frames share the "Montature" search tab, the frame type and the frame page of
// the detail panel; accessories and instruments the "Accessori" tab, the variants and the accessory page.
bool FamigliaDiMontature(FamigliaShowroom famiglia);

// The genre code the search button searches the family with: the family text, "STOCK_FIRMATO" for the
// second-chance frames.
QString CodiceRicercaFamiglia(FamigliaShowroom famiglia);
