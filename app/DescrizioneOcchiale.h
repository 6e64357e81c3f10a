#pragma once

#include <QString>

class Recordset;

// The description of the current frame of a frames result, as the quantity panel shows it: "Occhiale: "
// then, for each of Categoria, Fornitore, Linea, Modello, nr_col, colore, Cal, Pon, Ast that is not Null,
// one blank and its value as text (so two blanks follow the colon when Categoria is there).
QString DescrizioneOcchiale(const Recordset& occhiale);

// The description of the current article of the designer stock: its GENERE, then one blank and the
// value of each of LINEA, MODELLO, COLORE, CALIBRO that is not Null. A Null GENERE is reported (Errore
// 94) under "CreaDescrizioneOcchialeStock" and the description is "STOCK FIRMATO".
QString DescrizioneOcchialeStock(const Recordset& articolo);
