#pragma once

#include "StileColonna.h"

#include <QString>

class GrigliaDati;

// One grid column (Columns(k)): a handle on the grid's column at a position, valid while the grid has
// that many columns; every call on a column the grid no longer has fails with Errore -2147213308.
class ColonnaGriglia {
public:
    // Hidden: out of the grid. A shown column of width 0 stays in the grid but takes no room.
    bool hidden() const;
    void setHidden(bool nascosta);
    // Width in twips (15 twips = 1 pixel); the width set is read back as set, a width the user dragged
    // as the pixels it spans.
    int width() const;
    void setWidth(int twips);
    QString caption() const;
    void setCaption(const QString& caption);
    StileColonna style() const;
    StileColonna headingStyle() const;
    // The 1-based position (ColIndex); the cell position of CellAt is colIndex() - 1 (colIndex() in a grid
    // with a heading column).
    int colIndex() const;
    // The key (the field name for the columns a binding made) and the bound field.
    QString key() const;
    QString dataField() const;

private:
    friend class GrigliaDati;
    ColonnaGriglia(GrigliaDati* griglia, int colonna) : griglia_(griglia), colonna_(colonna) {}
    void controlla() const;

    GrigliaDati* griglia_;
    int colonna_;
};
