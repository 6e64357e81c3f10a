/*
 * Turns amounts, numbers, dates and variants into Italian text without consulting a locale.
 * Fixed-decimal output takes one path: cifreArrotondate rounds to a digit string counting units of
 * the last decimal, componi puts back comma, sign and grouping, and conSimbolo adds the euro sign
 * for amounts. The TestoNumero overloads skip that path and edit a text already converted, while
 * TestoValore picks a conversion by the variant's type.
 */
#include "FormatoItaliano.h"

#include "Errore.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// How an exact half is settled: 2.345 at two decimals becomes 234 with AlPari (even last digit)
// and 235 with LontanoDaZero.
enum class Pareggio { AlPari, LontanoDaZero };

// Inserts "." between groups of three digits of a whole part.
QString raggruppato(const QString& interi) {
    QString r;
    const qsizetype n = interi.size();
    for (qsizetype k = 0; k < n; ++k) {
        // Counts the digits still to come, so the first group may be short: for 1234567 the dots
        // fall at k = 1 and k = 4, giving 1.234.567.
        if (k > 0 && (n - k) % 3 == 0) r += QLatin1Char('.');
        r += interi[k];
    }
    return r;
}

// The decimal digits `cifre` with `decimali` of them after the comma, as text.
QString componi(bool negativo, std::string cifre, int decimali, bool raggruppa) {
    // Leaves at least one digit before the comma: "5" with two decimals becomes "005", then
    // "0,05".
    if (cifre.size() < size_t(decimali) + 1) cifre.insert(0, size_t(decimali) + 1 - cifre.size(), '0');
    // Tested on the rounded digits, because -0.001 arrives here flagged negative with nothing but
    // "0".
    if (cifre.find_first_not_of('0') == std::string::npos) negativo = false;
    QString interi = QString::fromLatin1(cifre.data(), qsizetype(cifre.size() - size_t(decimali)));
    const QString frazione = QString::fromLatin1(cifre.data() + cifre.size() - size_t(decimali), decimali);
    if (raggruppa) interi = raggruppato(interi);
    QString r = negativo ? QStringLiteral("-") : QString();
    r += interi;
    if (decimali > 0) r += QLatin1Char(',') + frazione;
    return r;
}

// The value at its 15 significant digits, rounded to `decimali` decimals: the digits of
// |value| × 10^decimali as a whole number.
std::string cifreArrotondate(double valore, int decimali, Pareggio pareggio) {
    if (!std::isfinite(valore) || valore == 0.0) return "0";
    // Going through 15 digits hides binary noise: 1.005 is stored slightly lower, yet prints as
    // 1.00500000000000e+00 and counts as a true half.
    const QString e = QString::number(std::fabs(valore), 'e', 14); // "d.dddddddddddddde±XX"
    const qsizetype posE = e.indexOf(QLatin1Char('e'));
    std::string cifre = (e.left(1) + e.mid(2, posE - 2)).toStdString(); // 15 digits
    const int esponente = e.mid(posE + 1).toInt();
    // cifre × 10^(esponente - 14) is the value; keep the first `tenute` digits.
    const long tenute = long(esponente) + 1 + decimali;
    if (tenute >= long(cifre.size())) return cifre + std::string(size_t(tenute) - cifre.size(), '0');
    // Less than a tenth of the last unit cannot round up. Exactly 0 kept digits goes on, since
    // 0.005 at two decimals is a half: 0 under AlPari, 1 under LontanoDaZero.
    if (tenute < 0) return "0";
    const int prima = cifre[size_t(tenute)] - '0';
    bool resto = false;
    for (size_t k = size_t(tenute) + 1; k < cifre.size(); ++k)
        resto = resto || cifre[k] != '0';
    std::string r = cifre.substr(0, size_t(tenute));
    if (r.empty()) r = "0";
    const bool dispari = (r.back() - '0') % 2 != 0;
    bool su = prima > 5 || (prima == 5 && (resto || pareggio == Pareggio::LontanoDaZero || dispari));
    if (su) {
        int k = int(r.size()) - 1;
        // Carries through trailing nines: 9.995 keeps "999", which turns to "000" and gains a
        // leading 1, so "1000" reads 10,00.
        while (k >= 0 && r[size_t(k)] == '9')
            r[size_t(k--)] = '0';
        if (k < 0)
            r.insert(0, "1");
        else
            ++r[size_t(k)];
    }
    return r;
}

QString conSimbolo(const QString& numero) {
    if (numero.startsWith(QLatin1Char('-'))) return QStringLiteral("-€ ") + numero.mid(1);
    return QStringLiteral("€ ") + numero;
}

QString data(const QDate& d) {
    return QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
}
QString ora(const QTime& t) {
    return QString::asprintf("%d.%02d.%02d", t.hour(), t.minute(), t.second());
}

} // namespace

QString FormattaImporto(Valuta importo) {
    // Rounding precedes the division, which alone would cut: 1,2350 is 12350 units, rounded to
    // 12400, hence 124 cents.
    const int64_t centesimi = importo.arrotondata2().unita() / 100;
    const bool negativo = centesimi < 0;
    const uint64_t assoluto = negativo ? 0ULL - uint64_t(centesimi) : uint64_t(centesimi);
    return conSimbolo(componi(negativo, std::to_string(assoluto), 2, true));
}

QString FormattaImporto(double importo) {
    return conSimbolo(componi(importo < 0, cifreArrotondate(importo, 2, Pareggio::AlPari), 2, true));
}

QString FormattaNumero(double valore, int decimali, bool raggruppa) {
    decimali = std::clamp(decimali, 0, 15);
    return componi(valore < 0, cifreArrotondate(valore, decimali, Pareggio::LontanoDaZero), decimali,
                   raggruppa);
}

QString TestoNumero(double valore) {
    if (valore == 0.0 || !std::isfinite(valore)) return QStringLiteral("0");
    // The 'g' format drops trailing zeros and switches to an exponent below 0.0001 and from 1E+15
    // up.
    QString t = QString::number(valore, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

QString TestoNumero(Valuta valore) {
    QString t = valore.testoSql(); // "-1234.5000"
    // The decimal point stops this loop, so "100.0000" loses only its decimals.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString TestoValore(const QVariant& valore) {
    if (!valore.isValid() || valore.isNull()) throw Errore::usoNonValidoDiNull();
    // Tested before the switch because the id of a custom meta type is not a compile-time case
    // label.
    if (valore.metaType() == QMetaType::fromType<Valuta>()) return TestoNumero(valore.value<Valuta>());
    switch (valore.metaType().id()) {
    case QMetaType::Bool:
        return valore.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float:
        return TestoNumero(valore.toDouble());
    case QMetaType::QDate:
        return data(valore.toDate());
    case QMetaType::QTime:
        return ora(valore.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = valore.toDateTime();
        // Exact to the millisecond: half a second past midnight still shows "0.00.00".
        if (dt.time() == QTime(0, 0)) return data(dt.date());
        return data(dt.date()) + QLatin1Char(' ') + ora(dt.time());
    }
    default:
        return valore.toString();
    }
}

QString DataSql(const QDate& d) {
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}
