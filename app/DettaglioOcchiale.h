#pragma once

#include <QString>
#include <QStringList>

class Recordset;

// The eleven values of the detail panel of the designer-frames screen (value labels 0 to 10), from the
// current row of a frames result (`occhiale` true) or of the designer stock:
//   0 Codice a Barre / CODICE      4 Modello / MODELLO         8 Materiale / MATERIALE
//   1 Categoria / GENERE           5 Cal " / " Pon " / " Ast   9 Pubblico / PUBB
//   2 Fornitore / FORNITORE          / CALIBRO                10 Acquisto / CONF
//   3 Linea / LINEA                6 nr_col " / " colore / COLORE
//                                  7 Utente / PORTATORE
// A value is the field as text in the Italian format, empty for Null; in the two joined values each part
// is so and the separators are always there. Values 9 and 10 become amounts ("€ 12,50") when they read as
// numbers; any other text stays as it is. Errore 3021 without a current row.
QStringList ValoriDettaglio(const Recordset& riga, bool occhiale);
