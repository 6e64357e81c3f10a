#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

// Currency: a 64-bit fixed-point amount with four decimals (1 unit = 1/10000), as the cart totals and
// every price computation use it. Conversions from double round to four decimals with halves to the even
// neighbour; arithmetic that leaves the range throws Errore 6 (overflow).
class Valuta {
public:
    constexpr Valuta() = default;

    static constexpr Valuta daUnita(int64_t decimillesimi) { return Valuta(decimillesimi); }
    static Valuta daDouble(double v);
    static Valuta daIntero(int64_t v);
    // Exact parse of a decimal text with a point ("12.3456", "-0.5", "7"); more than four decimals
    // round half to even. Empty or malformed text gives nothing.
    static std::optional<Valuta> daTestoSql(const QString& testo);

    constexpr int64_t unita() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / 10000.0; }
    // Decimal text with a point and four decimals, for SQL parameters ("1234.5000").
    QString testoSql() const;

    // Rounded to two decimals, halves to the even neighbour (VB's Round(x, 2) on currency).
    Valuta arrotondata2() const;

    Valuta operator+(Valuta o) const;
    Valuta operator-(Valuta o) const;
    Valuta operator-() const;
    // Currency times currency: the exact product rounded to four decimals, halves to even.
    Valuta operator*(Valuta o) const;
    Valuta operator*(int64_t n) const;
    // Quotient rounded to four decimals, halves to even; Errore 11 on zero.
    Valuta operator/(Valuta o) const;
    // This amount times `percento` / 100, from the exact product rounded once to four decimals, halves
    // to even (12,5% of 0,99 is 0,1238).
    Valuta percentuale(Valuta percento) const;
    Valuta& operator+=(Valuta o) { return *this = *this + o; }
    Valuta& operator-=(Valuta o) { return *this = *this - o; }

    friend constexpr bool operator==(Valuta a, Valuta b) { return a.v_ == b.v_; }
    friend constexpr auto operator<=>(Valuta a, Valuta b) { return a.v_ <=> b.v_; }

private:
    constexpr explicit Valuta(int64_t v) : v_(v) {}
    int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Valuta)
