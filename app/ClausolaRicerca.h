#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// One search field of a screen: its tag, which declares the column it filters, and its text.
// The tag's first character is the kind, "S" (text column) or "N" (numeric column), the second a
// separator, the rest the column name ("S Modello", "S Numero Colore", "N Ponte").
struct CampoRicerca {
    QString tag;
    QString testo;
};

// A search condition in the server's dialect with its values as parameters, in the order of the "?".
struct ClausolaRicerca {
    QString clausola;
    QVariantList parametri;

    bool vuota() const { return clausola.isEmpty(); }
};

// The search condition of a screen's tagged fields. The screen lists its controls in its control order,
// leaving out labels. A field adds no term when its tag is empty, its tag names no column, its text holds
// only blanks, or its kind is neither "S" nor "N". Terms, joined with " AND ":
//   - "S": "`column` LIKE ?" with the text, untrimmed, as the pattern; for the column "Modello" (exactly)
//     the pattern is "%" + text + "%", a contains search. Typed "%" and "_" act as wildcards and so does a
//     typed "*" (it becomes "%", as the screens' dialect change always made it); a typed backslash is
//     matched as itself (TestoPerLike).
//   - "N": "`column` = ?" with the text read as an Italian number (a double parameter).
// So fields Modello "TONDO" and Colore "NERO" give "`Modello` LIKE ? AND `Colore` LIKE ?" with
// "%TONDO%" and "NERO". A "N" text that is no number is reported (Errore 13) under
// "fn_strGenera_Clausola_per_Ricerche" and the result is empty: no condition, no parameters.
ClausolaRicerca fn_strGenera_Clausola_per_Ricerche(const QList<CampoRicerca>& campi);

// A typed text made into a LIKE pattern for the server: "%" and "_" stay wildcards, a backslash (the
// server's escape character in LIKE) is doubled so that it matches itself.
QString TestoPerLike(const QString& testo);

// A column name quoted for the server's SQL text: "`Numero Colore`" (a backquote inside is doubled).
QString NomeColonnaSql(const QString& colonna);
