#pragma once

#include "ColonnaProgetto.h"
#include "LayoutGriglia.h"
#include "SchermoElenco.h"

#include <QVector>

class PannelloDettaglioOrdine;

// The base of the two list screens of order headers, the history and the card payments: a double click
// on an order shows its lines in the detail panel `picDettaglio`; confidential mode hides the list's
// column 6 and the detail's column 7; Esc closes the detail panel, else the screen (no other panel is
// looked at); F11 toggles the confidential mode, which stays in force for the rest of the run.
class SchermoOrdini : public SchermoElenco {
    Q_OBJECT

public:
    SchermoOrdini(QWidget* genitore, const QString& nome, const QString& titoloFinestra,
                  const QString& titolo, const QVector<ColonnaProgetto>& colonneRighe);

    void griOrdini_DblClick();
    void GestioneConfidenziale();

    PannelloDettaglioOrdine* picDettaglio = nullptr;

    // The first five columns both lists share: id, cliente (hidden), data, stato, pezzi.
    static QVector<ColonnaProgetto> colonneTestata();
    // The order lines' columns both details share, with the widths of `genere` and `descrizione`.
    static QVector<ColonnaProgetto> colonneRighe(int larghezzaGenere, int larghezzaDescrizione);
    // What a list sets on those five columns when it is filled (alignments, the bold state).
    static QVector<ColonnaLayout> formatoTestata();

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
};
