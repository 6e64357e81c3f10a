#pragma once

#include "BrowserIncorporato.h"

#include <QPointer>

// The browser on Qt WebEngine (Chromium). Qt WebEngine lives in a module of its own (the browser module,
// libpraxilo_browser.so beside the executable), loaded the first time a browser shows a page: until then
// the program neither loads Chromium's libraries nor makes the OpenGL context that Qt WebEngine shares
// its pages' contexts with, so that its first windows come up without that cost. Every page and frame
// shown has its script errors marked as handled (the error event's default is prevented, as
// returnValue = True did) and its console messages dropped, so no error reaches the user. A module that
// cannot be loaded leaves the browser empty and `mostraPagine` false (the reason on the program's log); the
// next `naviga` tries it again. A station that runs it as root needs the sandbox switched off
// (QTWEBENGINE_DISABLE_SANDBOX=1).
class BrowserWeb : public BrowserIncorporato {
    Q_OBJECT
public:
    explicit BrowserWeb(QWidget* genitore = nullptr);

    void naviga(const QString& indirizzo) override;
    QString indirizzo() const override { return indirizzo_; }
    bool mostraPagine() const override { return !moduloMancante_; }

    // The page view (a QWebEngineView) made by the first `naviga`; null before it, or when the module
    // could not be loaded.
    QWidget* vista() const { return vista_; }

    // Makes BrowserIncorporato::crea give this browser.
    static void installa();

    // The browser module's file: beside the executable unless one was set.
    static QString modulo();
    static void impostaModulo(const QString& percorso);

private slots:
    void paginaCaricata();

private:
    QPointer<QWidget> vista_;
    QString indirizzo_;
    bool moduloMancante_ = false;
};
