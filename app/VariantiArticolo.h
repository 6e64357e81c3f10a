#pragma once

#include <QString>
#include <QVariantList>

// The variants of the article `codice` (lc_articoli_varianti.variante for that code, on the session's
// server connection), in the order the server returns them, Null values kept as Null. Errore when the
// query fails.
QVariantList VariantiArticolo(const QString& codice);
