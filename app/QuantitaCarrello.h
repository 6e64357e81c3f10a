#pragma once

#include <QString>
#include <optional>

// The quantity of a cart line as the panels of the catalogue and cart screens type it.

// The largest quantity a cart line (and the cart's 16-bit piece count) holds.
inline constexpr int QuantitaMassimaCarrello = 32767;

// The typed quantity when it is a whole number from 1 to QuantitaMassimaCarrello read by the Italian
// number rules ("3", "1.000", "4,0"); nothing for anything else (no number, a fraction, 0, a negative
// value, beyond the range).
std::optional<int> QuantitaCarrello(const QString& testo);

// One step of a quantity stepper from the number `testo` (the caller has made sure it is one): "+"
// (`indice` 0) gives the value rounded to a 16-bit integer (halves to even) plus 1, at most
// QuantitaMassimaCarrello; "-" (`indice` 1) gives "0" for a value of 0 or less, else that rounded value
// minus 1. A value beyond the 16-bit range counts as its nearest bound. Any other index gives the text
// unchanged.
QString QuantitaDopoPasso(const QString& testo, int indice);
