/*
 * Reads and writes the remembered login and shop data, passing the password through
 * ProtezionePassword in both directions with the key found beside the given database. Reading can
 * also write: a clear password met on the way is replaced in the table by its protected form.
 */
#include "ConfigurazioneLocale.h"

#include "AperturaDatabase.h"
#include "Errore.h"
#include "ProtezionePassword.h"
#include "Sessione.h"

#include <QVariantList>

namespace {

// The order must match Colonne and the SET list in SalvaConfigurazione, because the values are
// bound by position.
QVariantList valori(const DatabaseLocale& db, const DatiConfigurazione& d) {
    return {d.codice_cliente,
            ScriviPasswordConfigurazione(db, d.password),
            d.ragione_sociale,
            d.indirizzo,
            d.cap,
            d.localita,
            d.provincia,
            d.partita_iva};
}

const char* const Colonne =
    "codice_cliente, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva";

} // namespace

Recordset LeggiConfigurazione(const DatabaseLocale& db) {
    return db.interroga(QStringLiteral("Select * from configurazione"));
}

int32_t ApriConfigurazione() {
    Sessione& s = sessione();
    QString sql = QStringLiteral("Select * from configurazione");
    return Apri_Recordset_con_SQL(s.RsConfigurazione, s.DbLocale, sql, {}, false);
}

QString LeggiPasswordConfigurazione(const DatabaseLocale& db, const Recordset& rs) {
    if (rs.isNull("password")) return QString("");
    const QString memorizzata = rs.text("password");
    // The conversion changes the table, not `memorizzata`, which still holds the clear text that
    // leggi receives below.
    if (!memorizzata.isEmpty() && !ProtezionePassword::protetto(memorizzata)) ProteggiPasswordInChiaro(db);
    return ProtezionePassword(db.percorsoChiave()).leggi(memorizzata);
}

void ProteggiPasswordInChiaro(const DatabaseLocale& db) {
    try {
        // The table declares no key here, so rowid is fetched to address each row in the update.
        Recordset rs = db.interroga("SELECT rowid AS riga, password FROM configurazione WHERE password IS "
                                    "NOT NULL AND password <> ''");
        const ProtezionePassword protezione(db.percorsoChiave());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString chiara = rs.text("password");
            if (ProtezionePassword::protetto(chiara)) continue;
            // Comparing the old password too means that a row changed since it was read is left
            // alone, not overwritten with a stale value.
            db.esegui("UPDATE configurazione SET password = ? WHERE rowid = ? AND password = ?",
                      {protezione.proteggi(chiara), rs.value("riga"), chiara});
        }
    } catch (const Errore&) {
        // A file that cannot be written (read-only, locked) keeps its clear password for now: it still
        // reads, and the next reading tries again.
    }
}

QString ScriviPasswordConfigurazione(const DatabaseLocale& db, const QString& chiaro) {
    return ProtezionePassword(db.percorsoChiave()).proteggi(chiaro);
}

// The test for an empty table and the insertion are one statement, so no other writer can add a
// row between them. With a row present the SELECT yields nothing, the count is 0 and the result is
// false.
bool AggiungiConfigurazioneSeVuota(DatabaseLocale& db, const DatiConfigurazione& dati) {
    return db.esegui(QString("INSERT INTO configurazione (%1) SELECT ?, ?, ?, ?, ?, ?, ?, ? "
                             "WHERE NOT EXISTS (SELECT 1 FROM configurazione)")
                         .arg(Colonne),
                     valori(db, dati)) == 1;
}

void SalvaConfigurazione(DatabaseLocale& db, const DatiConfigurazione& dati) {
    // Computed before the transaction, so a failure to protect the password leaves the table
    // untouched; both statements then store the same protected text.
    const QVariantList v = valori(db, dati);
    db.transazione([&] {
        // On an empty table min(rowid) is Null and matches nothing, so the count is 0 and the
        // insertion follows. With several rows only the lowest rowid changes.
        const qint64 cambiate = db.esegui(
            "UPDATE configurazione SET codice_cliente = ?, password = ?, ragione_sociale = ?, indirizzo = ?, "
            "cap = ?, localita = ?, provincia = ?, partita_iva = ? "
            "WHERE rowid = (SELECT min(rowid) FROM configurazione)",
            v);
        if (cambiate == 0)
            db.esegui(QString("INSERT INTO configurazione (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(Colonne),
                      v);
    });
}
