/*
 * Looks up the pieces per carton of an article, giving 1 when there is no row, no number or a
 * trapped error.
 */
#include "NumeroPezziInCartone.h"

#include "CnAperta.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"

int16_t PezziInCartone(const QString& codice) {
    const Recordset rs =
        CnAperta().interroga("Select pezzi_cartone from lc_articoli where codice = ?", {codice});
    if (rs.eof()) return 1;
    const QVariant valore = rs.value("pezzi_cartone");
    if (!NumeriItaliani::eNumero(valore)) return 1;
    const int16_t letto = NumeriItaliani::cInt(valore);
    // A stored 0 or -3 also becomes 1.
    return letto >= 1 ? letto : 1;
}

int16_t NumeroPezziInCartone(const QString& codice) {
    int16_t pezzi = 1;
    Trappa("NumeroPezziInCartone", [&] { pezzi = PezziInCartone(codice); });
    return pezzi;
}
