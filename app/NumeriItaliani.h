#pragma once

#include "Valuta.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

// Numbers read as the shops' runtime read them under Italian regional settings, whatever the process
// locale: "," is the decimal separator and "." the digit grouping. A text is a number when, after
// optional blanks, it holds in this order:
//   - a prefix of at most one sign ("+" or "-"), the currency symbol "€" and an opening "(" in any order,
//     with blanks among them;
//   - digits with any "." between or after them (not before the first digit: "1.234", "1.2" and "12."
//     read 1234, 12 and 12), then at most one "," followed by digits (",5" and "5," are numbers);
//   - an optional exponent "E" or "D" with an optional sign and at least one digit ("1,5E3");
//   - a suffix of blanks, "." grouping, one sign when the prefix had none ("5-" is -5), "€", and the ")"
//     that closes an opening "(" (a number in brackets is negative).
// At least one digit is needed: "", " ", ",", "-" and "€" are not numbers; "1,2,3" is not one either.
// The runtime's "&H"/"&O" literals are not read here.
//
// A QVariant argument stands for the runtime's variant: an invalid or null QVariant is Null, numbers,
// Valuta and bool are numbers (True is -1), text is read by the rules above, anything else is no number.
namespace NumeriItaliani {

// IsNumeric: Null is no number.
bool eNumero(const QVariant& valore);

// CDbl. Errore 13 for a text that is no number, 94 for Null, 6 beyond the double range.
double aDouble(const QVariant& valore);

// CCur: exact from the decimal digits, rounded to four decimals with halves to even.
// Errore 13 for no number, 94 for Null, 6 beyond the currency range.
Valuta aValuta(const QVariant& valore);

// CDbl and CCur without their errors: nothing for Null, for a text that is no number ("0x10", "1,2,3")
// and for a number beyond the range ("1e400").
std::optional<double> doubleSeNumero(const QVariant& valore);
std::optional<Valuta> valutaSeNumero(const QVariant& valore);

// CInt: to the nearest whole number, halves to the even one (2,5 gives 2, 3,5 gives 4);
// Errore 6 outside -32768..32767, 13 for no number, 94 for Null.
int16_t cInt(double valore);
int16_t cInt(const QVariant& valore);

// CLng: as cInt over -2147483648..2147483647.
int32_t cLng(double valore);
int32_t cLng(const QVariant& valore);

} // namespace NumeriItaliani
