#pragma once

#include <QString>

// Texts that come from the bank gateway (its error text, the payment id and page, the component's
// status lines) before they are shown: the terminal password masked, on one line, the length bounded.

// How many characters of one gateway text are shown; a longer one is cut and ends with "…".
inline constexpr qsizetype MassimoTestoGateway = 400;
// What stands in a shown text where the terminal password stood.
inline constexpr const char* SegretoMascherato = "********";

// `testo` without its format characters (Unicode category Cf: zero-width spaces, soft hyphens, direction
// marks, ...), which show nothing or next to nothing, half a surrogate pair replaced by U+FFFD, and with
// every occurrence of `segreto` replaced by SegretoMascherato: as it is, percent-encoded and form-encoded
// ("+" for a blank), compared without regard to case, and also with blanks, line breaks or control characters
// between any two of its characters (a blank of the secret's own may be any run of them), since these show as
// blanks. A secret empty once without its format characters masks nothing.
QString SenzaSegreto(QString testo, const QString& segreto);

// `testo` without the secret (SenzaSegreto) on one line, then cut to MassimoTestoGateway characters:
// each run of line breaks (line feed, carriage return, vertical tab, form feed, next line, the line and
// paragraph separators) becomes one blank and every other control character a blank, so that a message
// box showing the text stays a few lines high whatever the gateway sends.
QString TestoGatewayMostrato(const QString& testo, const QString& segreto);
