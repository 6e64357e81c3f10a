#pragma once

#include <QString>

// SQLite's file layer for the tests, wrapped so that a test can make one local database's writes fail
// exactly as they fail on a full disk (SQLITE_FULL, what SQLite reports when the system says ENOSPC).
// Installed once per process as SQLite's default file layer: only databases opened after `installa`
// go through it, and until a test arms it every call goes straight to the system's own layer.
namespace DiscoPieno {

enum class Dove {
    Nessuno,  // every write goes through
    Giornale, // the database's rollback journal cannot be written: a change fails as it is made
    Database, // the database file itself cannot be written: a change is made, its commit fails
};

void installa();
// Makes the writes `dove` of the database at `percorso` (and of its journal) fail from now on.
void imposta(const QString& percorso, Dove dove);
void togli();
// Writes refused since the last `imposta`.
int scrittureRifiutate();

} // namespace DiscoPieno
