#pragma once

#include "TabellaDati.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Reads an Access (Jet / ACE) database file through mdbtools' libmdb: its user tables, their columns
// and their rows. Read only; the file is never written. Values keep their meaning: Null apart from
// empty text, integers, floating-point numbers at full precision, currency and decimal numbers as their
// exact decimal text, dates as "yyyy-MM-dd HH:mm:ss" (the engine's day count from 1899-12-30, any
// year from 100 to 9999), yes/no as 1 and 0, binary and OLE columns as their bytes.
class LetturaAccess {
public:
    // One column as the Access file defines it.
    struct Colonna {
        QString nome;
        int tipoAccess = 0; // the engine's type code (1 yes/no, 4 long, 5 currency, 7 double, 10 text, ...)
        TabellaDati::Tipo tipo = TabellaDati::Tipo::Testo;
        bool contatore = false; // an AutoNumber column
    };

    LetturaAccess();
    ~LetturaAccess();
    LetturaAccess(const LetturaAccess&) = delete;
    LetturaAccess& operator=(const LetturaAccess&) = delete;

    // 3024 when the file does not exist, 3343 when it is not an Access database.
    void apri(const QString& percorso);
    void chiudi();
    bool aperto() const { return mdb_ != nullptr; }

    // The user tables (the engine's system tables left out), in the file's catalogue order.
    QStringList tabelle() const;
    // The name of the table as the file spells it, found without regard to case; empty when missing.
    QString nomeTabella(const QString& nome) const;
    // The columns of a table in order; 3265 when there is no such table.
    QVector<Colonna> colonne(const QString& tabella) const;
    // Every row of a table, the columns typed as `colonne` says; 3265 when there is no such table.
    TabellaDati leggi(const QString& tabella) const;

private:
    void* mdb_ = nullptr; // MdbHandle*
    QString percorso_;
};
