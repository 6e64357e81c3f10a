/*
 * Translates showroom families between the enum, the holder's text, the menu index and the search
 * code. One table serves both directions of the text conversion, so a text written by
 * TestoFamiglia reads back as the same family.
 */
#include "FamiglieShowroom.h"

#include <array>
#include <utility>

namespace {

// A family without a row here would get an empty text and could not be read back.
constexpr std::array<std::pair<FamigliaShowroom, const char*>, 4> Testi{{
    {FamigliaShowroom::Montature, "MONTATURE"},
    {FamigliaShowroom::StockFirmato, "STOCK FIRMATO"},
    {FamigliaShowroom::Accessori, "ACCESSORI"},
    {FamigliaShowroom::Strumentazione, "STRUMENTAZIONE"},
}};

} // namespace

QString TestoFamiglia(FamigliaShowroom famiglia) {
    for (const auto& [f, testo] : Testi)
        if (f == famiglia) return QString::fromLatin1(testo);
    return {};
}

std::optional<FamigliaShowroom> FamigliaDaTesto(const QString& testo) {
    for (const auto& [f, t] : Testi)
        if (testo == QLatin1String(t)) return f;
    return std::nullopt;
}

// Entries 2 and 3 are not families of this catalogue, so the index cannot be cast to the enum.
std::optional<FamigliaShowroom> FamigliaDaIndiceMenu(int indice) {
    switch (indice) {
    case 0:
        return FamigliaShowroom::Montature;
    case 1:
        return FamigliaShowroom::StockFirmato;
    case 4:
        return FamigliaShowroom::Accessori;
    case 5:
        return FamigliaShowroom::Strumentazione;
    default:
        return std::nullopt;
    }
}

bool FamigliaDiMontature(FamigliaShowroom famiglia) {
    return famiglia == FamigliaShowroom::Montature || famiglia == FamigliaShowroom::StockFirmato;
}

// The underscore form is for searching only: FamigliaDaTesto does not recognise "STOCK_FIRMATO",
// only the text with a blank.
QString CodiceRicercaFamiglia(FamigliaShowroom famiglia) {
    return famiglia == FamigliaShowroom::StockFirmato ? QStringLiteral("STOCK_FIRMATO")
                                                      : TestoFamiglia(famiglia);
}
