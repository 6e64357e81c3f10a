#include "AvvioProgramma.h"
#include "BrowserWeb.h"
#include "DialoghiQt.h"
#include "Servizi.h"
#include "ShellQt.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

int main(int argc, char** argv) {
    // The embedded browser (Qt WebEngine) shares its OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    DialoghiQt dialoghi;
    ShellQt shell;
    Servizi::impostaDialoghi(&dialoghi);
    Servizi::impostaShell(&shell);
    BrowserIncorporato::impostaFabbrica([](QWidget* genitore) { return new BrowserWeb(genitore); });

    Main(PassiAvvioProgramma());
    // Start-up ended the program when it left no window open.
    const QWidgetList finestre = QApplication::topLevelWidgets();
    if (std::none_of(finestre.cbegin(), finestre.cend(), [](QWidget* w) { return w->isVisible(); }))
        return 0;
    return app.exec();
}
