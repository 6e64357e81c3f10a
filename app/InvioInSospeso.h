#pragma once

#include "ConnessioneServer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

class DatabaseLocale;
class Recordset;

// An order written on the server whose lines have not yet left the local cart. Its record is committed
// in the local database (table InvioInSospeso, one row per cart line sent) before the server is asked
// to commit the order, and it goes together with the order's lines, in one local transaction, once the
// server has committed. A record still standing says that the program ended (or was ended) in between,
// that the answer to the commit was lost, or that the local database refused the lines' removal: the
// order's fate is then asked of the server (SistemaInviiInSospeso).
struct InvioInSospeso {
    qint64 numero = 0;     // the order's number (its header's id)
    QString codiceCliente; // the optician it was sent for
    // The sending connection's session on the server, on the run of the server the order was written in.
    ConnessioneServer::SessioneSulServer sessione;
};

namespace InviiInSospeso {

// What a send wrote on the server, as the record keeps it to know the order again: the header's values
// and each line's, in the order sent, by column name as the inserts spell it (Null kept), the order's date
// as the server set it at the insert, and the run of the server the order was written in (its identity,
// its start and how long it had been up), both read back inside the send's transaction. Of the header
// every column the client writes is kept (the state, pieces, totals and fees, payment, warehouse and the
// order's note); of a line the family, supplier, article, description, quantity, unit, pieces, unit
// price, total, availability, note and warehouse.
struct OrdineInviato {
    QVariantMap testata;
    QList<QVariantMap> righe;    // one for each cart line sent, in the order of the lines
    QVariant dataOrdine;         // lc_ordine_testa.data_ordine; Null when the server gave none
    EsecuzioneServer esecuzione; // what the server did not tell stays unknown
};

// The schema upgrade's step: creates the table, as the local schema defines it, in a file that lacks it,
// and adds the columns an older file's table lacks.
void preparaTabella(DatabaseLocale& db);

// Writes the record of `invio`, with the content of every row of `righe` (the cart lines sent) and what
// was sent for it (`inviato`, whose lines are those of `righe` in their order; empty when not known), in a
// transaction of its own, committed when this returns. Throws, with nothing written, when the local
// database cannot take it.
void registra(DatabaseLocale& db, const InvioInSospeso& invio, Recordset righe, const OrdineInviato& inviato);

// Whether the order that stands on the server under the number of `invio` is the one its record keeps.
// The distributor moves an order on (its state, the paid and authorised flags, its notes, its date) and
// varies its lines, and the settling may come hours later; but a running server never gives a number
// twice. Only another run of the server (one started again after the send: a crash loses the commits it
// had not yet made durable), or another server behind the same address (a replica promoted, which lacks
// the last commits), may have given the number of an order whose COMMIT was lost to another order,
// another station's of the same optician among them. So, for the same optician:
//   - the server tells now, on `cn` just shown alive, the run the record keeps, and it can be told from
//     any later one (EsecuzioneServer::Confronto::Stessa: the same process, host name and port, and start,
//     the server up at least EsecuzioneServer::MargineSecondi at the send), with the same server_id: the
//     order under the number is the one sent, whatever has been done to it since;
//   - otherwise (another server, another start, a run that cannot be told, a server_id changed since, or a
//     record that keeps no run: written by an earlier version): the order is the one sent only when its
//     date is the one kept (where the date can tell: it holds a time of day) and what the client alone
//     wrote is as sent: the header's values, the state excepted, and the lines, as many and in the same
//     order (by their id on the server), each with the same values. A record of an earlier version
//     compares what it kept; one that kept no header values compares the lines' article, supplier,
//     description, quantity and unit.
// What no comparison can tell apart is another station's cart identical in every value the client writes,
// its note included, inserted in the very second of the lost commit by a server started again: it is
// taken for the order sent. A record whose kept values cannot be read (not a JSON object, or one lacking a
// value it should hold) is never taken for the order sent. False when no order has that number. Throws
// when the server or the local database cannot be read.
bool ordineDelRecord(const ConnessioneServer& cn, const DatabaseLocale& db, const InvioInSospeso& invio);

// The records standing, oldest first, each session with the run the record keeps (unknown when it keeps
// none). None when the file has no such table (a file the upgrade has not reached yet, which can hold no
// order in flight).
QList<InvioInSospeso> leggi(const DatabaseLocale& db);

// Deletes the record of the order `numero` (inside the caller's transaction, if one is open).
void elimina(const DatabaseLocale& db, qint64 numero);

// In a transaction of its own: the order `invio` stands on the server, so its lines leave the cart
// together with its record. A line goes only while it is still the one sent: the same ID, article,
// supplier, description and unit (its quantity, prices or note may have been changed since); another
// line that took its place stays.
void togliRighe(DatabaseLocale& db, const InvioInSospeso& invio);

// The cart lines of the records standing: line ID -> the number of the order they were sent with.
QMap<qint64, qint64> righeInAttesa(const DatabaseLocale& db);

} // namespace InviiInSospeso
