#pragma once

#include "PannelloAttesa.h"

// The small window without commands shown while the updater is fetched and written: "DOWNLOAD
// AGGIORNAMENTO IN CORSO..." (`lbDownload`) and "attendere prego.." (`lbAttendere`), at the middle of
// the screen.
class fmDownload : public PannelloAttesa {
    Q_OBJECT
public:
    explicit fmDownload(QWidget* parent = nullptr);
};
