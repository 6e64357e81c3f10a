#pragma once

#include "Valuta.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Texts of amounts, numbers and dates as the shops' runtime wrote them under Italian regional settings,
// whatever the process locale: "," before the decimals, "." between groups of three digits, "€" with a
// blank before the amount and the minus sign in front of the symbol.

// An amount in the currency format with two decimals (FormatCurrency, Format(x, "Currency")):
// "€ 1.234,50", "-€ 1.234,50", "€ 0,00". Rounded to cents with halves to the even cent (money rule); a
// double is first taken at its 15 significant digits.
QString FormattaImporto(Valuta importo);
QString FormattaImporto(double importo);

// A number with `decimali` decimals and the decimal comma; with `raggruppa` the whole part is grouped
// ("1.234,50", FormatNumber(x, 2)), without it not ("1234,50", Format(x, "#0.00") and the power
// pattern "0.0,0"). As the runtime's Format, the value is taken at its 15 significant digits and rounded
// at the last decimal with halves away from zero (2,345 → "2,35"); a value that rounds to zero carries
// no minus sign. `decimali` 0 gives a whole number without comma.
QString FormattaNumero(double valore, int decimali, bool raggruppa = false);

// A number converted to text (CStr): at most 15 significant digits, the decimal comma only when there
// are decimals, no grouping; very large or small values with an exponent: "1234,5", "-0,75", "12",
// "1E+16", "1,5E-07".
QString TestoNumero(double valore);
// A currency value converted to text: exact, without trailing zeros ("1234,5", "12").
QString TestoNumero(Valuta valore);

// A value converted to text (CStr of a variant): text as it is; numbers as TestoNumero; True "Vero",
// False "Falso"; a date "dd/mm/yyyy", a time "h.mm.ss", a date with a time both, a time of midnight
// left out. Null (an invalid or null QVariant) is Errore 94.
QString TestoValore(const QVariant& valore);

// A date for SQL text and parameters that want text: "yyyy-mm-dd".
QString DataSql(const QDate& data);
