#pragma once

#include "ConnessioneServer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

class DatabaseLocale;
class Recordset;

// An order written on the server whose lines have not yet left the local cart. Its record is committed
// in the local database (table InvioInSospeso, one row per cart line sent) before the server is asked
// to commit the order, and it goes together with the order's lines, in one local transaction, once the
// server has committed. A record still standing says that the program ended (or was ended) in between,
// that the answer to the commit was lost, or that the local database refused the lines' removal: the
// order's fate is then asked of the server (SistemaInviiInSospeso).
struct InvioInSospeso {
    qint64 numero = 0;                             // the order's number (its header's id)
    QString codiceCliente;                         // the optician it was sent for
    ConnessioneServer::SessioneSulServer sessione; // the sending connection's session on the server
};

namespace InviiInSospeso {

// What a send wrote on the server, as the record keeps it to know the order again: the header's values
// and each line's, in the order sent, by column name as the inserts spell it (Null kept), and the order's
// date as the server set it at the insert (read back inside the send's transaction). Only the columns the
// settling may compare are kept: of the header the state, pieces, totals and fees, payment and warehouse; of
// a line the article, supplier, description, quantity, unit and pieces.
struct OrdineInviato {
    QVariantMap testata;
    QList<QVariantMap> righe; // one for each cart line sent, in the order of the lines
    QVariant dataOrdine;      // lc_ordine_testa.data_ordine; Null when the server gave none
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
// It asks only what nobody changes after the send, since the distributor moves an order on (its state, the
// paid and authorised flags, its notes) and varies its lines, and the settling may come hours later: the
// same optician, and the same date of the order, which the server sets at the insert to the time of day.
// An order that the server gave that number to after a crash (it may give again the numbers of
// transactions whose commit was lost) was inserted after the server's restart, so its date is later, also
// when it is the same optician's with the same lines. Where the date cannot tell (the server gave none, or
// one with no time of day), and for a record written before the date was kept, it compares what the client
// alone writes, the state excepted: the header's values, and the lines, as many and in the same order (by
// their id on the server), each with the same values; a record that kept no header values compares the
// lines' article, supplier, description, quantity and unit. A record whose kept values cannot be read (not
// a JSON object, or one lacking a value it should hold) is never taken for the order sent. False when no
// order has that number. Throws when the server or the local database cannot be read.
bool ordineDelRecord(const ConnessioneServer& cn, const DatabaseLocale& db, const InvioInSospeso& invio);

// The records standing, oldest first. None when the file has no such table (a file the upgrade has
// not reached yet, which can hold no order in flight).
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
