#include "ConfigurazioneLocale.h"

#include "ProtezionePassword.h"

#include <QVariantList>

namespace {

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

QString LeggiPasswordConfigurazione(const DatabaseLocale& db, const Recordset& rs) {
    if (rs.isNull("password")) return QString("");
    return ProtezionePassword(db.percorsoChiave()).leggi(rs.text("password"));
}

QString ScriviPasswordConfigurazione(const DatabaseLocale& db, const QString& chiaro) {
    return ProtezionePassword(db.percorsoChiave()).proteggi(chiaro);
}

bool AggiungiConfigurazioneSeVuota(DatabaseLocale& db, const DatiConfigurazione& dati) {
    return db.esegui(QString("INSERT INTO configurazione (%1) SELECT ?, ?, ?, ?, ?, ?, ?, ? "
                             "WHERE NOT EXISTS (SELECT 1 FROM configurazione)")
                         .arg(Colonne),
                     valori(db, dati)) == 1;
}

void SalvaConfigurazione(DatabaseLocale& db, const DatiConfigurazione& dati) {
    const QVariantList v = valori(db, dati);
    db.transazione([&] {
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
