#include "AvvioProgramma.h"
#include "BrowserWeb.h"
#include "PagamentoCartaHttps.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "fmRegistra.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    ServiziQt servizi;
    // Error 429 (a component that cannot be created) shows the payment-component registration window.
    Servizi::impostaFinestraRegistrazione(fmRegistra::Mostra);
    BrowserWeb::installa();
    PagamentoCartaHttps::installa();

    Main(PassiAvvioProgramma());
    // Start-up ended the program when it left no window open.
    const QWidgetList finestre = QApplication::topLevelWidgets();
    if (std::none_of(finestre.cbegin(), finestre.cend(), [](QWidget* w) { return w->isVisible(); })) return 0;
    return app.exec();
}
