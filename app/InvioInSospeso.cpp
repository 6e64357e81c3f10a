#include "InvioInSospeso.h"

#include "DatabaseLocale.h"
#include "Recordset.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <optional>

namespace InviiInSospeso {

namespace {

const char* const Tabella = "InvioInSospeso";
const char* const DefinizioneTabella = "CREATE TABLE InvioInSospeso (numero INTEGER, codice_cliente TEXT, "
                                       "id_sessione INTEGER, host_sessione TEXT, "
                                       "id_riga INTEGER, riga TEXT, testata TEXT, inviata TEXT)";

// The columns an order is known again by (their names as the server's tables have them), and of these
// the ones that hold amounts and whole numbers: the values are kept and compared as text in one form
// for each kind ("45.5000", "12"), whatever type the driver or the JSON gives them.
const QStringList ColonneTestata{
    "stato",   "pezzi",        "totale",          "pagamento",          "magazzino",
    "imposta", "totale_ivato", "spesa_trasporto", "spesa_contrassegno", "note_cliente"};
const QStringList ColonneRiga{"Genere",   "fornitore",   "codice_articolo", "descrizione",
                              "Quantita", "udm",         "tot_pezzi",       "unitario",
                              "Totale",   "disponibile", "note_cliente",    "magazzino"};
// What the client alone writes, and a record must hold to be compared: of the header every column but the
// state, which is the distributor's after the insert; of a line every column kept.
struct ValoriConfrontati {
    QStringList testata;
    QStringList riga;
};
const ValoriConfrontati Confronto{[] {
                                      QStringList c = ColonneTestata;
                                      c.removeAll("stato");
                                      return c;
                                  }(),
                                  ColonneRiga};
// The same for a record of the version before, which kept neither the order's note nor a line's family,
// prices, availability, note and warehouse.
const ValoriConfrontati ConfrontoPrecedente{
    {"pezzi", "totale", "pagamento", "magazzino", "imposta", "totale_ivato", "spesa_trasporto",
     "spesa_contrassegno"},
    {"codice_articolo", "fornitore", "descrizione", "Quantita", "udm", "tot_pezzi"}};
const QStringList ColonneRigaAntica{"codice_articolo", "fornitore", "descrizione", "Quantita", "udm"};
const char* const DataOrdine = "data_ordine";
// The run of the server the order was written in: its start (whole seconds since 1970), its uptime then
// (seconds) and its identity, each Null when the server did not tell. A record that holds the start's key
// holds every value Confronto names; one written by the version before holds the start alone, which
// cannot tell its run from a later one.
const char* const AvvioServer = "avvio_server";
const char* const AttivaDaServer = "attiva_da_server";
const char* const IdentitaServer = "identita_server";
const QSet<QString> Importi{"totale",  "imposta", "totale_ivato", "spesa_trasporto", "spesa_contrassegno",
                            "unitario"};
const QSet<QString> Interi{"pezzi", "magazzino", "quantita", "tot_pezzi"};

enum class Genere { Testo, Importo, Intero };

Genere genereColonna(const QString& colonna) {
    const QString c = colonna.toLower();
    if (Importi.contains(c)) return Genere::Importo;
    if (Interi.contains(c)) return Genere::Intero;
    return Genere::Testo;
}

// A value sent (a QVariant as the insert was given it, invalid or Null for Null) in the form it is kept.
QJsonValue formaInviata(const QString& colonna, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QJsonValue(QJsonValue::Null);
    switch (genereColonna(colonna)) {
    case Genere::Importo:
        return (v.userType() == qMetaTypeId<Valuta>() ? v.value<Valuta>() : Valuta::daDouble(v.toDouble()))
            .testoSql();
    case Genere::Intero:
        return QString::number(v.toLongLong());
    case Genere::Testo:
        break;
    }
    return v.toString();
}

// The same for the value the server holds in the current row of `rs`.
QJsonValue formaSulServer(const Recordset& rs, const QString& colonna) {
    if (rs.isNull(colonna)) return QJsonValue(QJsonValue::Null);
    switch (genereColonna(colonna)) {
    case Genere::Importo:
        return rs.valuta(colonna).testoSql();
    case Genere::Intero:
        return QString::number(rs.value(colonna).toLongLong());
    case Genere::Testo:
        break;
    }
    return rs.text(colonna);
}

// The order's date, as kept and compared: the server's value in ISO form, milliseconds included; Null kept.
QJsonValue formaData(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QJsonValue(QJsonValue::Null);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODateWithMs);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

// Whether a kept date tells one insert from another: it holds a time of day. A date alone (a DATE
// column, or a server that writes midnight) is shared by every order of that day.
bool dataCheDistingue(const QJsonValue& data) {
    if (!data.isString()) return false;
    const QDateTime d = QDateTime::fromString(data.toString(), Qt::ISODateWithMs);
    return d.isValid() && d.time() != QTime(0, 0);
}

std::optional<qint64> secondiTenuti(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    return qint64(v.toDouble());
}

// The run of the server that the kept header values `tenuti` name: unknown where they keep nothing.
EsecuzioneServer esecuzioneTenuta(const QJsonObject& tenuti) {
    EsecuzioneServer e;
    e.avvio = secondiTenuti(tenuti.value(QLatin1String(AvvioServer)));
    e.attivaDa = secondiTenuti(tenuti.value(QLatin1String(AttivaDaServer)));
    const QJsonValue identita = tenuti.value(QLatin1String(IdentitaServer));
    if (identita.isString()) e.identita = identita.toString();
    return e;
}

QJsonValue secondiDaTenere(const std::optional<qint64>& v) {
    return v ? QJsonValue(double(*v)) : QJsonValue(QJsonValue::Null);
}

// The columns `colonne` of `valori` in the form they are kept.
QJsonObject forma(const QVariantMap& valori, const QStringList& colonne) {
    QJsonObject o;
    for (const QString& c : colonne)
        o.insert(c, formaInviata(c, valori.value(c)));
    return o;
}

// What a record written before the sent values were kept tells of a line: its cart line as read for the
// send, the columns the send copied from it.
QJsonObject lineaDallaRiga(const QJsonObject& riga) {
    const auto valore = [&](const char* campo) { return riga.value(QLatin1String(campo)).toVariant(); };
    return forma({{"codice_articolo", valore("codice")},
                  {"fornitore", valore("fornitore")},
                  {"descrizione", valore("descrizione")},
                  {"Quantita", valore("quantita")},
                  {"udm", valore("udm")}},
                 ColonneRigaAntica);
}

// Whether the current row of `rs` holds, in each of `colonne`, the value `atteso` keeps for it. False when
// `atteso` lacks one of them.
bool uguale(const Recordset& rs, const QJsonObject& atteso, const QStringList& colonne) {
    for (const QString& c : colonne) {
        const auto it = atteso.find(c);
        if (it == atteso.end() || formaSulServer(rs, c) != it.value()) return false;
    }
    return true;
}

// The kept values in `testo`; nothing when they are not a JSON object holding at least one value.
std::optional<QJsonObject> valoriTenuti(const QString& testo) {
    const QJsonDocument d = QJsonDocument::fromJson(testo.toUtf8());
    if (!d.isObject() || d.object().isEmpty()) return std::nullopt;
    return d.object();
}

QString json(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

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

void preparaTabella(DatabaseLocale& db) {
    if (!haTabella(db)) {
        db.esegui(DefinizioneTabella);
        return;
    }
    // A table of an earlier version: the sent values are kept from now on.
    const QStringList colonne = db.colonne(QLatin1String(Tabella));
    for (const char* nuova : {"testata", "inviata"})
        if (!colonne.contains(QLatin1String(nuova), Qt::CaseInsensitive))
            db.aggiungiColonna(QLatin1String(Tabella), QLatin1String(nuova), "TEXT");
}

void registra(DatabaseLocale& db, const InvioInSospeso& invio, Recordset righe,
              const OrdineInviato& inviato) {
    const bool noto = !inviato.testata.isEmpty();
    if (noto && inviato.righe.size() != righe.recordCount()) throw Errore::indiceFuoriIntervallo();
    QVariant testata;
    if (noto) {
        QJsonObject o = forma(inviato.testata, ColonneTestata);
        o.insert(DataOrdine, formaData(inviato.dataOrdine));
        const EsecuzioneServer& e = inviato.esecuzione;
        o.insert(AvvioServer, secondiDaTenere(e.avvio));
        o.insert(AttivaDaServer, secondiDaTenere(e.attivaDa));
        o.insert(IdentitaServer,
                 e.identita.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(e.identita));
        testata = json(o);
    }
    db.transazione(
        [&] {
            int r = 0;
            for (righe.moveFirst(); !righe.eof(); righe.moveNext(), ++r)
                db.esegui("Insert into InvioInSospeso "
                          "(numero,codice_cliente,id_sessione,host_sessione,id_riga,riga,testata,inviata) "
                          "values (?,?,?,?,?,?,?,?)",
                          {invio.numero, invio.codiceCliente, invio.sessione.id, invio.sessione.host,
                           righe.value("ID").toLongLong(), json(contenuto(righe)), testata,
                           noto ? QVariant(json(forma(inviato.righe[r], ColonneRiga))) : QVariant()});
        },
        true);
}

bool ordineDelRecord(const ConnessioneServer& cn, const DatabaseLocale& db, const InvioInSospeso& invio) {
    Recordset record = db.interroga(
        "Select riga, testata, inviata from InvioInSospeso where numero = ? order by rowid", {invio.numero});
    const Recordset testata =
        cn.interroga("Select codice_cliente, data_ordine, " + ColonneTestata.join(", ") +
                         " from lc_ordine_testa where id = ?",
                     {invio.numero});
    if (testata.recordCount() != 1 || record.recordCount() == 0) return false;
    if (formaSulServer(testata, "codice_cliente") != QJsonValue(invio.codiceCliente)) return false;
    const ValoriConfrontati* confronto = &ConfrontoPrecedente;
    if (!record.isNull("testata")) {
        const std::optional<QJsonObject> tenuti = valoriTenuti(record.textOrEmpty("testata"));
        if (!tenuti) return false;
        const auto avvio = tenuti->find(QLatin1String(AvvioServer));
        if (avvio != tenuti->end()) {
            confronto = &Confronto;
            // The server's run is the one of the send: it gave the number to nobody else.
            // A server_id changed since (a setting, which may change on a running server) leaves the
            // number to be compared by content.
            const EsecuzioneServer allInvio = esecuzioneTenuta(*tenuti);
            const EsecuzioneServer ora = cn.leggiEsecuzione();
            if (allInvio.confronta(ora) == EsecuzioneServer::Confronto::Stessa &&
                !allInvio.idServer().isEmpty() && allInvio.idServer() == ora.idServer())
                return true;
        }
        const QJsonValue data = tenuti->value(QLatin1String(DataOrdine));
        if (dataCheDistingue(data) && formaData(testata.value(DataOrdine)) != data) return false;
        if (!uguale(testata, *tenuti, confronto->testata)) return false;
    }

    // The lines, as the client wrote them.
    Recordset righe = cn.interroga("Select " + ColonneRiga.join(", ") +
                                       " from lc_ordine_corpo where id_ordine = ? order by id",
                                   {invio.numero});
    if (righe.recordCount() != record.recordCount()) return false;
    for (record.moveFirst(), righe.moveFirst(); !record.eof(); record.moveNext(), righe.moveNext()) {
        const bool antica = record.isNull("inviata");
        const std::optional<QJsonObject> linea =
            antica ? lineaDallaRiga(QJsonDocument::fromJson(record.textOrEmpty("riga").toUtf8()).object())
                   : valoriTenuti(record.textOrEmpty("inviata"));
        if (!linea || !uguale(righe, *linea, antica ? ColonneRigaAntica : confronto->riga)) return false;
    }
    return true;
}

QList<InvioInSospeso> leggi(const DatabaseLocale& db) {
    QList<InvioInSospeso> invii;
    if (!haTabella(db)) return invii;
    Recordset rs = db.interroga("Select numero, min(codice_cliente) as codice_cliente, min(id_sessione) as "
                                "id_sessione, min(host_sessione) as host_sessione, min(testata) as testata "
                                "from InvioInSospeso group by numero order by min(rowid)");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const std::optional<QJsonObject> tenuti = valoriTenuti(rs.textOrEmpty("testata"));
        invii.append({rs.value("numero").toLongLong(),
                      rs.textOrEmpty("codice_cliente"),
                      {rs.value("id_sessione").toLongLong(), rs.textOrEmpty("host_sessione"),
                       tenuti ? esecuzioneTenuta(*tenuti) : EsecuzioneServer()}});
    }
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
