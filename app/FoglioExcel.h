#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class TabellaDati;

// One column of a sheet: its heading and the field of the rows it shows.
struct ColonnaFoglio {
    QString intestazione;
    int campo = -1;      // 0-based field of the rows; -1 (or a field the rows lack): an empty column
    bool valuta = false; // numbers shown in the currency format "€ #,##0.00"
};

// A workbook of Excel 97-2003 (BIFF8 in a compound file) with one sheet, "Foglio1": a first row of
// headings (bold), then one row per row of `righe`, one cell per column. Numbers (integer, decimal and
// real fields, and text that reads as an Italian number in a currency column) are number cells, at full
// precision; other values are text cells (dates, times and truth values as their Italian texts); Null,
// binary fields and empty text leave the cell empty. A text longer than 32767 characters is cut there.
// Errore 6 when the sheet does not fit the format: more than 65535 rows or 256 columns.
QByteArray CartellaExcel(const TabellaDati& righe, const QVector<ColonnaFoglio>& colonne);

// Writes CartellaExcel at `percorso`, replacing a file of that name. The workbook is written beside it
// and renamed over it only when complete, so a failure (a missing or read-only folder, a file in use)
// leaves the old file, or none, and no partial one: Errore 75 "Impossibile scrivere il file ..." with
// the system's reason.
void ScriviFoglioExcel(const QString& percorso, const TabellaDati& righe,
                       const QVector<ColonnaFoglio>& colonne);
