// The portal window: the address it opens for each kind of station and credentials, the browser's
// size at load and after a resize (never below zero), and the back picture that closes it.
#include "AmbienteProva.h"
#include "BrowserFinto.h"
#include "EtichettaAttiva.h"
#include "Sessione.h"
#include "fmQuorvia.h"

#include <QtTest>

class TestFmQuorvia : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;

private slots:
    void init() {
        amb = std::make_unique<AmbienteProva>();
        amb->scriviImpostazioni(
            {{"IndirizzoPortale", "https://portale.example"}, {"AccountPortale", "LUC01"}});
        // Installed before a test builds its window, so that WebBrowser1 is a BrowserFinto and the
        // static_cast in the address test holds.
        BrowserFinto::installa();
    }
    void cleanup() {
        BrowserFinto::rimuovi();
        amb.reset();
    }

    void lIndirizzoDipendeDalleCredenziali_data() {
        QTest::addColumn<QString>("ipad");
        QTest::addColumn<QVariant>("utente");
        QTest::addColumn<QVariant>("password");
        QTest::addColumn<QString>("indirizzo");
        const QString menu = "https://portale.example/pag/Menu.php?user=LUC01&cana=rossi&senu=x y&z";
        const QString indice = "https://portale.example/index.php?user=LUC01";
        QTest::newRow("credenziali") << "N" << QVariant("rossi") << QVariant("x y&z") << menu;
        QTest::newRow("ipad minuscolo non è chiosco")
            << "s" << QVariant("rossi") << QVariant("x y&z") << menu;
        // A capital "S" leads to the index page even though both credentials are present.
        QTest::newRow("chiosco") << "S" << QVariant("rossi") << QVariant("x y&z") << indice;
        QTest::newRow("utente Null") << "N" << QVariant() << QVariant("x") << indice;
        QTest::newRow("password Null") << "N" << QVariant("rossi") << QVariant() << indice;
        // QVariant("") holds an empty string and isn't null, so the menu address is still used,
        // with empty values.
        QTest::newRow("vuote ma presenti") << "N" << QVariant("") << QVariant("")
                                           << "https://portale.example/pag/Menu.php?user=LUC01&cana=&senu=";
    }
    void lIndirizzoDipendeDalleCredenziali() {
        QFETCH(QString, ipad);
        QFETCH(QVariant, utente);
        QFETCH(QVariant, password);
        QFETCH(QString, indirizzo);
        sessione().connIni.ipad = ipad;
        sessione().UtentePortale = utente;
        sessione().PasswordPortale = password;
        // The session must be filled before this line, because the address is requested while the
        // window is being built.
        fmQuorvia finestra;
        auto* browser = static_cast<BrowserFinto*>(finestra.WebBrowser1);
        QCOMPARE(browser->indirizzi, QStringList{indirizzo});
        // The window is never shown here, so isVisible would be false; isHidden tells whether the
        // browser itself was hidden.
        QVERIFY(!browser->isHidden());
        QCOMPARE(finestra.windowTitle(), QString("Quorvia On Line"));
    }

    void ilBrowserSegueLaFinestra() {
        fmQuorvia finestra;
        // Qt delivers a resize at once to a visible window but puts it off for a hidden one, so
        // the sizes below depend on this call.
        finestra.show();
        QWidget* b = finestra.WebBrowser1;
        const QPoint posto = b->pos();
        // 300 twips are 20 pixels.
        QCOMPARE(b->size(), QSize(finestra.width() - finestra.imgBack->width() - 20, finestra.height() - 20));
        finestra.resize(640, 400);
        QCOMPARE(b->size(), QSize(640 - finestra.imgBack->width() - 20, 380));
        QCOMPARE(b->pos(), posto);
        // The height would be 10 - 20 = -10, and the width 10 less the picture's width; both must
        // stop at 0.
        finestra.resize(30, 10);
        QCOMPARE(b->size(), QSize(0, 0));
    }

    void laFrecciaChiudeLaFinestra() {
        // Created with new because WA_DeleteOnClose makes Qt delete the window. That deletion may
        // come later through the event loop, hence the wait on the guard.
        auto* finestra = new fmQuorvia;
        QPointer<fmQuorvia> guardia(finestra);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        QCOMPARE(finestra->imgBack->toolTip(), QString("Torna alla Home Page"));
        QTest::mouseClick(finestra->imgBack, Qt::LeftButton);
        QTRY_VERIFY(!guardia);
    }
};

QTEST_MAIN(TestFmQuorvia)
#include "tst_fmQuorvia.moc"
