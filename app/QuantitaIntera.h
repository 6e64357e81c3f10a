#pragma once

#include <QString>
#include <optional>

// The largest quantity of a cart line (the cart's piece count is a 16-bit integer).
inline constexpr int QuantitaMassima = 32767;

// The quantity a cart line takes from a typed text: a whole number from 1 to QuantitaMassima read by the
// Italian number rules ("3", "1.000", "4,0"); nothing for anything else, a text that is no number
// ("0x10") and a number beyond every range ("1e400") included.
std::optional<int> QuantitaIntera(const QString& testo);

// What the text of a quantity field holds as it is typed, for its change handler.
enum class TestoQuantita {
    Numero,      // a number the currency holds: the totals follow it (the add still checks the rule)
    InCorso,     // the beginning of a number, one digit short ("-", "+", "(", "€ -"): the totals wait
    SenzaCifre,  // no digit at all ("", "x", blanks): no quantity was typed, the field takes "1"
    NonQuantita, // a typed quantity that is no number ("0x10", "5a", "1e400"): it stays as typed,
                 // never turned into another quantity; no total is made of it and the add refuses it
};
TestoQuantita LeggiTestoQuantita(const QString& testo);

// One step of a quantity stepper from the number `valore`: "+" (`indice` 0) gives the value rounded to a
// 16-bit integer (halves to even) plus 1, at most QuantitaMassima; "-" (`indice` 1) gives "0" for a value
// of 0 or less, else that rounded value minus 1. A value beyond the 16-bit range counts as its nearest
// bound. Any other index gives nothing (the text stays).
std::optional<QString> QuantitaDopoPasso(double valore, int indice);
