#pragma once

#include "Errore.h"
#include "TabellaAccess.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

// The stream in which the separate Access reader hands its result to the client: either the tables it
// read or the one error it met, and an end mark. Integers are little-endian; a text is its length
// (32 bits) followed by its bytes.
//
//   "PRAXILO-ACCESS 1\n"
//   per table:  'T' nome, columns (u32) { nome, tipoAccess (i32), tipo (u8), contatore (u8) },
//               rows (u64) { per cell: 0 = Null | 1 followed by the cell's bytes as a text }
//   or one error: 'E' numero (i32), descrizione
//   end:        'F' the number of records before it (u32); nothing may follow.
//
// Reading checks every length against what is left, every type code against its range and the end
// mark against the records read: a stream that is cut short, altered or followed by anything is
// refused as a whole.
namespace FlussoTabelleAccess {

QByteArray scrivi(const QVector<TabellaAccess>& tabelle);
QByteArray scriviErrore(const Errore& errore);

// The tables of a well-formed stream. The error a stream carries is thrown as it is; a stream that is
// not well formed throws Errore 3343 naming `nomeFile` (the Access file it was read from).
QVector<TabellaAccess> leggi(QByteArrayView flusso, const QString& nomeFile);

} // namespace FlussoTabelleAccess
