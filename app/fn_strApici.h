#pragma once

#include <QString>
#include <QVariant>

// A value made into the body of a quoted SQL text: Null (an invalid or null QVariant) gives an empty
// text; any other value is taken as text (TestoValore) with every apostrophe doubled, all other
// characters copied unchanged. Statements bind their values as parameters; this remains for the texts
// that are shown or compared in this form. The original counted with a 16-bit counter: a text longer
// than 32767 characters that contains an apostrophe is Errore 6, which the caller's trap reports.
QString fn_strApici(const QVariant& valore);
