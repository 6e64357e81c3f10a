#pragma once

#include "LetturaAccess.h"
#include "TabellaDati.h"

#include <QString>
#include <QStringList>
#include <QVector>

class DatabaseLocale;
class ProtezionePassword;

// The one-time move of an Access local database into SQLite: the tables named (by default the cart
// `Carrello` and `configurazione`) are copied, columns and rows, into a new SQLite file beside the
// Access file, which the client uses from then on. A table the Access file lacks is left out (the
// client then meets its absence as it would have in the Access file). The copy keeps the columns as
// the Access file has them (an older cart without the VAT columns stays without them until the schema
// upgrade adds them); amounts become REAL, an AutoNumber key INTEGER PRIMARY KEY AUTOINCREMENT. The
// password of `configurazione` is stored protected (ProtezionePassword, key beside the new file).
namespace ImportazioneAccess {

// True when the file starts as an Access (Jet or ACE) database does, whatever its name.
bool fileAccess(const QString& percorso);
// The SQLite file that takes the place of the Access file `percorsoAccess`: the same name + ".sqlite".
QString percorsoCopia(const QString& percorsoAccess);
// Copies the tables into `destinazione`, which must not exist yet. The Access file is read in the
// separate, limited reader process (LettoreAccessSeparato): a file on which the reading crashes or runs
// away is an unreadable file. The new file appears whole or not at all (built under a temporary name,
// then moved into place); when another process made it first, its file is kept. Errore 3343 when the
// Access file cannot be read.
void importa(const QString& percorsoAccess, const QString& destinazione,
             const QStringList& tabelle = {"Carrello", "configurazione"});

// One table of the copy: creates `nome` in `db` with the Access columns `colonne` and inserts the rows
// of `dati` (typed as `colonne` says). The password of a `configurazione` table goes in protected.
void copiaTabella(const QString& nome, const QVector<LetturaAccess::Colonna>& colonne,
                  const TabellaDati& dati, DatabaseLocale& db, const ProtezionePassword& protezione);

} // namespace ImportazioneAccess
