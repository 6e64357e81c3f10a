#include "InvioInSospeso.h"

#include "DatabaseLocale.h"
#include "Recordset.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace InviiInSospeso {

namespace {

const char* const Tabella = "InvioInSospeso";
const char* const DefinizioneTabella = "CREATE TABLE InvioInSospeso (numero INTEGER, codice_cliente TEXT, "
                                       "id_sessione INTEGER, host_sessione TEXT, id_riga INTEGER, riga TEXT)";

// The columns that tell which article a cart line is: what the catalogue wrote when it added the line,
// and nothing that the cart screen or the price-list rules change afterwards.
const char* const ColonneArticolo[] = {"genere_articolo", "codice", "fornitore", "descrizione", "udm"};

// The current row of `righe` as a JSON object: each column (its name in lower case) with its value,
// Null kept.
QJsonObject contenuto(const Recordset& righe) {
    QJsonObject riga;
    for (int c = 0; c < righe.fieldCount(); ++c) {
        const QVariant v = righe.value(c);
        riga.insert(righe.fieldName(c).toLower(),
                    v.isValid() && !v.isNull() ? QJsonValue::fromVariant(v) : QJsonValue(QJsonValue::Null));
    }
    return riga;
}

bool stessoArticolo(const QJsonObject& inviata, const QJsonObject& ora) {
    for (const char* colonna : ColonneArticolo) {
        const QJsonValue a = inviata.value(QLatin1String(colonna));
        const QJsonValue b = ora.value(QLatin1String(colonna));
        // Compared as text: a whole number read back from the record may come as another number type.
        if (a.isNull() != b.isNull() || a.toVariant().toString() != b.toVariant().toString()) return false;
    }
    return true;
}

bool haTabella(const DatabaseLocale& db) {
    return db.tabelle().contains(QLatin1String(Tabella), Qt::CaseInsensitive);
}

} // namespace

void creaTabellaSeManca(const DatabaseLocale& db) {
    if (!haTabella(db)) db.esegui(DefinizioneTabella);
}

void registra(DatabaseLocale& db, const InvioInSospeso& invio, Recordset righe) {
    db.transazione(
        [&] {
            for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
                const QByteArray riga = QJsonDocument(contenuto(righe)).toJson(QJsonDocument::Compact);
                db.esegui(
                    "Insert into InvioInSospeso "
                    "(numero,codice_cliente,id_sessione,host_sessione,id_riga,riga) values (?,?,?,?,?,?)",
                    {invio.numero, invio.codiceCliente, invio.sessione.id, invio.sessione.host,
                     righe.value("ID").toLongLong(), QString::fromUtf8(riga)});
            }
        },
        true);
}

QList<InvioInSospeso> leggi(const DatabaseLocale& db) {
    QList<InvioInSospeso> invii;
    if (!haTabella(db)) return invii;
    Recordset rs = db.interroga("Select numero, min(codice_cliente) as codice_cliente, min(id_sessione) as "
                                "id_sessione, min(host_sessione) as host_sessione from InvioInSospeso "
                                "group by numero order by min(rowid)");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        invii.append({rs.value("numero").toLongLong(),
                      rs.textOrEmpty("codice_cliente"),
                      {rs.value("id_sessione").toLongLong(), rs.textOrEmpty("host_sessione")}});
    return invii;
}

void elimina(const DatabaseLocale& db, qint64 numero) {
    db.esegui("Delete from InvioInSospeso where numero = ?", {numero});
}

void togliRighe(DatabaseLocale& db, const InvioInSospeso& invio) {
    db.transazione(
        [&] {
            Recordset inviate =
                db.interroga("Select id_riga, riga from InvioInSospeso where numero = ?", {invio.numero});
            for (inviate.moveFirst(); !inviate.eof(); inviate.moveNext()) {
                const qint64 id = inviate.value("id_riga").toLongLong();
                const Recordset ora = db.interroga("Select * from Carrello where ID = ?", {id});
                const QJsonObject inviata =
                    QJsonDocument::fromJson(inviate.textOrEmpty("riga").toUtf8()).object();
                if (ora.recordCount() == 1 && stessoArticolo(inviata, contenuto(ora)))
                    db.esegui("Delete from Carrello where ID = ?", {id});
            }
            elimina(db, invio.numero);
        },
        true);
}

QMap<qint64, qint64> righeInAttesa(const DatabaseLocale& db) {
    QMap<qint64, qint64> righe;
    if (!haTabella(db)) return righe;
    Recordset rs = db.interroga("Select id_riga, numero from InvioInSospeso");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        righe.insert(rs.value("id_riga").toLongLong(), rs.value("numero").toLongLong());
    return righe;
}

} // namespace InviiInSospeso
