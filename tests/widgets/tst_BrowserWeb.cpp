// The real browser on Qt WebEngine: it loads a page and reports the completion, and a script error in
// the page or in one of its frames is marked handled (its default prevented) before the page's own
// handlers see it, so no error reaches the user.
#include "BrowserWeb.h"

#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TestBrowserWeb : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;

    QString pagina(const QString& nome, const QString& html) {
        QFile f(cartella.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(html.toUtf8());
        return QUrl::fromLocalFile(f.fileName()).toString();
    }
    static QVariant esegui(BrowserWeb& b, const QString& script) {
        QVariant risultato;
        bool finito = false;
        b.vista()->page()->runJavaScript(script, [&](const QVariant& v) {
            risultato = v;
            finito = true;
        });
        if (!QTest::qWaitFor([&] { return finito; }, 10000)) return QStringLiteral("nessuna risposta");
        return risultato;
    }

private slots:
    void gliErroriDegliScriptSonoGestiti() {
        // The page records, in its own handler (which runs after ours), whether the error was handled.
        const QString cornice =
            pagina("cornice.html", "<html><body><script>"
                                   "window.addEventListener('error', function (e) {"
                                   "  window.parent.esitoCornice = e.defaultPrevented; });"
                                   "nonEsisteNellaCornice();</script></body></html>");
        const QString indirizzo =
            pagina("pagina.html",
                   "<html><body><h1>Prova</h1><script>"
                   "window.esito = 'nessun errore'; window.esitoCornice = 'nessun errore';"
                   "window.addEventListener('error', function (e) { window.esito = e.defaultPrevented; });"
                   "</script><script>nonEsiste();</script>"
                   "<iframe src='cornice.html'></iframe></body></html>");
        Q_UNUSED(cornice);
        BrowserWeb browser;
        browser.resize(400, 300);
        browser.show();
        QSignalSpy completata(&browser, &BrowserIncorporato::navigazioneCompletata);
        browser.naviga(indirizzo);
        QCOMPARE(browser.indirizzo(), indirizzo);
        QVERIFY(completata.wait(30000));
        QCOMPARE(completata.first().first().toString(), indirizzo);
        QCOMPARE(esegui(browser, "window.esito"), QVariant(true));
        QTRY_COMPARE_WITH_TIMEOUT(esegui(browser, "window.esitoCornice"), QVariant(true), 10000);
        QCOMPARE(esegui(browser, "document.querySelector('h1').textContent"), QVariant("Prova"));
    }
};

int main(int argc, char** argv) {
    // Chromium's sandbox does not start as root; there is no GPU under the tests' platform.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestBrowserWeb prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_BrowserWeb.moc"
