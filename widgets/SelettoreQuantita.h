#pragma once

#include "QuantitaIntera.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The quantity picker of the catalogue and cart panels: the field `txQuantita1` between its step
// buttons "-" (`cmdPiuMeno_1`, on the left) and "+" (`cmdPiuMeno_0`, on the right). A click on a
// button runs `passo` with its index; every change of the text raises `cambiata` (the panel prices the
// line from there).
//
// The steps follow QuantitaDopoPasso; a text that is no number first becomes "1", after which the
// step stops (`Ferma`) or goes on from 1 (`Prosegui`), as the panel's design says. Errors of a step
// are reported under "cmdPiuMeno_Click". The text as it is typed is read by LeggiTestoQuantita.
class SelettoreQuantita : public QWidget {
    Q_OBJECT

public:
    enum class DopoNonNumero { Ferma, Prosegui };

    struct Aspetto {
        int larghezzaPulsante = 36;
        int spazio = 4;
        double puntiCampo = 12;
        double puntiPulsanti = 13;
        QString stileCampo;    // style sheet of the field (none: the panel's)
        QString stilePulsanti; // style sheet of the buttons (none: the panel's)
    };

    // Laid out over `posto` of `genitore`: the buttons take the whole height.
    SelettoreQuantita(QWidget* genitore, QRect posto, const Aspetto& aspetto, DopoNonNumero dopo);

    QLineEdit* campo() const { return txQuantita1_; }
    QString testo() const;
    void impostaTesto(const QString& testo);

    // How the text reads as it is typed (LeggiTestoQuantita). A text without digits becomes "1",
    // selected so that the next digit typed replaces it (the change this raises prices the line); its
    // reading is still given as SenzaCifre.
    TestoQuantita leggiTesto();

    // The step buttons' click: 0 "+", 1 "-".
    void passo(int indice);

signals:
    void cambiata();

private:
    QLineEdit* txQuantita1_;
    QPushButton* cmdPiu_;
    QPushButton* cmdMeno_;
    DopoNonNumero dopo_;
};
