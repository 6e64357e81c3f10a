#pragma once

#include "ConnessioneServer.h"
#include "Recordset.h"
#include "TabellaDati.h"

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

// The designer-frames rows the tests of the frames catalogue share, for ServerProva::ricrea.
//
// T_Magazzini (barcode: genre, supplier, line, model, colour number / colour, size-bridge-temple, cost,
// retail price, material, wearer, warehouses with "S", Disponibile):
//   8001 VISTA ALPHA AURORA "TONDO 52" 001/NERO 52-18-140 45,50 120,00 ACETATO UOMO, Maga2 Maga5, S
//   8002 VISTA ALPHA AURORA "TONDO 49" 002/AVANA 49-20-145 47,00 125,00 ACETATO DONNA, Maga5, S
//   8003 SOLE  ALPHA AURORA "PILOTA"   010/ORO  58-14-135 60,00 150,00 METALLO UNISEX, none, N
//   8004 VISTA BETA "AURORA SPORT" "TONDINO" 003/BLU 50-19-140 39,90 99,00 NYLON Null, Maga1, S
//   8005 VISTA BETA "D'ORO" "MOD'A" 004/ROSSO 51-17-140 Null Null Null Null, Maga10 (lower-case s in
//        Maga2), S
//   8006 VISTA BETA BOREALE "A\B 50"   Null/Null Null-Null-Null 30,00 80,00, Maga3, S
//   8007 VISTA BETA BOREALE "AB 50"    005/VERDE 53-16-145 31,00 81,00, Maga3, S
// Photos (lc_articoli_foto): 8001 twice (8001.jpg and a second view), 8002 once under another key, 8004
// none.
// lc_articoli, designer stock and frames (code: genre, exclusivity, order, line, model, colour, size,
// lens type, wearer, material, conf, list price, pubb, IVA, Esaurito / DISPONIBILITA, warehouses, photo):
//   SF1 STOCK_FIRMATO 1 1 AURORA "TONDO 52" NERO 52 VISTA UOMO ACETATO 30,00 90,00 60,00 22 N/S Maga2 sf1.jpg
//   SF2 STOCK_FIRMATO 3 2 AURORA " TONDO" D'ORO 49 SOLE DONNA METALLO Null Null Null Null s/N none ""
//   SF3 STOCK_FIRMATO 1 3 ""  "CLUB_50" BLU 50 VISTA UNISEX NYLON 20,00 50,00 40,00 4 S/N Maga5 Null
//   SF4 STOCK_FIRMATO 1 4 BOREALE "A\B" NERO 52 VISTA UOMO ACETATO 25,00 70,00 50,00 22 N/S none Null
//   MO1 MONTATURE 3 1 ALPHA "GIADA" NERO 50 VISTA DONNA ACETATO 35,00 ...
//   MO2 MONTATURE 1 2 ALPHA "OPALE" NERO 51 ...
//   PR1 PREMONTATI 3 1 ALPHA "LETTURA" NERO 48 ...
//   LC1 LAC_FIRMATO 1 1 (not a frame)
namespace MontatureProva {

QString sql();

// The row of the frame `codice` as the frames search with the availability tick returns it, or of the
// article `codice` as the designer-stock search of group 1 returns it (current on that row). Errore 3021
// when the search does not return it.
Recordset occhiale(ConnessioneServer& cn, const QString& codice);
Recordset articolo(ConnessioneServer& cn, const QString& codice);

// Frames rows made by hand: "Codice a Barre" (8001, 8002, ...) and Maga1 .. Maga10, each row mapping a
// warehouse number to its cell; the warehouses it does not name are Null.
std::shared_ptr<TabellaDati> magazzini(const QList<QMap<int, const char*>>& righe);

} // namespace MontatureProva
