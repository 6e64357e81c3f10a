/*
 * Sets up the waiting window completely in its constructor: fixed size, style, two lines of text
 * added through riga, and last its place on the screen.
 */
#include "fmDownload.h"

#include "CarattereSchermo.h"
#include "CentraForm.h"

#include <QLabel>

fmDownload::fmDownload(QWidget* parent)
    : PannelloAttesa(parent, QStringLiteral("fmDownload"), Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Praxilo - Aggiornamento"));
    setFixedSize(500, 130);
    // The selectors repeat the names given to PannelloAttesa and riga; change them together or the
    // colours are lost.
    setStyleSheet(QStringLiteral("#fmDownload { background: #f4f7fa; border: 1px solid #9aadbd;"
                                 " border-top: 6px solid #12607a; }"
                                 "#fmDownload QLabel { border: none; background: transparent; }"
                                 "#lbDownload { color: #0f2a47; } #lbAttendere { color: #4a5a6a; }"));
    riga(QStringLiteral("lbDownload"), QStringLiteral("DOWNLOAD AGGIORNAMENTO IN CORSO..."))
        ->setFont(CarattereSchermoPixel(15, true));
    riga(QStringLiteral("lbAttendere"), QStringLiteral("attendere prego.."))
        ->setFont(CarattereSchermoPixel(13));
    CentraForm(this);
}
