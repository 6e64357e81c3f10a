#pragma once

#include "SchermoElenco.h"

#include <cstdint>

class PannelloAttesa;

// The customer documents (the optician's reserved area): the documents the distributor published for
// the logged-in optician, newest first, in `griOrdini`; a double click downloads the document's file into
// the folder "pdf" of the program's folder, with the waiting panel `picDownload` shown meanwhile, and has
// the shell open it. Esc goes back to the home page (the screens' own Esc); no other key does anything.
class fmAreaRiservata : public SchermoElenco {
    Q_OBJECT

public:
    explicit fmAreaRiservata(QWidget* genitore = nullptr);
    ~fmAreaRiservata() override;

    // Shows the screen modally over `sopra` (the home page); it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

    void griOrdini_DblClick();
    // Downloads and opens the document `id`; the waiting panel is hidden when it ends, however it ends.
    void DownloadFile(int32_t id);

    PannelloAttesa* picDownload = nullptr;

protected:
    void Form_Load() override;
};
