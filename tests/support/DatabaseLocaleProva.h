#pragma once

#include <QString>

// Local database files for the tests, made and changed with the tools a shop installation uses (the
// sqlite3 command and tools/nuovo-db-locale.sh), never through the code under test.
namespace DatabaseLocaleProva {

// A new local database at `percorso` from db/locale.sql, then `sqlAggiuntivo` run in it. Empty on
// success, otherwise what went wrong.
QString crea(const QString& percorso, const QString& sqlAggiuntivo = {});
// Runs SQL in the file with the sqlite3 command; empty on success, otherwise its message.
QString esegui(const QString& percorso, const QString& sql);
// The first column of the first row of a query, as the sqlite3 command prints it.
QString valore(const QString& percorso, const QString& sql);

} // namespace DatabaseLocaleProva
