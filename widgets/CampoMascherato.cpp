/*
 * Runs each typed character through sbVerifica_Tasto before QLineEdit sees it, then drops, passes
 * on or replaces the key.
 */
#include "CampoMascherato.h"

#include "AnteprimaTasti.h"
#include "FiltroTasti.h"

#include <QKeyEvent>

CampoMascherato::CampoMascherato(QWidget* parent) : QLineEdit(parent) {}

CampoMascherato::CampoMascherato(const QString& tipoInput, QWidget* parent) : CampoMascherato(parent) {
    impostaTipoInput(tipoInput);
}

void CampoMascherato::keyPressEvent(QKeyEvent* evento) {
    const int originale = AnteprimaTasti::codiceCarattere(*evento);
    if (originale == 0) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    int keyAscii = originale;
    sbVerifica_Tasto(keyAscii, tipoInput());
    if (keyAscii == 0) {
        evento->accept();
        return;
    }
    if (keyAscii == originale) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent nuovo = AnteprimaTasti::conCarattere(*evento, keyAscii);
    QLineEdit::keyPressEvent(&nuovo);
    // Qt looks at the original event, so the copy's outcome is carried back; otherwise an ignored
    // key would not climb to the parent.
    evento->setAccepted(nuovo.isAccepted());
}
