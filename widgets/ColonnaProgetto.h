#pragma once

#include <QString>

// One column of a grid's design-time layout: a grid given such a layout keeps these columns, in this
// order, through every binding, and shows in each the field it names (empty cells when the result has
// no such field). Widths are in twips.
struct ColonnaProgetto {
    QString chiave;  // the column's key (Columns by key)
    QString campo;   // the bound field, matched without regard to case
    QString caption; // the heading
    int larghezzaTwips = 1200;
    bool nascosta = false;
    QString formato; // "" or "Currency"
};
