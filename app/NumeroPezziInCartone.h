#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The pieces in one carton of the article `codice` (lc_articoli.pezzi_cartone, read on the session's
// server connection), rounded to a 16-bit integer with halves to even. 1 when the article is missing
// or its value is Null, no number or below 1. Errors are reported under "NumeroPezziInCartone" and
// give 1.
int16_t NumeroPezziInCartone(const QString& codice);

// The same number for the sending of an order, which must not go on with a guess: a failed query or a
// value that does not fit 16 bits throws (Errore) instead of giving 1.
int16_t PezziInCartone(const QString& codice);
// The same for each of `codici`, in their order, read in one query.
QList<int16_t> PezziInCartone(const QStringList& codici);
