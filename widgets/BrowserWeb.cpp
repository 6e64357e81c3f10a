#include "BrowserWeb.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// A page that keeps its scripts' console messages (the uncaught errors among them) to itself.
class PaginaSilenziosa : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

} // namespace

QString BrowserWeb::scriptSilenziaErrori() {
    // Registered first and in the capture phase, so it runs before any handler of the page's own.
    return QStringLiteral(
        "window.addEventListener('error', function (e) { e.preventDefault(); }, true);"
        "window.addEventListener('unhandledrejection', function (e) { e.preventDefault(); },"
        " true);");
}

BrowserWeb::BrowserWeb(QWidget* genitore) : BrowserIncorporato(genitore), vista_(new QWebEngineView(this)) {
    auto* pagina = new PaginaSilenziosa(vista_);
    QWebEngineScript silenzia;
    silenzia.setName(QStringLiteral("silenzia-errori"));
    silenzia.setInjectionPoint(QWebEngineScript::DocumentCreation);
    silenzia.setWorldId(QWebEngineScript::MainWorld);
    silenzia.setRunsOnSubFrames(true);
    silenzia.setSourceCode(scriptSilenziaErrori());
    pagina->scripts().insert(silenzia);
    vista_->setPage(pagina);

    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(vista_);

    connect(vista_, &QWebEngineView::loadFinished, this,
            [this](bool) { emit navigazioneCompletata(vista_->url().toString()); });
}

void BrowserWeb::naviga(const QString& indirizzo) {
    indirizzo_ = indirizzo;
    vista_->setUrl(QUrl::fromUserInput(indirizzo));
}
