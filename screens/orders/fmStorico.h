#pragma once

#include "SchermoOrdini.h"

// The order history: every order of the logged-in optician on the server, newest first, in the list
// grid `griOrdini`; a double click on an order shows its lines in the detail panel `picDettaglio`. It
// writes nothing. Keys: Esc closes the detail panel, else the screen; F11 toggles the confidential mode
// (the order's net total and the line total hidden), which stays in force for the rest of the run.
class fmStorico : public SchermoOrdini {
    Q_OBJECT

public:
    explicit fmStorico(QWidget* genitore = nullptr);
    ~fmStorico() override;

    // Shows the screen modally over `sopra` (the home page); it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

protected:
    void Form_Load() override;

private:
};
