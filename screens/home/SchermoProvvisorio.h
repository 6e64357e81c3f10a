#pragma once

#include <QDialog>

#include <cstdint>

// A stand-in for a screen of the home page that is not built yet: a borderless window of the home
// page's size, named after the screen (objectName and title), showing the values the home page set on
// it. It keeps the closing contract of the screens opened from the home page: it places itself at the
// home page's left and top position when shown, and its back command (and Esc) hides the home page's
// overlay (unless `lasciaOscura`), shows the home page's menu again and closes the window.
class SchermoProvvisorio : public QDialog {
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

    // The back command.
    void imgBack_Click();

    void reject() override { imgBack_Click(); }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    QString titolo_;
    bool lasciaOscura_;
};
