#pragma once

#include <QLineEdit>

// The edit field of the catalogue screens. Its tooltip text declares its input type ("I" whole
// number, "D" date, "E" signed decimal; any other text none) and the field filters the characters typed
// into it by that type with the screens' key check (`sbVerifica_Tasto`, FiltroTasti.h): in an "E" field
// "." becomes ",", letters are dropped, "-" passes; in a "D" field digits and "/" pass. The check is the
// same one the screen's key preview applies, so a character that went through the screen's filter
// passes here unchanged. Text set by the program is not filtered. `textChanged` is the field's change
// notification, raised by typing and by the program alike.
class CampoMascherato : public QLineEdit {
    Q_OBJECT

public:
    explicit CampoMascherato(QWidget* parent = nullptr);
    explicit CampoMascherato(const QString& tipoInput, QWidget* parent = nullptr);

    // The declared input type: the tooltip text, whole.
    QString tipoInput() const { return toolTip(); }
    void impostaTipoInput(const QString& tipo) { setToolTip(tipo); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
