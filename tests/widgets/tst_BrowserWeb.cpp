// The real browser on Qt WebEngine: Chromium's libraries are loaded only when the first page is shown;
// the browser loads a page and reports the completion, and a script error in the page or in one of its
// frames is marked handled (its default prevented) before the page's own handlers see it, so no error
// reaches the user. The test, like the program, links nothing of Qt WebEngine: it reads what the page
// found through the view's title.
#include "BrowserWeb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether a library whose file name contains `nome` is loaded in this process.
bool caricata(const char* nome) {
    QFile mappe("/proc/self/maps");
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains(nome);
}

} // namespace

class TestBrowserWeb : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;

    QString pagina(const QString& nome, const QString& html) {
        QFile f(cartella.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(html.toUtf8());
        return QUrl::fromLocalFile(f.fileName()).toString();
    }

private slots:
    void init() { BrowserWeb::impostaModulo(PRAXILO_MODULO_BROWSER); }

    // Before any page: a module that is not there leaves the browser empty and says it shows no page,
    // and a later browser tries again.
    void unModuloCheNonSiCaricaLasciaIlBrowserVuoto() {
        BrowserWeb::impostaModulo(cartella.filePath("manca.so"));
        BrowserWeb browser;
        QVERIFY(browser.mostraPagine());
        browser.naviga("about:blank");
        QCOMPARE(browser.indirizzo(), QString("about:blank"));
        QVERIFY(!browser.vista());
        QVERIFY(!browser.mostraPagine());
    }

    void laPrimaPaginaCaricaChromiumEGliErroriDegliScriptSonoGestiti() {
        // The page records, in its own handler (which runs after ours), whether the error was handled,
        // and shows what its frame recorded as well in its title.
        pagina("cornice.html", "<html><body><script>"
                               "window.addEventListener('error', function (e) {"
                               "  window.parent.esitoCornice = e.defaultPrevented; });"
                               "nonEsisteNellaCornice();</script></body></html>");
        const QString indirizzo = pagina(
            "pagina.html",
            "<html><head><title>in corso</title></head><body><h1>Prova</h1><script>"
            "window.esito = 'nessun errore'; window.esitoCornice = 'nessun errore';"
            "window.addEventListener('error', function (e) { window.esito = e.defaultPrevented; });"
            "setInterval(function () { document.title = window.esito + ' ' + window.esitoCornice + ' ' +"
            "  document.querySelector('h1').textContent; }, 50);"
            "</script><script>nonEsiste();</script>"
            "<iframe src='cornice.html'></iframe></body></html>");

        BrowserWeb browser;
        browser.resize(400, 300);
        browser.show();
        QVERIFY(!browser.vista());
        QVERIFY(!caricata("libQt6WebEngineCore"));

        QSignalSpy completata(&browser, &BrowserIncorporato::navigazioneCompletata);
        browser.naviga(indirizzo);
        QCOMPARE(browser.indirizzo(), indirizzo);
        QVERIFY(caricata("libQt6WebEngineCore"));
        QVERIFY(browser.vista());
        QVERIFY(browser.mostraPagine());
        QVERIFY(completata.wait(30000));
        QCOMPARE(completata.first().first().toString(), indirizzo);
        QTRY_COMPARE_WITH_TIMEOUT(browser.vista()->property("title").toString(), QString("true true Prova"),
                                  10000);
    }
};

int main(int argc, char** argv) {
    // Chromium's sandbox does not start as root; there is no GPU under the tests' platform.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QApplication app(argc, argv);
    BrowserWeb::impostaModulo(PRAXILO_MODULO_BROWSER);
    TestBrowserWeb prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_BrowserWeb.moc"
