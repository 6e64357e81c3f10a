#pragma once

#include <QString>

// A typed lens power normalised on leaving a search field of input type `tipo` ("E": signed decimal):
//   - empty text stays empty;
//   - a text that is no Italian number shows "Valore Errato" (exclamation icon) and gives empty text;
//   - for a type other than "E" the text comes back unchanged;
//   - for "E" a value below -50 or above +50 shows "Valore non valido: <text> errato! Inserire un valore
//     compreso tra -10 e +10" (exclamation icon) and gives empty text; otherwise a first decimal digit 2
//     or 7 right after the comma is completed to a quarter (",2" → 0,25, "1,2" → 1,25, "-0,7" → -0,75)
//     and the value is written with two decimals and the decimal comma (FormattaNumero), with "+" in
//     front unless the typed text holds a minus sign: "+1,25", "-0,75", "+2,00", "-12,00".
// A whole number is never changed by the completion ("-12" stays -12). Errors go to the caller.
QString fnFormattaPotere(const QString& valore, const QString& tipo);
