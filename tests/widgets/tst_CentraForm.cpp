// Where the program's top-level windows go: centred on their screen 300 twips above the middle as
// specified where they fit, and on a screen smaller than the window (a head office at 1024x768, a
// 1920x1080 display scaled by two, 960x540) with their top-left corner within the screen, never at
// negative coordinates; a window placed where another one is (a screen over the home page, a window over
// another) kept within the screen it then lies on most.
#include "CentraForm.h"
#include "SchermiProva.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {

// The screen of the offscreen platform named `nome`.
QScreen* Schermo(const QString& nome) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == nome) return s;
    return nullptr;
}

// A borderless window of the program's kind, of `dimensione`, on the screen `schermo`, never shown.
std::unique_ptr<QWidget> Finestra(QSize dimensione, QScreen* schermo) {
    auto f = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    f->setFixedSize(dimensione);
    f->setScreen(schermo);
    return f;
}

} // namespace

class TestCentraForm : public QObject {
    Q_OBJECT
public:
    // Three screens apart from one another: a shop's 1366x768, a head office's 1024x768, and a
    // 1920x1080 display scaled by two.
    static void initMain() {
        SchermiOffscreen(R"([
            {"name": "1366x768", "x": 0, "y": 0, "width": 1366, "height": 768},
            {"name": "1024x768", "x": 2000, "y": 0, "width": 1024, "height": 768},
            {"name": "960x540", "x": 4000, "y": 0, "width": 960, "height": 540}])");
    }

private slots:
    // `atteso`: the window's top-left corner from the screen's own.
    void laFinestraSiCentraDentroLoSchermo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QPoint>("atteso");
        const QSize home(1003, 690), catalogo(1024, 690), sede(1240, 460);
        QTest::newRow("1366x768: the home page, as specified") << "1366x768" << home << QPoint(182, 19);
        QTest::newRow("1366x768: the head office's login, as specified")
            << "1366x768" << sede << QPoint(63, 134);
        QTest::newRow("1024x768: the home page, which fits: as specified")
            << "1024x768" << home << QPoint(11, 19);
        QTest::newRow("1024x768: a catalogue as wide as the screen")
            << "1024x768" << catalogo << QPoint(0, 19);
        QTest::newRow("1024x768: the head office's login, wider") << "1024x768" << sede << QPoint(0, 134);
        QTest::newRow("960x540: the home page") << "960x540" << home << QPoint(0, 0);
        QTest::newRow("960x540: a catalogue") << "960x540" << catalogo << QPoint(0, 0);
        QTest::newRow("960x540: the head office's login") << "960x540" << sede << QPoint(0, 20);
        QTest::newRow("960x540: a shop's login, which fits")
            << "960x540" << QSize(760, 460) << QPoint(100, 20);
        QTest::newRow("960x540: the configuration screen, taller")
            << "960x540" << QSize(700, 600) << QPoint(130, 0);
        // It fits, but 20 pixels above the middle would take its top 10 pixels above the screen's.
        QTest::newRow("960x540: a window 20 pixels less tall than the screen")
            << "960x540" << QSize(900, 520) << QPoint(30, 0);
    }
    void laFinestraSiCentraDentroLoSchermo() {
        QFETCH(QString, schermo);
        QFETCH(QSize, dimensione);
        QFETCH(QPoint, atteso);
        QScreen* s = Schermo(schermo);
        QVERIFY(s);
        const auto f = Finestra(dimensione, s);
        CentraForm(f.get());
        QCOMPARE(f->pos() - s->geometry().topLeft(), atteso);
        QCOMPARE(f->size(), dimensione);
        QVERIFY(s->availableGeometry().contains(f->frameGeometry().topLeft()));
    }

    // `posto` and `atteso` in pixels of the desktop; `proprio`: the screen the window is on before.
    void laFinestraPostaAccantoAUnAltraRestaNelloSchermo_data() {
        QTest::addColumn<QString>("proprio");
        QTest::addColumn<QPoint>("posto");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QPoint>("atteso");
        const QSize catalogo(1024, 690);
        QTest::newRow("on the screen: where it was asked")
            << "1366x768" << QPoint(40, 30) << catalogo << QPoint(40, 30);
        QTest::newRow("past the right edge, on the screen: where it was asked")
            << "1366x768" << QPoint(900, 700) << catalogo << QPoint(900, 700);
        QTest::newRow("above and left of the first screen: at its corner")
            << "1366x768" << QPoint(-300, -100) << catalogo << QPoint(0, 0);
        QTest::newRow("above the 960x540 screen: at its top")
            << "1366x768" << QPoint(4100, -95) << catalogo << QPoint(4100, 0);
        // 14 pixels of it on the 1024x768 screen, 34 on the next one.
        QTest::newRow("over two screens, more of it on the second: within the second")
            << "1024x768" << QPoint(3010, -50) << catalogo << QPoint(4000, 0);
        QTest::newRow("in the gap between two screens: within the one it covers")
            << "1366x768" << QPoint(1500, 100) << catalogo << QPoint(2000, 100);
        QTest::newRow("on no screen: within its own")
            << "960x540" << QPoint(10000, 10000) << catalogo << QPoint(4959, 539);
    }
    void laFinestraPostaAccantoAUnAltraRestaNelloSchermo() {
        QFETCH(QString, proprio);
        QFETCH(QPoint, posto);
        QFETCH(QSize, dimensione);
        QFETCH(QPoint, atteso);
        const auto f = Finestra(dimensione, Schermo(proprio));
        MettiNelloSchermo(f.get(), posto);
        QCOMPARE(f->pos(), atteso);
        QCOMPARE(f->size(), dimensione);
    }
};

QTEST_MAIN(TestCentraForm)
#include "tst_CentraForm.moc"
