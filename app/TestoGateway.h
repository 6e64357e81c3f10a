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

// `testo` without what shows as nothing: its format characters (Unicode category Cf: zero-width spaces,
// soft hyphens, direction marks, ...) and every other code point Unicode marks Default_Ignorable_Code_Point,
// assigned or not (variation selectors, the combining grapheme joiner, the code points kept for more
// format characters: U+2065, U+FFF0 to U+FFF8, U+E0000 to U+E0FFF), but for the Hangul fillers, which
// show as a blank; with half a surrogate pair replaced by U+FFFD, and with every place that reads as
// `segreto` replaced by SegretoMascherato; the rest as it came. The text is
// compared with the secret as it is and after each layer of encoding it may carry is undone in turn, up to
// eight layers: percent escapes (bytes of UTF-8, a byte that starts no UTF-8 character as its Latin-1
// character, "+" for a blank, as in a form body), HTML character references (decimal, hexadecimal, every
// name HTML knows, the older names also without their ";") and JSON string escapes ("\/", "\"", "\\",
// "\n", "\uXXXX", ...). In every layer it is read without regard to case (folded in full: "ß" reads as
// "ss"), with compatibility forms taken as their plain letters (NFKD: full-width letters, ligatures, ...),
// without combining marks or what shows as nothing; blanks, line breaks, control characters and the
// characters that show as a blank (the Hangul fillers, the blank Braille pattern) may stand between any
// two characters of the secret, and its own blanks may be left out, since these all show as blanks or as
// nothing; markup tags ("<b>", "</i>", "<a href=...>", "<!-- -->") between its characters are passed
// over, as a browser shows them, while the text of a tag is looked through as well. A place found in a
// decoded layer masks all of what wrote it (the whole escape, the whole tag between). Time and memory
// are linear in the length of the text.
// The result is TestoGatewayNonVerificato and nothing of the text when the text cannot be looked through
// to the end (longer than MassimoTestoVerificato, a numeric reference to no character or of more than
// eight digits, a "\u" escape of half a surrogate pair not in a pair, more than eight layers of
// encoding), or when its places cannot be shown masked: the masked text still reads as the secret (the
// mask with what stands beside it, for a secret with "*" in it). A name HTML does not know is no
// reference and stays as it came. A secret empty once without what shows as nothing, blanks and marks
// masks nothing.
//
// Out of reach: a gateway that writes the password in other letters (look-alike letters of another
// alphabet, reversed, spelled out, encoded in a way not undone here: base64, JavaScript's "\x41", ...)
// has it already, and no masking of what it sends back can take it away again; nor is markup laid out as
// a browser would (the password split between an attribute and the text, or put together by styles).
QString SenzaSegreto(const QString& testo, const QString& segreto);

// Whether `c` shows as nothing: a format character (Cf) or any other code point that Unicode marks
// Default_Ignorable_Code_Point, assigned or not, but for the Hangul fillers, which show as a blank.
bool NonSiVede(char32_t c);

// `testo` without the secret (SenzaSegreto) on one line, then cut to MassimoTestoGateway characters:
// each run of line breaks (line feed, carriage return, vertical tab, form feed, next line, the line and
// paragraph separators) becomes one blank and every other control character a blank, so that a message
// box showing the text stays a few lines high whatever the gateway sends. A cut text is looked through
// again, since a cut inside an escape reads otherwise; where it reads as the secret, or cannot be looked
// through, the result is TestoGatewayNonVerificato.
QString TestoGatewayMostrato(const QString& testo, const QString& segreto);
