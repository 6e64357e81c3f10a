#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The web-browser control of the screens: shows the page of an address inside a window. Pages raise no
// script-error dialog (their errors count as handled). The real one is installed by the program; until
// then, and in tests that install none, `crea` gives a browser that shows nothing and only remembers
// what it was asked.
class BrowserIncorporato : public QWidget {
    Q_OBJECT
public:
    using Fabbrica = std::function<BrowserIncorporato*(QWidget* genitore)>;

    using QWidget::QWidget;

    // Starts loading the page of `indirizzo`; `navigazioneCompletata` follows when it has loaded.
    virtual void naviga(const QString& indirizzo) = 0;
    // The address last asked of `naviga`; empty before the first.
    virtual QString indirizzo() const = 0;
    // False once a `naviga` found that this browser cannot show pages at all (its engine could not be
    // loaded): nothing it was asked for will appear, and no completion follows. True before the first.
    virtual bool mostraPagine() const { return true; }

    // A new browser of the installed kind, child of `genitore`.
    static BrowserIncorporato* crea(QWidget* genitore);
    // Installs the kind of browser `crea` makes; an empty one puts back the browser that shows nothing.
    static void impostaFabbrica(Fabbrica fabbrica);

signals:
    // A navigation of the page (or of one of its frames) completed, with the address it reached.
    void navigazioneCompletata(const QString& indirizzo);
};
