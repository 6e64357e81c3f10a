/*
 * Turns variants and Italian-style text into double, Valuta or 16 and 32 bit integers. The
 * functions that take a variant sort it by genere() first; text then goes through leggi(), which
 * yields a sign, a digit string and a power of ten, from which interoArrotondato, comeDouble or
 * comeValuta builds the result. Integers are rounded with halves to the even number on each path,
 * so 2,5 gives 2 and 3,5 gives 4 whether it comes as text, double or Valuta. A failed conversion
 * throws an Errore, while eNumero and the two SeNumero functions answer false or nothing.
 */
#include "NumeriItaliani.h"

#include "Errore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

const QChar SimboloEuro(0x20AC);

// A number as read from a text: the value is ±cifre × 10^esponente, `cifre` without leading zeros
// (empty for zero).
struct Lettura {
    bool negativo = false;
    std::string cifre;
    int esponente = 0;
};

bool cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool segno(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Goes through the text once: marks before the number, digits, an optional exponent, marks after
// it. Anything left over makes the whole text no number. "1.234,50" gives cifre "123450" and
// esponente -2; "1.5" gives 15, since a dot does not mark decimals here.
std::optional<Lettura> leggi(QStringView s) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool conSegno = false, negativo = false, conEuro = false, parentesi = false;

    // Spaces, one sign, one euro sign and one open bracket may come in any order. A second mark of
    // the same kind ends the loop, and the text then fails because no digit follows.
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (!conSegno && segno(c)) {
            conSegno = true;
            negativo = c == QLatin1Char('-');
            ++i;
        } else if (!conEuro && c == SimboloEuro) {
            conEuro = true;
            ++i;
        } else if (!parentesi && c == QLatin1Char('(')) {
            parentesi = true;
            ++i;
        } else {
            break;
        }
    }

    Lettura l;
    bool virgola = false, unaCifra = false;
    long esponente = 0;
    // Dots between the first digit and the comma are skipped without checking groups of three.
    // Each digit after the comma lowers the exponent, so cifre never holds a point.
    while (i < n) {
        const QChar c = s[i];
        if (cifra(c)) {
            unaCifra = true;
            l.cifre.push_back(char(c.unicode()));
            if (virgola) --esponente;
            ++i;
        } else if (c == QLatin1Char('.') && unaCifra && !virgola) {
            ++i;
        } else if (c == QLatin1Char(',') && !virgola) {
            virgola = true;
            ++i;
        } else {
            break;
        }
    }
    if (!unaCifra) return std::nullopt;
    // The digits read as one whole number: leading zeros add nothing.
    l.cifre.erase(0, l.cifre.find_first_not_of('0'));

    // D works like E. At least one digit must follow, after at most one sign: "5e" is no number.
    if (i < n && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        bool esponenteNegativo = false;
        if (j < n && segno(s[j])) {
            esponenteNegativo = s[j] == QLatin1Char('-');
            ++j;
        }
        if (j >= n || !cifra(s[j])) return std::nullopt;
        long e = 0;
        while (j < n && cifra(s[j])) {
            // The cap keeps the product within a long however many digits follow.
            e = std::min(e * 10 + s[j].digitValue(), 1000000L);
            ++j;
        }
        esponente += esponenteNegativo ? -e : e;
        i = j;
    }

    bool chiusa = false;
    // A sign or euro sign may stand here only if none came before the number, as in "12,50- €". A
    // bracket opened earlier must close here.
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace() || c == QLatin1Char('.')) {
            ++i;
        } else if (!conSegno && segno(c)) {
            conSegno = true;
            negativo = c == QLatin1Char('-');
            ++i;
        } else if (!conEuro && c == SimboloEuro) {
            conEuro = true;
            ++i;
        } else if (parentesi && !chiusa && c == QLatin1Char(')')) {
            chiusa = true;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (parentesi && !chiusa) return std::nullopt;

    // Brackets mean a negative value and do not cancel a minus: "(5)" and "-(5)" both give -5.
    // Zero never carries a sign.
    l.negativo = (negativo || parentesi) && !l.cifre.empty();
    l.esponente = int(std::clamp(esponente, -2000000L, 2000000L));
    return l;
}

