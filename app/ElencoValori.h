#pragma once

#include <QString>
#include <QVariant>

class ElencoCombo;

// The value lists of an article (SFERO, CILINDRO, ASSE, addizione, DIAMETRO, RBASE): text items
// separated by "|", numbers with the decimal comma.

// Appends the items of `lista` to the picker's list, from the first, as they stand (no trimming, no
// conversion, duplicates kept); the first empty item ends the filling, so "10|20||30" adds 10 and 20 and
// "|8,60" adds nothing. A Null list or the empty text adds nothing. Returns how many items were added.
int RiempiDaElenco(ElencoCombo& picker, const QVariant& lista);

// Whether `potere` is one of the spherical powers of the list `sfero`, compared as numbers (1,00, 1 and
// +1,00 are equal). Items that are not numbers (an empty item among them) are passed over, whatever
// the number of items; a Null list accepts any power; a list with no numeric item accepts none. A
// `potere` that is not a number matches nothing.
bool PotereLACSelezionatoCorretto(const QVariant& sfero, const QString& potere);
