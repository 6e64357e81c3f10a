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

// How a filter list of distinct article values is made. "TUTTO" (no filter) stands last after the
// values in the server's ascending order, Null and empty values left out (the catalogues' shared loader);
// the lens catalogue's own lists put "TUTTO" first and keep the server's order of the distinct values,
// leaving out only Null ones.
struct OpzioniElencoArticoli {
    enum class Tutto { Ultimo, Primo };
    Tutto tutto = Tutto::Ultimo;
    bool ordinato = true;   // "ORDER BY" the column
    bool senzaVuoti = true; // empty texts left out as well as Null
    bool soloStock = false; // only the articles of the line STOCK
};

// The distinct values of column `campo` of the articles of family `genere`, with "TUTTO", as `opzioni`
// say (by default the shared loader's form). The combo's text is set to "" and then to "TUTTO" and its
// list emptied before the query runs. `campo` is a column name fixed by the caller and goes into the
// SQL text: a name that is not a plain identifier (letters, digits, "_") is refused with Errore 5;
// `genere` is a parameter. A failure is reported under "Carica_Tabelle_Supporto": the items added until
// then stay (without a closing "TUTTO").
void Carica_Tabelle_Supporto(const QString& genere, const QString& campo, ElencoCombo& combo,
                             const OpzioniElencoArticoli& opzioni = {});
// The shared loader over the articles of the line STOCK only; its failures are reported under the same
// name.
void Carica_Tabelle_Supporto_Stock(const QString& genere, const QString& campo, ElencoCombo& combo);

// The variants of the article `codice` (VariantiArticolo), in the order the server returns them, in
// place of the combo's list: Null variants are left out and the variants after them still added. A Null
// code changes nothing; so does a failed query, which is reported under "CaricaVarianti". The combo's
// text is not touched.
void CaricaVarianti(const QVariant& codice, ElencoCombo& combo);