// The whole number nearest to the reading, halves to the even one; nothing beyond about 10^30.
std::optional<__int128> interoArrotondato(const Lettura& l) {
    if (l.cifre.empty()) return 0;
    // How many digits stand before the comma: "12,5" has cifre "125" and esponente -1, so 2. It is
    // negative for 0,005, which rounds to zero.
    const long cifreIntere = long(l.cifre.size()) + l.esponente;
    // Thirty digits fit in __int128, and the check also bounds the loop below when the exponent is
    // huge.
    if (cifreIntere > 30) return std::nullopt;
    __int128 intero = 0;
    for (long k = 0; k < cifreIntere; ++k)
        intero = intero * 10 + (k < long(l.cifre.size()) ? l.cifre[size_t(k)] - '0' : 0);
    // The fraction: digits from position cifreIntere on (virtual zeros before the first digit when
    // cifreIntere is negative).
    int primaFrazione = 0;
    bool restoNonNullo = false;
    if (cifreIntere >= 0) {
        if (size_t(cifreIntere) < l.cifre.size()) {
            primaFrazione = l.cifre[size_t(cifreIntere)] - '0';
            for (size_t k = size_t(cifreIntere) + 1; k < l.cifre.size(); ++k)
                restoNonNullo = restoNonNullo || l.cifre[k] != '0';
        }
    } // otherwise 0,0xyz...: below a half
    // An exact half goes up only from an odd number: 12,5 gives 12, 13,5 gives 14, and 12,51 gives
    // 13 because a digit follows the 5. The sign is applied afterwards.
    if (primaFrazione > 5 || (primaFrazione == 5 && (restoNonNullo || intero % 2 != 0))) intero += 1;
    return l.negativo ? -intero : intero;
}

double comeDouble(const Lettura& l) {
    if (l.cifre.empty()) return 0.0;
    const std::string testo = l.cifre + "e" + std::to_string(l.esponente);
    double v = 0;
    const auto esito = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    // from_chars reports too large and too small with the same code. Digits before the comma mean
    // too large, an error; otherwise the value is so near zero that it becomes 0.
    if (esito.ec == std::errc::result_out_of_range) {
        if (long(l.cifre.size()) + l.esponente > 0) throw Errore::overflow();
        v = 0.0;
    }
    return l.negativo ? -v : v;
}

Valuta comeValuta(const Lettura& l) {
    if (l.cifre.empty()) return {};
    const long cifreIntere = long(l.cifre.size()) + l.esponente;
    // Both limits are tested before the text is built, so a huge exponent cannot ask for a string
    // of as many zeros.
    if (cifreIntere > 20) throw Errore::overflow();
    if (cifreIntere < -30) return {};
    std::string testo;
    // Three cases, by where the point falls: after all digits, among them ("1234,5" gives
    // "1234.5") or before them ("0,05", with cifre "5" and cifreIntere -1, gives "0.05").
    if (l.esponente >= 0) {
        testo = l.cifre + std::string(size_t(l.esponente), '0');
    } else if (cifreIntere > 0) {
        testo = l.cifre.substr(0, size_t(cifreIntere)) + "." + l.cifre.substr(size_t(cifreIntere));
    } else {
        testo = "0." + std::string(size_t(-cifreIntere), '0') + l.cifre;
    }
    if (l.negativo) testo.insert(0, "-");
    const auto v = Valuta::daTestoSql(QString::fromLatin1(testo.data(), qsizetype(testo.size())));
    if (!v) throw Errore::tipoNonCorrispondente();
    return *v;
}

enum class Genere { Nullo, Intero, Reale, Valuta, Booleano, Testo, Altro };

Genere genere(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Genere::Nullo;
    // Valuta's type id is given at run time, so it cannot be a case label of the switch.
    if (v.metaType() == QMetaType::fromType<Valuta>()) return Genere::Valuta;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return Genere::Booleano;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Genere::Intero;
    case QMetaType::Double:
    case QMetaType::Float:
        return Genere::Reale;
    case QMetaType::QString:
    case QMetaType::QChar:
        return Genere::Testo;
    default:
        return Genere::Altro;
    }
}

Lettura letturaDi(const QVariant& v) {
    const auto l = leggi(v.toString());
    if (!l) throw Errore::tipoNonCorrispondente();
    return *l;
}

// Halves go to the even neighbour for negatives too: -2.5 has floor -3, which is odd, so the
// result is -2.
double arrotondaPari(double v) {
    const double sotto = std::floor(v);
    const double scarto = v - sotto;
    if (scarto > 0.5) return sotto + 1;
    if (scarto < 0.5) return sotto;
    return std::fmod(sotto, 2.0) == 0.0 ? sotto : sotto + 1;
}

// Takes the wide type so that the range is tested before anything is narrowed.
template <class T> T interoNelCampo(__int128 v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) throw Errore::overflow();
    return T(v);
}

template <class T> T interoDaDouble(double v) {
    const double r = arrotondaPari(v);
    // The range is tested after rounding: 32767.4 fits 16 bits, 32767.5 becomes 32768 and
    // overflows. Written as a negation, the test also refuses NaN. A double holds the 16 and 32
    // bit limits exactly, but not the upper 64 bit one.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        throw Errore::overflow();
    return T(r);
}

