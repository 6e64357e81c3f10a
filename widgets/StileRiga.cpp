/*
 * Reads and writes a row's two background colours, checking the row first and then mapping it to
 * the model, which has no heading row: grid row 3 is model row 2. The flag passed along selects
 * the first colour (false) or the second (true).
 */
#include "StileRiga.h"

#include "GrigliaDati.h"
#include "ModelloGriglia.h"

uint32_t StileRiga::backColor() const {
    griglia_->controllaRiga(riga_);
    return riga_ == 0 ? griglia_->aspetto_.sfondoIntestazione : griglia_->modello_->colore(riga_ - 1, false);
}

void StileRiga::setBackColor(uint32_t colore) {
    griglia_->controllaRiga(riga_);
    if (riga_ > 0) griglia_->modello_->impostaColore(riga_ - 1, false, colore);
}

uint32_t StileRiga::backColor2() const {
    griglia_->controllaRiga(riga_);
    return riga_ == 0 ? griglia_->aspetto_.sfondoIntestazione : griglia_->modello_->colore(riga_ - 1, true);
}

void StileRiga::setBackColor2(uint32_t colore) {
    griglia_->controllaRiga(riga_);
    if (riga_ > 0) griglia_->modello_->impostaColore(riga_ - 1, true, colore);
}
