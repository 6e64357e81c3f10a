#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// An Excel 97-2003 workbook read back with python3-xlrd (Debian's /usr/bin/python3), the reader the
// tests trust in place of the spreadsheet programs.
struct CartellaLetta {
    struct Cella {
        QVariant valore; // invalid: empty cell; QString: text; double: number
        QString formato; // a number cell's format text
        bool grassetto = false;
    };
    QString errore;                // xlrd's failure or warnings; empty when it read the file cleanly
    QStringList fogli;             // sheet names
    QVector<QVector<Cella>> righe; // the first sheet, rows × columns as xlrd sees them

    QVariant valore(int riga, int colonna) const { return righe.at(riga).at(colonna).valore; }
    // A row's values (empty cells as invalid QVariant).
    QVariantList riga(int r) const;
};

CartellaLetta LeggiXls(const QString& percorso);