template <class T> T interoDaVariant(const QVariant& v) {
    switch (genere(v)) {
    case Genere::Nullo:
        throw Errore::usoNonValidoDiNull();
    case Genere::Booleano:
        // True counts as -1, as in aDouble and aValuta.
        return v.toBool() ? T(-1) : T(0);
    case Genere::Intero:
        // Read as signed, a value above the signed 64 bit maximum would turn negative and could
        // pass the range test.
        if (v.metaType().id() == QMetaType::ULongLong || v.metaType().id() == QMetaType::ULong)
            return interoNelCampo<T>(__int128(v.toULongLong()));
        return interoNelCampo<T>(__int128(v.toLongLong()));
    case Genere::Reale:
        return interoDaDouble<T>(v.toDouble());
    case Genere::Valuta: {
        // Four decimals: the unit count rounded to whole numbers, halves to even.
        const __int128 u = v.value<Valuta>().unita();
        __int128 q = u / 10000, r = u % 10000;
        // Division truncates toward zero, so a negative remainder is moved to the floor first:
        // -2,5 is -25000 units, q -2 and r -5000, then q -3 and r 5000; -3 is odd, so the result
        // is -2.
        if (r < 0) {
            r += 10000;
            q -= 1;
        }
        if (r > 5000 || (r == 5000 && q % 2 != 0)) q += 1;
        return interoNelCampo<T>(q);
    }
    case Genere::Testo: {
        const auto intero = interoArrotondato(letturaDi(v));
        if (!intero) throw Errore::overflow();
        return interoNelCampo<T>(*intero);
    }
    case Genere::Altro:
        break;
    }
    throw Errore::tipoNonCorrispondente();
}

} // namespace

// Text is only parsed, not converted: "1e999" counts as a number although aDouble overflows on it.
// Booleans count, Null does not.
bool NumeriItaliani::eNumero(const QVariant& valore) {
    switch (genere(valore)) {
    case Genere::Intero:
    case Genere::Reale:
    case Genere::Valuta:
    case Genere::Booleano:
        return true;
    case Genere::Testo:
        return leggi(valore.toString()).has_value();
    case Genere::Nullo:
    case Genere::Altro:
        break;
    }
    return false;
}

double NumeriItaliani::aDouble(const QVariant& valore) {
    switch (genere(valore)) {
    case Genere::Nullo:
        throw Errore::usoNonValidoDiNull();
    case Genere::Booleano:
        return valore.toBool() ? -1.0 : 0.0;
    case Genere::Intero:
    case Genere::Reale:
        return valore.toDouble();
    case Genere::Valuta:
        return valore.value<Valuta>().toDouble();
    case Genere::Testo:
        return comeDouble(letturaDi(valore));
    case Genere::Altro:
        break;
    }
    throw Errore::tipoNonCorrispondente();
}

Valuta NumeriItaliani::aValuta(const QVariant& valore) {
    switch (genere(valore)) {
    case Genere::Nullo:
        throw Errore::usoNonValidoDiNull();
    case Genere::Booleano:
        return Valuta::daIntero(valore.toBool() ? -1 : 0);
    case Genere::Intero:
        if (valore.metaType().id() == QMetaType::ULongLong && valore.toULongLong() > uint64_t(INT64_MAX))
            throw Errore::overflow();
        return Valuta::daIntero(valore.toLongLong());
    case Genere::Reale:
        return Valuta::daDouble(valore.toDouble());
    case Genere::Valuta:
        return valore.value<Valuta>();
    case Genere::Testo:
        return comeValuta(letturaDi(valore));
    case Genere::Altro:
        break;
    }
    throw Errore::tipoNonCorrispondente();
}

// Null and unreadable text are turned away by eNumero; the catch is for numbers that a double
// cannot hold.
std::optional<double> NumeriItaliani::doubleSeNumero(const QVariant& valore) {
    if (!eNumero(valore)) return std::nullopt;
    try {
        return aDouble(valore);
    } catch (const Errore&) {
        return std::nullopt;
    }
}

// Works like doubleSeNumero: text with 21 digits before the comma is a number, but aValuta
// overflows on it and the answer is empty.
std::optional<Valuta> NumeriItaliani::valutaSeNumero(const QVariant& valore) {
    if (!eNumero(valore)) return std::nullopt;
    try {
        return aValuta(valore);
    } catch (const Errore&) {
        return std::nullopt;
    }
}

// Accepts -32768 to 32767 after rounding; 40000 throws here but passes through cLng.
int16_t NumeriItaliani::cInt(double valore) {
    return interoDaDouble<int16_t>(valore);
}
int16_t NumeriItaliani::cInt(const QVariant& valore) {
    return interoDaVariant<int16_t>(valore);
}
int32_t NumeriItaliani::cLng(double valore) {
    return interoDaDouble<int32_t>(valore);
}
int32_t NumeriItaliani::cLng(const QVariant& valore) {
    return interoDaVariant<int32_t>(valore);
}
