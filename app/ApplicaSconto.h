#pragma once

#include "Recordset.h"

// Applies one price-list rule, the current row of `regola` (a row of lc_prezzario), to the lines of
// the local cart table of the session's DbLocale; the rule's lines change together (one transaction,
// unless the caller has one open) or not at all.
//
// The rule's kind (`TipoSconto`, any letter case) chooses its group of cart lines: "GENERE" the lines
// whose `Categoria` is the rule's, "LINEA" those whose `Categoria` and `linea` are the rule's,
// "ARTICOLO" those whose `codice` is the rule's `Articolo` (texts compared without regard to letter
// case; Null compares as empty text). Any other kind is skipped without a message.
//
// Each line counts its pieces: a solution line bought by the carton (`Categoria` exactly "LIQUIDI" or
// "LIQUIDI_FIRMATO" and `udm` exactly "CARTONE") `quantita` × `altro2` (a Null `altro2` counts 1), any
// other line `quantita`. The rule applies when the group's pieces lie in `qta_min`..`qta_max`
// (inclusive; a Null bound, or a group with no line, skips the rule). Then every line of the group
// gets, from its own list price `acquisto`, computed in currency (four decimals) and stored exactly:
//   acquisto_variaz        U = Prezzo for "=";
//                              acquisto ± Prezzo for "+"/"-" when Prezzo is above 0;
//                              acquisto ± acquisto × Sconto / 100 otherwise (the percentage rounded
//                              once to four decimals, halves to even)
//   totale_acquisto_variaz U × the line's pieces
//   variazione             totale_acquisto_variaz − totale_acquisto
// (a Null operand gives Null). A wrong rule shows one OK box without icon naming its `id` and is
// skipped; the checks run in this order: a sign other than exactly "+", "-" or "="; the rule's value
// (Prezzo when it is above 0, else Sconto) Null or no number, then 0; for "=" a Prezzo that is not a
// number above 0. Errors are reported under "ApplicaSconto" and skip the rule.
void ApplicaSconto(const Recordset& regola);

// The messages of a wrong rule, each followed by the rule's id.
namespace MessaggiSconto {
inline const char* const SegnoSconosciuto = "Attenzione, segno sconosciuto per identificativo sconto: ";
inline const char* const ValoreErrato =
    "Attenzione, valore della variazione errata per identificativo sconto: ";
inline const char* const ValoreZero =
    "Attenzione, valore della variazione uguale a zero non corretto per identificativo sconto: ";
inline const char* const PrezzoFissoErrato =
    "Attenzione, prezzo fisso da impostare errato per identificativo sconto: ";
} // namespace MessaggiSconto
