#pragma once

#include <QString>
#include <optional>

// The largest quantity of a cart line (the cart's piece count is a 16-bit integer).
inline constexpr int QuantitaMassima = 32767;

// The quantity a cart line takes from a typed text: a whole number from 1 to QuantitaMassima read by the
// Italian number rules ("3", "1.000", "4,0"); nothing for anything else, a text that is no number
// ("0x10") and a number beyond every range ("1e400") included.
std::optional<int> QuantitaIntera(const QString& testo);
