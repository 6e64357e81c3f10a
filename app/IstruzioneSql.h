#pragma once

#include <QString>
#include <QVariantList>

// A statement for the server with its values as bound parameters, in the order of its "?".
struct IstruzioneSql {
    QString sql;
    QVariantList parametri;
};
