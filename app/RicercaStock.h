#pragma once

#include "IstruzioneSql.h"

#include <QString>
#include <cstdint>

// The filters of the designer-stock search (tab 2 of the designer-frames screen), as its controls hold
// them. A combo at "TUTTO" (exactly) sets no filter; any other text, the empty one included, is compared
// for equality. The model is a contains search when it is not empty; nothing is trimmed.
struct FiltriStock {
    QString famiglia = QStringLiteral("TUTTO");  // cbOrd(2): GENERE
    QString linea = QStringLiteral("TUTTO");     // cbOrd(1)
    QString colore = QStringLiteral("TUTTO");    // cbOrd(3)
    QString calibro = QStringLiteral("TUTTO");   // cbOrd(4)
    QString tipoLente = QStringLiteral("TUTTO"); // cbOrd(5)
    QString portatore = QStringLiteral("TUTTO"); // cbOrd(6)
    QString materiale = QStringLiteral("TUTTO"); // cbOrd(13)
    QString modello;                             // txModello(0)
};

// The family of the designer stock: what "TUTTO" lists for an optician of exclusivity group 1, and the
// family its grid layout is for.
inline const QString GenereStockFirmato = QStringLiteral("STOCK_FIRMATO");

// The designer-stock search (sbCercaStock): "Select * from lc_articoli where " + the family condition +
// the filters + " order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO". The family condition:
//   - a family other than "TUTTO": "GENERE = ?", after "ESCLUSIVO = ? AND " unless the group is 1;
//   - "TUTTO", group 1: "(GENERE = 'STOCK_FIRMATO')";
//   - "TUTTO", any other group: "ESCLUSIVO = ? AND (GENERE = 'MONTATURE' or GENERE = 'PREMONTATI')".
// Then, in this order, " and linea = ?", " and colore = ?", " and Tipolente = ?", " and PORTATORE = ?",
// " and Materiale = ?", " and calibro = ?" for the combos not at "TUTTO", and " and modello like ?" with
// "%" + text + "%" (a typed "%" or "_" is a wildcard, a backslash matches itself). Every text and the
// exclusivity group are bound parameters.
IstruzioneSql IstruzioneRicercaStock(const FiltriStock& filtri, int16_t esclusivoOttico);
