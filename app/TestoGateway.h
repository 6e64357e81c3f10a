#pragma once

#include <QString>

// Texts that come from the bank gateway (its error text, the payment id and page, the component's
// status lines) before they are shown: the terminal password masked, on one line, the length bounded.

// How many characters of one gateway text are shown; a longer one is cut and ends with "…".
inline constexpr qsizetype MassimoTestoGateway = 400;
// What stands in a shown text where the terminal password stood.
inline constexpr const char* SegretoMascherato = "********";

// `testo` with every occurrence of `segreto` replaced by SegretoMascherato: as it is, percent-encoded
// and form-encoded ("+" for a blank), compared without regard to case. An empty secret masks nothing.
QString SenzaSegreto(QString testo, const QString& segreto);

// `testo` without the secret (SenzaSegreto) on one line, then cut to MassimoTestoGateway characters:
// each run of line breaks (line feed, carriage return, vertical tab, form feed, next line, the line and
// paragraph separators) becomes one blank and every other control character a blank, so that a message
// box showing the text stays a few lines high whatever the gateway sends.
QString TestoGatewayMostrato(const QString& testo, const QString& segreto);
