#pragma once

#include "LetturaAccess.h"
#include "TabellaDati.h"

#include <QString>
#include <QVector>

// One table of an Access file as it was read: its name as the file spells it, its columns as the file
// defines them, and its rows typed as the columns say.
struct TabellaAccess {
    QString nome;
    QVector<LetturaAccess::Colonna> colonne;
    TabellaDati dati;
};
