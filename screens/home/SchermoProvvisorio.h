#pragma once

#include "SchermoSopraHome.h"

#include <cstdint>

// A stand-in for a screen of the home page that is not built yet: a borderless window of the home
// page's size, named after the screen (objectName and title), showing the values the home page set on
// it. It keeps the closing contract of the screens opened from the home page (SchermoSopraHome); its
// back command leaves the home page's overlay alone when `lasciaOscura`.
class SchermoProvvisorio : public SchermoSopraHome {
    Q_OBJECT
public:
    SchermoProvvisorio(const QString& nome, const QString& titolo, bool lasciaOscura,
                       QWidget* genitore = nullptr);

    // The public values the home page sets before showing the screen (shown on the window).
    int16_t IndiceMenu = 0;
    int16_t IndiceScheda = 0;
    // Which of the two the screen has (and the window shows).
    bool conIndiceMenu = false;
    bool conIndiceScheda = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titolo_;
};
