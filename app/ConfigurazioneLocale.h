#pragma once

#include "DatabaseLocale.h"
#include "Recordset.h"

#include <QString>
#include <cstdint>

// The remembered login and shop data: the local table `configurazione`, at most one row, every column
// text. A row is added only while the table is empty; every reader takes the first row. The password
// is kept protected (ProtezionePassword, key beside the local database); a clear password from an
// older file still reads.
struct DatiConfigurazione {
    QString codice_cliente;
    QString password; // clear text; stored protected
    QString ragione_sociale;
    QString indirizzo;
    QString cap;
    QString localita;
    QString provincia;
    QString partita_iva;
};

// The remembered login as every reader reads it: "Select * from configurazione" on `db`. Errore when
// the query fails.
Recordset LeggiConfigurazione(const DatabaseLocale& db);
// The same into the session's RsConfigurazione, from its local database, through Apri_Recordset_con_SQL:
// a failure is reported under that name and leaves RsConfigurazione as it was. Its error number, 0 when
// the recordset opened.
int32_t ApriConfigurazione();

// The clear password of the current row of `rs` (a recordset of LeggiConfigurazione on `db`); empty
// text when the column is Null. Errore when a protected value cannot be opened. A clear password of an
// older file is stored protected as it is read (ProteggiPasswordInChiaro).
QString LeggiPasswordConfigurazione(const DatabaseLocale& db, const Recordset& rs);
// Stores protected every password of `configurazione` that the file holds as clear text (an older
// file). Nothing is reported: a file that cannot be written keeps its clear passwords, which still read.
void ProteggiPasswordInChiaro(const DatabaseLocale& db);
// The form in which `chiaro` is stored in the column `password` of `db` (for a caller that writes the
// row itself).
QString ScriviPasswordConfigurazione(const DatabaseLocale& db, const QString& chiaro);

// The first successful login's row: added only when the table is empty, in one statement. True when
// the row was added; an existing row is never changed.
bool AggiungiConfigurazioneSeVuota(DatabaseLocale& db, const DatiConfigurazione& dati);
// The configuration screen's save: the first row takes the eight values; with no row, the one row is
// added.
void SalvaConfigurazione(DatabaseLocale& db, const DatiConfigurazione& dati);
