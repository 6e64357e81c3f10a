#include "BrowserWeb.h"

#include "ModuloBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>

// Qt GUI's global share context, exported by Qt for Qt WebEngine: Qt makes it at the application's start
// when Qt::AA_ShareOpenGLContexts is set; the browser makes it here, when the first page is shown.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

QString& moduloImpostato() {
    static QString percorso;
    return percorso;
}

// The module's entry, loaded once for the whole program (a module that cannot be loaded is tried again
// by the next browser); null when it cannot be loaded.
CreaVistaWeb entrataModulo() {
    static CreaVistaWeb entrata = nullptr;
    if (!entrata) {
        // Qt WebEngine draws its pages with OpenGL contexts that share with this one, which it expects to
        // find made: before the module is loaded, not at the program's start.
        if (!QOpenGLContext::globalShareContext()) {
            auto* condiviso = new QOpenGLContext(QCoreApplication::instance());
            condiviso->create();
            qt_gl_set_global_share_context(condiviso);
        }
        QLibrary libreria(BrowserWeb::modulo());
        // Chromium's libraries stay loaded until the program ends.
        libreria.setLoadHints(QLibrary::PreventUnloadHint);
        entrata = reinterpret_cast<CreaVistaWeb>(libreria.resolve(EntrataModuloBrowser));
        if (!entrata) qWarning("browser: %s", qPrintable(libreria.errorString()));
    }
    return entrata;
}

} // namespace

BrowserWeb::BrowserWeb(QWidget* genitore) : BrowserIncorporato(genitore) {
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
}

void BrowserWeb::naviga(const QString& indirizzo) {
    indirizzo_ = indirizzo;
    if (!vista_) {
        const CreaVistaWeb crea = entrataModulo();
        moduloMancante_ = !crea;
        if (!crea) return;
        vista_ = crea(this);
        layout()->addWidget(vista_);
        connect(vista_, SIGNAL(loadFinished(bool)), this, SLOT(paginaCaricata()));
    }
    vista_->setProperty("url", QUrl::fromUserInput(indirizzo));
}

void BrowserWeb::paginaCaricata() {
    emit navigazioneCompletata(vista_->property("url").toUrl().toString());
}

void BrowserWeb::installa() {
    BrowserIncorporato::impostaFabbrica([](QWidget* genitore) { return new BrowserWeb(genitore); });
}

QString BrowserWeb::modulo() {
    if (!moduloImpostato().isEmpty()) return moduloImpostato();
    return QDir(QCoreApplication::applicationDirPath()).filePath(FileModuloBrowser);
}

void BrowserWeb::impostaModulo(const QString& percorso) {
    moduloImpostato() = percorso;
}
