#pragma once

#include <QString>
#include <QVariantList>

class ElencoCombo;

// The search lists of the catalogue screens, filled from the server connection Cn.

// Runs `sql` (with `parametri` bound to its "?") on Cn, then empties the combo's list and adds one item
// per row in the query's order: the row's first column as text, upper-cased; Null gives an empty item.
// The combo's text is not touched. A failure is reported under "sbCarica_Combo_Personalizzata"; the
// items added until then stay.
void sbCarica_Combo_Personalizzata(ElencoCombo& combo, const QString& sql,
                                   const QVariantList& parametri = {});

// The distinct values of column `campo` of the articles of family `genere`, in the server's ascending
// order, followed by "TUTTO" (no filter). The combo's text is set to "" and then to "TUTTO" and its list
// emptied before the query runs; values that are Null or empty text are left out. `campo` is a column
// name fixed by the caller and goes into the SQL text: a name that is not a plain identifier (letters,
// digits, "_") is refused with Errore 5; `genere` is a parameter. A failure is reported under
// "Carica_Tabelle_Supporto": the items added until then stay, without the closing "TUTTO".
void Carica_Tabelle_Supporto(const QString& genere, const QString& campo, ElencoCombo& combo);
// The same over the articles of the line STOCK only; its failures are reported under the same name.
void Carica_Tabelle_Supporto_Stock(const QString& genere, const QString& campo, ElencoCombo& combo);

// The variants of the article `codice` (column variante of lc_articoli_varianti, the code bound as a
// value), in the order the server returns them, after emptying the combo's list. Null variants are left
// out and the variants after them still added. A Null code empties the list and adds nothing. The
// combo's text is not touched. A failure is reported under "CaricaVarianti"; the items added until then
// stay.
void CaricaVarianti(const QVariant& codice, ElencoCombo& combo);
