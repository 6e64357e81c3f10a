/*
 * Turns a value into a numeric query key: 12.0 becomes the integer 12, while 12.5 stays a double.
 */
#include "ChiaveNumerica.h"

#include "NumeriItaliani.h"

#include <cmath>

std::optional<QVariant> ChiaveNumerica(const QVariant& valore) {
    if (!NumeriItaliani::eNumero(valore)) return std::nullopt;
    const double numero = NumeriItaliani::aDouble(valore);
    // The bound keeps the conversion within the range of qint64; larger whole numbers stay
    // doubles.
    if (std::trunc(numero) == numero && std::fabs(numero) < 9.0e15) return QVariant(qint64(numero));
    return QVariant(numero);
}
