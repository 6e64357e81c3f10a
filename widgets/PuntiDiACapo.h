#pragma once

#include <QString>

// The most characters in a row that a text shown by a word-wrapping label keeps together: a run of
// more characters without a blank is broken wherever the line ends, as one of fewer fits any line the
// screens give a text.
inline constexpr qsizetype ParolaLungaMassima = 40;

// `testo` as a word-wrapping label is to show it: within each run of more than ParolaLungaMassima
// characters without a blank, a zero-width space (a place where a line may break, which shows nothing)
// between every two characters, never inside one that is written with several (a surrogate pair, a
// letter and its accents); the rest as it is. Meant for what is shown only: the spaces are part of the
// label's text.
QString PuntiDiACapo(const QString& testo);
