/*
 * Forwards column properties to the grid or its model, holding only the grid pointer and a 0-based
 * position. Each public call runs controlla first, so a position the grid no longer has fails
 * there and never reaches the model. The handle follows the position and not the column's
 * identity, and it does not own the grid, which must outlive it.
 */
#include "ColonnaGriglia.h"

#include "GrigliaDati.h"
#include "ModelloGriglia.h"

void ColonnaGriglia::controlla() const {
    griglia_->controllaColonna(colonna_);
}

bool ColonnaGriglia::hidden() const {
    controlla();
    return griglia_->nascosta(colonna_);
}

void ColonnaGriglia::setHidden(bool nascosta) {
    controlla();
    griglia_->impostaNascosta(colonna_, nascosta);
}

int ColonnaGriglia::width() const {
    controlla();
    return griglia_->larghezza(colonna_);
}

void ColonnaGriglia::setWidth(int twips) {
    controlla();
    griglia_->impostaLarghezza(colonna_, twips);
}

QString ColonnaGriglia::caption() const {
    controlla();
    return griglia_->modello_->colonna(colonna_).caption;
}

void ColonnaGriglia::setCaption(const QString& caption) {
    controlla();
    griglia_->modello_->impostaCaption(colonna_, caption);
}

StileColonna ColonnaGriglia::style() const {
    controlla();
    return StileColonna(griglia_, colonna_, false);
}

StileColonna ColonnaGriglia::headingStyle() const {
    controlla();
    return StileColonna(griglia_, colonna_, true);
}

int ColonnaGriglia::colIndex() const {
    controlla();
    // Positions are 0-based inside and 1-based outside: the first column, colonna_ 0, reads as 1.
    return colonna_ + 1;
}

QString ColonnaGriglia::key() const {
    controlla();
    return griglia_->modello_->colonna(colonna_).chiave;
}

QString ColonnaGriglia::dataField() const {
    controlla();
    return griglia_->modello_->colonna(colonna_).campo;
}
