#pragma once

#include "Recordset.h"
#include "SchermoElenco.h"

class PannelloDettaglioOrdine;

// The order history: every order of the logged-in optician on the server, newest first, in the list
// grid `griOrdini`; a double click on an order shows its lines in the detail panel `picDettaglio`. It
// writes nothing. Keys: Esc closes the detail panel, else the screen; F11 toggles the confidential mode
// (the order's net total and the line total hidden), which stays in force for the rest of the run.
class fmStorico : public SchermoElenco {
    Q_OBJECT

public:
    explicit fmStorico(QWidget* genitore = nullptr);
    ~fmStorico() override;

    // Shows the screen modally over `sopra` (the home page); it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

    void griOrdini_DblClick();
    void GestioneConfidenziale();

    PannelloDettaglioOrdine* picDettaglio = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    Recordset elenco_;
};
