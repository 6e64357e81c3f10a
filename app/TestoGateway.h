#pragma once

#include <QString>

// Texts that come from the bank gateway (its error text, the payment id and page, the component's
// status lines) before they are shown: the terminal password masked, on one line, the length bounded.

// How many characters of one gateway text are shown; a longer one is cut and ends with "…".
inline constexpr qsizetype MassimoTestoGateway = 400;
// The longest gateway text that is looked through for the password (UTF-16 units); a longer one is
// not shown (TestoGatewayNonVerificato in its place).
inline constexpr qsizetype MassimoTestoVerificato = 64 * 1024;
// What stands in a shown text where the terminal password stood.
inline constexpr const char* SegretoMascherato = "********";
// What is shown in place of a gateway text that could not be looked through for the password.
inline constexpr const char* TestoGatewayNonVerificato =
    "Il testo del sito di pagamento non viene mostrato perché non è stato possibile verificare che non "
    "contenga la password del terminale.";

// `testo` without its format characters (Unicode category Cf: zero-width spaces, soft hyphens, direction
// marks, ...), which show nothing or next to nothing, half a surrogate pair replaced by U+FFFD, and with
// every place that reads as `segreto` replaced by SegretoMascherato. The text is compared with the secret
// as it is and after each layer of encoding it may carry is undone in turn: percent escapes (bytes of
// UTF-8, "+" for a blank, as in a form body) and HTML character references (decimal, hexadecimal, named);
// in every layer without regard to case, with compatibility forms taken as their plain letters (NFKD:
// full-width letters, ligatures, ...), without combining marks or format characters, and with blanks, line
// breaks or control characters allowed between any two characters of the secret (a blank of the secret's
// own stands for a run of one or more), since these all show as blanks. Time and memory are linear in the
// length of the text.
// When the text cannot be looked through to the end (longer than MassimoTestoVerificato, an escape that is
// no UTF-8, a reference to no character or to a name not known here, more layers of encoding than are
// undone), the result is TestoGatewayNonVerificato and nothing of the text. A secret empty once without its
// format characters, blanks and marks masks nothing.
//
// Out of reach: a gateway that writes the password in other letters (look-alike letters of another
// alphabet, reversed, spelled out, encoded in a way not undone here) has it already, and no masking of
// what it sends back can take it away again.
QString SenzaSegreto(const QString& testo, const QString& segreto);

// `testo` without the secret (SenzaSegreto) on one line, then cut to MassimoTestoGateway characters:
// each run of line breaks (line feed, carriage return, vertical tab, form feed, next line, the line and
// paragraph separators) becomes one blank and every other control character a blank, so that a message
// box showing the text stays a few lines high whatever the gateway sends.
QString TestoGatewayMostrato(const QString& testo, const QString& segreto);
