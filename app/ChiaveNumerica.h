#pragma once

#include <QVariant>
#include <optional>

// A value used as a numeric key in a query (an order or document id read from a grid cell, an id
// handed to a procedure): nothing when it is no number under the Italian rules (IsNumeric; Null is no
// number), otherwise the number as a bound parameter: a whole number as a 64-bit integer, any other
// as a double (which matches no key).
std::optional<QVariant> ChiaveNumerica(const QVariant& valore);
