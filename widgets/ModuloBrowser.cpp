// The browser module: the one part of the program that links Qt WebEngine (see ModuloBrowser.h).
#include "ModuloBrowser.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <type_traits>

namespace {

// A page that keeps its scripts' console messages (the uncaught errors among them) to itself.
class PaginaSilenziosa : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

// Placed in every page and frame before its own scripts run; registered first and in the capture
// phase, so it runs before any handler of the page's own.
constexpr char ScriptSilenziaErrori[] =
    "window.addEventListener('error', function (e) { e.preventDefault(); }, true);"
    "window.addEventListener('unhandledrejection', function (e) { e.preventDefault(); }, true);";

} // namespace

extern "C" Q_DECL_EXPORT QWidget* praxilo_crea_vista_web(QWidget* genitore) {
    static_assert(std::is_same_v<decltype(&praxilo_crea_vista_web), CreaVistaWeb>);
    auto* vista = new QWebEngineView(genitore);
    auto* pagina = new PaginaSilenziosa(vista);
    QWebEngineScript silenzia;
    silenzia.setName(QStringLiteral("silenzia-errori"));
    silenzia.setInjectionPoint(QWebEngineScript::DocumentCreation);
    silenzia.setWorldId(QWebEngineScript::MainWorld);
    silenzia.setRunsOnSubFrames(true);
    silenzia.setSourceCode(QString::fromLatin1(ScriptSilenziaErrori));
    pagina->scripts().insert(silenzia);
    vista->setPage(pagina);
    return vista;
}
