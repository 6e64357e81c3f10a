/*
 * Joins the date's parts as plain integers, which arg() leaves unpadded.
 */
#include "NomeEsportazione.h"

QString NomeFileEsportazione(const QDate& giorno) {
    return QStringLiteral("Export_%1%2%3.xls").arg(giorno.day()).arg(giorno.month()).arg(giorno.year());
}
