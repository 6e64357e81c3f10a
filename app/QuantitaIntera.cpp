#include "QuantitaIntera.h"

#include "NumeriItaliani.h"

#include <cmath>

std::optional<int> QuantitaIntera(const QString& testo) {
    const std::optional<double> v = NumeriItaliani::doubleSeNumero(testo);
    if (!v || !(*v >= 1 && *v <= QuantitaMassima) || std::floor(*v) != *v) return std::nullopt;
    return int(*v);
}
