/*
 * Does currency arithmetic on integers that count ten-thousandths. Sums, products, quotients and
 * parsed text are worked out in 128 bits, rounded where digits must go, and narrowed to 64 bits
 * through one range check that throws on overflow. Doubles take the text path too, so they round
 * by the same rule.
 */
#include "Valuta.h"

#include "Errore.h"

#include <cmath>
#include <limits>

namespace {

// Rounds num/den (den > 0) to the nearest integer, halves to the even neighbour.
__int128 dividiArrotondando(__int128 num, __int128 den) {
    // Division truncates toward zero, so a negative remainder is shifted to give the floor before
    // halves are compared. For -15 / 10, q = -1 and r = -5 become -2 and 5; twice 5 equals 10 and
    // -2 is even, so the result stays -2.
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0) {
        r += den;
        q -= 1;
    }
    __int128 doppio = r * 2;
    if (doppio > den || (doppio == den && (q % 2 != 0))) q += 1;
    return q;
}

int64_t controlla(__int128 v) {
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw Errore::overflow();
    return static_cast<int64_t>(v);
}

} // namespace

Valuta Valuta::daDouble(double v) {
    if (!std::isfinite(v)) throw Errore::overflow();
    const double scalato = v * 10000.0;
    if (std::fabs(scalato) >= 9.2e18) throw Errore::overflow();
    // Round to four decimals on the decimal value the double stands for: go through its shortest text
    // so that 0.00005 (stored as 4.99999e-05) still counts as a half.
    const auto testo = daTestoSql(QString::number(v, 'f', 10));
    if (testo) return *testo;
    return Valuta(static_cast<int64_t>(std::nearbyint(scalato)));
}

Valuta Valuta::daIntero(int64_t v) {
    return Valuta(controlla(static_cast<__int128>(v) * 10000));
}

std::optional<Valuta> Valuta::daTestoSql(const QString& testoOriginale) {
    const QString testo = testoOriginale.trimmed();
    if (testo.isEmpty()) return std::nullopt;
    int i = 0;
    bool negativo = false;
    if (testo[0] == '-' || testo[0] == '+') {
        negativo = testo[0] == '-';
        ++i;
    }
    __int128 intera = 0;
    __int128 frazione = 0;
    int cifreFrazione = 0;
    bool cifre = false;
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == '.' && !punto) {
            punto = true;
            continue;
        }
        if (!c.isDigit()) return std::nullopt;
        cifre = true;
        const int d = c.digitValue();
        if (!punto) {
            intera = intera * 10 + d;
            if (intera > (__int128)1 << 100) throw Errore::overflow();
        } else if (cifreFrazione < 30) {
            frazione = frazione * 10 + d;
            ++cifreFrazione;
        }
    }
    if (!cifre) return std::nullopt;
    __int128 scala = 1;
    for (int k = 0; k < cifreFrazione; ++k)
        scala *= 10;
    __int128 totale = intera * scala + frazione; // value × 10^cifreFrazione
    __int128 unita;
    if (cifreFrazione <= 4) {
        __int128 m = 1;
        // Short fractions are padded to four decimals without rounding: "12.3" gives 123 × 1000 =
        // 123000 units.
        for (int k = cifreFrazione; k < 4; ++k)
            m *= 10;
        unita = totale * m;
    } else {
        // For "12.34565", totale is 1234565 and the divisor 10; the half goes to the even 123456,
        // that is 12.3456.
        unita = dividiArrotondando(totale, scala / 10000);
    }
    return Valuta(controlla(negativo ? -unita : unita));
}

QString Valuta::testoSql() const {
    const bool negativo = v_ < 0;
    // The magnitude is taken in unsigned arithmetic because the lowest int64_t has no positive
    // counterpart. The sign is written apart, or -5 units would lose it and read 0.0005.
    const unsigned long long a =
        negativo ? 0ULL - static_cast<unsigned long long>(v_) : static_cast<unsigned long long>(v_);
    return QString("%1%2.%3").arg(negativo ? "-" : "").arg(a / 10000).arg(a % 10000, 4, 10, QChar('0'));
}

Valuta Valuta::arrotondata2() const {
    return Valuta(controlla(dividiArrotondando(v_, 100) * 100));
}

Valuta Valuta::operator+(Valuta o) const {
    return Valuta(controlla((__int128)v_ + o.v_));
}
Valuta Valuta::operator-(Valuta o) const {
    return Valuta(controlla((__int128)v_ - o.v_));
}
Valuta Valuta::operator-() const {
    return Valuta(controlla(-(__int128)v_));
}
Valuta Valuta::operator*(Valuta o) const {
    // Both factors are scaled by 10000, so one scale is divided out: 1.5 × 2 is 15000 × 20000 /
    // 10000 = 30000.
    return Valuta(controlla(dividiArrotondando((__int128)v_ * o.v_, 10000)));
}
Valuta Valuta::operator*(int64_t n) const {
    return Valuta(controlla((__int128)v_ * n));
}
Valuta Valuta::percentuale(Valuta percento) const {
    // The divisor removes one scale and the percent together: 9900 × 125000 / 1000000 = 1237.5,
    // rounded to the even 1238.
    return Valuta(controlla(dividiArrotondando((__int128)v_ * percento.v_, (__int128)10000 * 100)));
}

Valuta Valuta::operator/(Valuta o) const {
    if (o.v_ == 0) throw Errore::divisionePerZero();
    __int128 num = (__int128)v_ * 10000;
    __int128 den = o.v_;
    // dividiArrotondando needs a positive divisor, so both signs flip.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Valuta(controlla(dividiArrotondando(num, den)));
}
