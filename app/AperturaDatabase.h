#pragma once

#include "DatabaseLocale.h"
#include "Recordset.h"

#include <QString>
#include <cstdint>
#include <memory>

// Opens the local database file `percorso` into `db`. Writable only when `scrittura` is "SI" and
// shared only when `condiviso` is "SI" (exactly, case-sensitive); anything else opens read-only or
// exclusive. SQLite files carry no database password: `password` is accepted and not used.
// Result: 0 when the path is blank (`db` untouched, nothing shown); 1 opened; 2 when the file is damaged
// or no database (the critical-icon message about the repair function is shown); otherwise the number
// of the error met, reported under "Apri_Databas". `db` changes only when the file opened.
int32_t Apri_Databas(std::shared_ptr<DatabaseLocale>& db, const QString& percorso, const QString& scrittura,
                     const QString& condiviso, const QString& password = {});

// Opens `rs` on the query `sql` of `db`. A non-empty `ordinamento` is appended to the caller's own
// variable as " order by " + ordinamento, and stays there. Unless `bSilenzioso`, an error is reported
// under "Apri_Recordset_con_SQL". Result 0 when the recordset opened, else the error's number; on an
// error `rs` keeps what it held.
int32_t Apri_Recordset_con_SQL(Recordset& rs, const std::shared_ptr<DatabaseLocale>& db, QString& sql,
                               const QString& ordinamento, bool bSilenzioso);

// The damaged-file message of Apri_Databas.
inline const QString MessaggioArchivioDanneggiato =
    QStringLiteral("Attenzione, l'archivio dati è danneggiato, si consiglia di eseguire la funzione di "
                   "riparazione  \r\n(premere pulsante rosso RI), nel caso non funzionasse attivare la chat "
                   "per contattare un nostro tecnico.");
