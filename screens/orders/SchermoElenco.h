#pragma once

#include "AspettoGriglia.h"
#include "Recordset.h"
#include "SchermoSopraHome.h"

#include <QString>

class ComandoIndietro;
class GrigliaDati;
class QLabel;

// The base of the list screens of the orders: the order history, the card payments and the customer
// documents. A frameless screen of the home page's size over the home page, on its dark background, with
// the title `lbMenu`, the back command `imgBack` with its underline `lineEsci` (shown while the pointer is
// over the picture, hidden over the bare window) and the list grid `griOrdini` with its heading column
// (the record selector, 264 twips), bound to the screen's list `elenco_`. Every key pressed on the screen
// reaches Form_KeyDown first; without one of its own, Esc goes back to the home page.
class SchermoElenco : public SchermoSopraHome {
    Q_OBJECT

public:
    SchermoElenco(QWidget* genitore, const QString& nome, const QString& titoloFinestra,
                  const QString& titolo);
    ~SchermoElenco() override;

    static constexpr int Larghezza = 1003;
    static constexpr int Altezza = 690;

    // The look of the list grids (white headings on 0xC00000, rows alternating between the system's
    // button highlight and 0xFFC0C0, 0xE0E0E0 below the rows) and of the detail grids (headings on
    // 0x0040C0, rows alternating with 0xC0E0FF, lines 0x80C0FF, 0x9AC7F3 below the rows).
    static AspettoGriglia aspettoElenco();
    static AspettoGriglia aspettoDettaglio();

    QLabel* lbMenu = nullptr;
    GrigliaDati* griOrdini = nullptr;

protected:
    // Puts `righe` in the list and binds the grid to it again (its layout stays as it was).
    void riempiElenco(Recordset righe);

    void mouseMoveEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

    Recordset elenco_;

private:
    ComandoIndietro* indietro_ = nullptr;
};
