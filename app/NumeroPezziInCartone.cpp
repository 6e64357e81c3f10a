#include "NumeroPezziInCartone.h"

#include "CnAperta.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"

int16_t NumeroPezziInCartone(const QString& codice) {
    int16_t pezzi = 1;
    Trappa("NumeroPezziInCartone", [&] {
        const Recordset rs =
            CnAperta().interroga("Select pezzi_cartone from lc_articoli where codice = ?", {codice});
        if (rs.eof()) return;
        const QVariant valore = rs.value("pezzi_cartone");
        if (!NumeriItaliani::eNumero(valore)) return;
        const int16_t letto = NumeriItaliani::cInt(valore);
        if (letto >= 1) pezzi = letto;
    });
    return pezzi;
}
