/*
 * Reads a cart quantity from typed text and works out the text after one stepper click. Both paths
 * get their number from NumeriItaliani and keep no state; the first refuses a text it cannot use,
 * while the second expects a text already known to be a number.
 */
#include "QuantitaCarrello.h"

#include "Errore.h"
#include "NumeriItaliani.h"

#include <algorithm>
#include <cmath>

namespace {

// The text's number held in the 16-bit range, rounded halves to even.
int valoreIntero(const QString& testo) {
    return NumeriItaliani::cInt(std::clamp(NumeriItaliani::aDouble(testo), -32768.0, 32767.0));
}

} // namespace

std::optional<int> QuantitaCarrello(const QString& testo) {
    if (!NumeriItaliani::eNumero(testo)) return std::nullopt;
    double v = 0;
    try {
        v = NumeriItaliani::aDouble(testo);
    } catch (const Errore&) { // beyond the double range
        return std::nullopt;
    }
    // The range is tested before the cast, which would be undefined for a double outside int.
    if (!(v >= 1 && v <= QuantitaMassimaCarrello) || std::floor(v) != v) return std::nullopt;
    return int(v);
}

QString QuantitaDopoPasso(const QString& testo, int indice) {
    if (indice == 0) return QString::number(std::min(valoreIntero(testo) + 1, QuantitaMassimaCarrello));
    if (indice == 1)
        return NumeriItaliani::aDouble(testo) <= 0 ? QStringLiteral("0")
                                                   : QString::number(valoreIntero(testo) - 1);
    return testo;
}
