#pragma once

#include <QString>

// The input filter of the catalogue screens' typed fields. A field declares its input type in its
// tooltip text, compared exactly and case-sensitively: "I" whole number, "D" date (digits and "/"), "E"
// signed decimal (digits, "-", the decimal comma). Any other text, the empty text included, declares no
// type. Keys are character codes (KeyAscii: the code of the one typed character, 8 Backspace, 3
// Ctrl+C, 13 Enter); a result of 0 means the character is dropped.

// The filtered code for one character of a field of type `tipo`:
//   "I": 8 and 3 as they are, a digit as it is, anything else 0;
//   "D": 8, 3 and 47 ("/") as they are, a digit as it is, anything else 0;
//   "E": 8 and 3 as they are, 46 (".") and 44 (",") give 44, a digit as it is, anything else 0;
//   any other type: 0.
// A digit is one of "0" to "9".
int fn_Filtra_Tasti(int keyAscii, const QString& tipo);

// The key check of typed characters: 40 "(", 38 "&", 37 "%", 39 "'" and 13 Enter pass whatever the
// type; in a field of type "E" the minus sign (45) passes and any other character is filtered; in a
// field of type "D" every character is filtered; any other type, "I" included, lets everything through.
void sbVerifica_Tasto(int& keyAscii, const QString& tipo);

// What a screen with key preview does with a typed character before its control sees it: the
// character becomes its upper-case form (a to A, à to À; a character without an upper-case form of its
// own script stays), then the key check above runs with the tooltip text of the active control.
int TastoFiltrato(int keyAscii, const QString& tipo);

// The upper-case form of one typed character, as above.
int TastoMaiuscolo(int keyAscii);
