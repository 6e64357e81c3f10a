#pragma once

#include <QString>

// Texts that come from the bank gateway (its error text, the payment id and page, the component's
// status lines) before they are shown: the terminal password masked, the length bounded.

// How many characters of one gateway text are shown; a longer one is cut and ends with "…".
inline constexpr qsizetype MassimoTestoGateway = 400;
// What stands in a shown text where the terminal password stood.
inline constexpr const char* SegretoMascherato = "********";

// `testo` with every occurrence of `segreto` replaced by SegretoMascherato: as it is, percent-encoded
// and form-encoded ("+" for a blank), compared without regard to case. An empty secret masks nothing.
QString SenzaSegreto(QString testo, const QString& segreto);

// `testo` without the secret (SenzaSegreto), then cut to MassimoTestoGateway characters; control
// characters other than line breaks become blanks.
QString TestoGatewayMostrato(const QString& testo, const QString& segreto);
