/*
 * Copies the single column of one parameterised query into a list, row by row, so a code with no
 * rows gives an empty list.
 */
#include "VariantiArticolo.h"

#include "CnAperta.h"

QVariantList VariantiArticolo(const QString& codice) {
    Recordset rs = CnAperta().interroga(
        QStringLiteral("Select variante from lc_articoli_varianti where codice = ?"), {codice});
    QVariantList r;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        r << (rs.isNull(QStringLiteral("variante")) ? QVariant()
                                                    : QVariant(rs.text(QStringLiteral("variante"))));
    rs.chiudi();
    return r;
}
