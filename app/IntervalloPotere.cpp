/*
 * Supplies the stepper's ranges and computes its next text. Bounds travel as text and become
 * Valuta only for comparing and adding, so a reached bound is returned in its stored spelling.
 */
#include "IntervalloPotere.h"

#include "FormatoItaliano.h"
#include "NumeriItaliani.h"

namespace {

// A power with two decimals and the sign of a positive value.
QString conSegno(Valuta v) {
    const QString t = FormattaNumero(v.toDouble(), 2);
    return v > Valuta() ? QStringLiteral("+") + t : t;
}

} // namespace

IntervalloPotere IntervalloLentiAContatto() {
    return {QStringLiteral("-25"), QStringLiteral("25"), QStringLiteral("0,25")};
}

IntervalloPotere IntervalloPerArticolo(const QString& genere, const QVariant& codice,
                                       const IntervalloPotere& famiglia) {
    // This match is case-sensitive, unlike the "AD" prefix below.
    if (genere != QLatin1String("PREMONTATI")) return famiglia;
    IntervalloPotere r{QStringLiteral("1"), QStringLiteral("3,5"), QStringLiteral("0,50")};
    if (codice.isValid() && !codice.isNull() && codice.toString().left(2).toUpper() == QLatin1String("AD"))
        r.passo = QStringLiteral("0,25");
    return r;
}

QString PotereSuccessivo(const QString& potere, int indice, const IntervalloPotere& intervallo) {
    using NumeriItaliani::aValuta;
    using NumeriItaliani::eNumero;
    QString t = eNumero(potere) ? potere : QStringLiteral("0");
    // Returns before the bounds are read, so malformed ones raise no error for other indexes.
    if (indice != 0 && indice != 1) return t;
    const Valuta minimo = aValuta(intervallo.minimo);
    const Valuta massimo = aValuta(intervallo.massimo);
    const Valuta passo = aValuta(intervallo.passo);
    const Valuta v = aValuta(t);
    // The bound is compared with the value written in the field, two decimals, not with the sum.
    if (indice == 0) {
        if (v >= massimo) return t;
        const QString nuovo = conSegno(v + passo);
        // With maximum 25 and step 0,25, 24,745 sums to 24,995 but is written "+25,00", so the
        // result is "+25".
        return aValuta(nuovo) >= massimo ? QStringLiteral("+") + intervallo.massimo : nuovo;
    }
    if (v <= minimo) return t;
    const QString nuovo = conSegno(v - passo);
    // From 1,25 down by 0,50 with minimum 1, "+0,75" falls past the bound and "+1" is returned.
    if (aValuta(nuovo) > minimo) return nuovo;
    return minimo > Valuta() ? QStringLiteral("+") + intervallo.minimo : intervallo.minimo;
}
