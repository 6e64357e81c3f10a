/*
 * Reads and writes one column's style directly in the grid's model, so two handles on the same
 * column see each other's changes. Every accessor calls `controllaColonna` before it looks the
 * column up. The heading flag then picks the branch: the alignment is kept separately for heading
 * and cells, while setting the format, bold or colour through a heading handle changes nothing.
 */
#include "StileColonna.h"

#include "GrigliaDati.h"
#include "ModelloGriglia.h"

QString StileColonna::format() const {
    griglia_->controllaColonna(colonna_);
    return intestazione_ ? QString() : griglia_->modello_->colonna(colonna_).formato;
}

void StileColonna::setFormat(const QString& formato) {
    griglia_->controllaColonna(colonna_);
    if (!intestazione_) griglia_->modello_->impostaFormato(colonna_, formato);
}

int StileColonna::textAlignment() const {
    griglia_->controllaColonna(colonna_);
    const auto& c = griglia_->modello_->colonna(colonna_);
    return intestazione_ ? c.allineamentoIntestazione : c.allineamento;
}

void StileColonna::setTextAlignment(int allineamento) {
    griglia_->controllaColonna(colonna_);
    griglia_->modello_->impostaAllineamento(colonna_, intestazione_, allineamento);
}

bool StileColonna::fontBold() const {
    griglia_->controllaColonna(colonna_);
    return !intestazione_ && griglia_->modello_->colonna(colonna_).grassetto;
}

void StileColonna::setFontBold(bool grassetto) {
    griglia_->controllaColonna(colonna_);
    if (!intestazione_) griglia_->modello_->impostaGrassetto(colonna_, grassetto);
}

uint32_t StileColonna::foreColor() const {
    griglia_->controllaColonna(colonna_);
    const auto& c = griglia_->modello_->colonna(colonna_);
    // A column without a colour of its own takes the grid's text colour at each read.
    return intestazione_ ? griglia_->aspetto().testoIntestazione
                         : c.coloreTesto.value_or(griglia_->aspetto().testo);
}

void StileColonna::setForeColor(uint32_t colore) {
    griglia_->controllaColonna(colonna_);
    if (!intestazione_) griglia_->modello_->impostaColoreTesto(colonna_, colore);
}
