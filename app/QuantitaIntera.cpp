/*
 * Checks typed quantities, steps them up or down and sorts the text of a quantity field into the
 * states its change handler tells apart. Each function depends on its arguments alone.
 */
#include "QuantitaIntera.h"

#include "NumeriItaliani.h"

#include <algorithm>
#include <cmath>

std::optional<int> QuantitaIntera(const QString& testo) {
    const std::optional<double> v = NumeriItaliani::doubleSeNumero(testo);
    if (!v || !(*v >= 1 && *v <= QuantitaMassima) || std::floor(*v) != *v) return std::nullopt;
    return int(*v);
}

std::optional<QString> QuantitaDopoPasso(double valore, int indice) {
    const int intero = NumeriItaliani::cInt(std::clamp(valore, -32768.0, 32767.0));
    if (indice == 0) return QString::number(std::min(intero + 1, QuantitaMassima));
    if (indice == 1) return valore <= 0 ? QStringLiteral("0") : QString::number(intero - 1);
    return std::nullopt;
}

TestoQuantita LeggiTestoQuantita(const QString& testo) {
    if (NumeriItaliani::valutaSeNumero(testo)) return TestoQuantita::Numero;
    // A trial digit tells a beginning from a wrong text: "-" becomes "-1", a number, so it is in
    // progress, while "5a" becomes "5a1" and falls through.
    if (!NumeriItaliani::eNumero(testo) && !testo.trimmed().isEmpty() &&
        NumeriItaliani::eNumero(testo + QLatin1Char('1')))
        return TestoQuantita::InCorso;
    if (std::none_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); }))
        return TestoQuantita::SenzaCifre;
    return TestoQuantita::NonQuantita;
}
