#pragma once

#include "BrowserIncorporato.h"

class QWebEngineView;

// The browser on Qt WebEngine (Chromium). Every page and frame it shows has its script errors marked as
// handled (the error event's default is prevented, as returnValue = True did) and its console messages
// dropped, so no error reaches the user. The program needs Qt::AA_ShareOpenGLContexts set before the
// application object is made; a station that runs it as root needs the sandbox switched off
// (QTWEBENGINE_DISABLE_SANDBOX=1).
class BrowserWeb : public BrowserIncorporato {
    Q_OBJECT
public:
    explicit BrowserWeb(QWidget* genitore = nullptr);

    void naviga(const QString& indirizzo) override;
    QString indirizzo() const override { return indirizzo_; }

    QWebEngineView* vista() const { return vista_; }

    // The script placed in every page and frame before its own scripts run.
    static QString scriptSilenziaErrori();

private:
    QWebEngineView* vista_;
    QString indirizzo_;
};
