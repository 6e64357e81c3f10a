#pragma once

// The local cart as the tests of the catalogue screens read it back.
#include "Recordset.h"
#include "Sessione.h"

#include <QStringList>

// The last cart row, every column but ID as "name=value" ("NULL" for Null), joined by " | ".
inline QString UltimaRigaCarrello() {
    Recordset rs = sessione().DbLocale->interroga(QStringLiteral("SELECT * FROM Carrello ORDER BY ID DESC"));
    if (rs.eof()) return QStringLiteral("(empty cart)");
    QStringList r;
    for (int k = 0; k < rs.fieldCount(); ++k) {
        if (rs.fieldName(k) == QLatin1String("ID")) continue;
        const QVariant v = rs.value(k);
        // REAL columns to 12 significant digits: the VAT the totals compute is a double.
        const QString t = v.isNull()                        ? QStringLiteral("NULL")
                          : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 12)
                                                            : v.toString();
        r << rs.fieldName(k) + QLatin1Char('=') + t;
    }
    return r.join(QStringLiteral(" | "));
}

// Every column of every cart row, in the rows' order, as "name=value" ("NULL" for Null).
inline QStringList IstantaneaCarrello() {
    Recordset rs = sessione().DbLocale->interroga(QStringLiteral("SELECT * FROM Carrello ORDER BY ID"));
    QStringList r;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (int c = 0; c < rs.fieldCount(); ++c)
            r << rs.fieldName(c) + QLatin1Char('=') +
                     (rs.value(c).isValid() ? rs.value(c).toString() : QStringLiteral("NULL"));
    return r;
}

// How many rows the cart holds.
inline qint64 RigheCarrello() {
    return sessione()
        .DbLocale->interroga(QStringLiteral("SELECT count(*) FROM Carrello"))
        .value(0)
        .toLongLong();
}
