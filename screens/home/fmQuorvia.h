#pragma once

#include <QWidget>

class BrowserIncorporato;
class EtichettaAttiva;

// The portal window "Quorvia On Line": the distributor's web portal in a browser, signed in through the
// address it opens. No screen of the client opens it. It closes itself with its back picture.
class fmQuorvia : public QWidget {
    Q_OBJECT
public:
    // Builds the window and loads it (Form_Load): sizes the browser, navigates, shows the browser.
    explicit fmQuorvia(QWidget* genitore = nullptr);

    // The address the window opens for the session: the menu page with the optician's portal user and
    // password (inserted as they are) when the station is no kiosk and both are present, otherwise the
    // index page. Host from the installation setting IndirizzoPortale, account from AccountPortale.
    static QString IndirizzoPortale();

    void imgBack_Click();

    BrowserIncorporato* WebBrowser1 = nullptr;
    EtichettaAttiva* imgBack = nullptr;
    QWidget* lineEsci = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Form_Load();
    // The browser's height = the window's less 300 twips, its width = the window's less the back
    // picture's less 300 twips (never below zero); its left and top stay.
    void dimensiona();
};
