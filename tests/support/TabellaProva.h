#pragma once

#include "TabellaDati.h"

#include <QList>
#include <QVector>
#include <memory>

// Fetched rows made by hand for the tests: `righe` holds the cells row by row as the database would have
// sent them (text, "12.5000", "2019-03-05", ...), a null pointer for a Null cell.
std::shared_ptr<TabellaDati> TabellaProva(QVector<TabellaDati::Colonna> colonne,
                                          const QList<QList<const char*>>& righe);
