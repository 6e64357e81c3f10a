#pragma once

#include "ConnessioneServer.h"

#include <QList>
#include <QMap>
#include <QString>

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

// The schema upgrade's step: creates the table, as the local schema defines it, in a file that lacks it.
void creaTabellaSeManca(const DatabaseLocale& db);

// Writes the record of `invio`, with the content of every row of `righe` (the cart lines sent), in a
// transaction of its own, committed when this returns. Throws, with nothing written, when the local
// database cannot take it.
void registra(DatabaseLocale& db, const InvioInSospeso& invio, Recordset righe);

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
