#pragma once

#include <QDate>
#include <QString>

// The name of a grid export of the day `giorno`: "Export_" + day + month + year + ".xls", the numbers
// without leading zeros, the year with four digits. 5 March 2019 gives "Export_532019.xls"; 1 November
// and 11 January 2019 both give "Export_1112019.xls" (one export replaces the other).
QString NomeFileEsportazione(const QDate& giorno);
