// The proportional resizer: children at any depth keep their place, size and font in proportion to
// the window; what the program places or makes later becomes part of the design at the present scale;
// children of a layout and of an excluded widget are left alone; going back to the design size gives
// back the design exactly.
#include "RidimensionaProporzionale.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QFont pixel(int n) {
    QFont f;
    f.setPixelSize(n);
    return f;
}
} // namespace

class TestRidimensionaProporzionale : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> finestra;
    QLabel* etichetta = nullptr;
    QWidget* pannello = nullptr;
    QLabel* interna = nullptr;
    RidimensionaProporzionale* kit = nullptr;

private slots:
    void init() {
        finestra = std::make_unique<QWidget>();
        finestra->resize(400, 300);
        etichetta = new QLabel("Etichetta", finestra.get());
        etichetta->setGeometry(10, 20, 100, 30);
        etichetta->setFont(pixel(12));
        pannello = new QWidget(finestra.get());
        pannello->setGeometry(200, 100, 150, 150);
        interna = new QLabel("Dentro", pannello);
        interna->setGeometry(15, 15, 60, 21);
        kit = new RidimensionaProporzionale(finestra.get());
        // A hidden window gets its resize event when it is shown.
        finestra->show();
    }
    void cleanup() { finestra.reset(); }

    void iFigliSeguonoLaFinestra_data() {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QRect>("etichetta");
        QTest::addColumn<QRect>("pannello");
        QTest::addColumn<QRect>("interna");
        QTest::addColumn<int>("carattere");
        QTest::newRow("una volta e mezza") << QSize(600, 450) << QRect(15, 30, 150, 45)
                                           << QRect(300, 150, 225, 225) << QRect(23, 23, 90, 31) << 18;
        QTest::newRow("più larga che alta") << QSize(800, 300) << QRect(20, 20, 200, 30)
                                            << QRect(400, 100, 300, 150) << QRect(30, 15, 120, 21) << 12;
        QTest::newRow("metà") << QSize(200, 150) << QRect(5, 10, 50, 15) << QRect(100, 50, 75, 75)
                              << QRect(8, 8, 30, 10) << 6;
    }
    void iFigliSeguonoLaFinestra() {
        QFETCH(QSize, dimensione);
        QFETCH(QRect, etichetta);
        QFETCH(QRect, pannello);
        QFETCH(QRect, interna);
        QFETCH(int, carattere);
        finestra->resize(dimensione);
        QCOMPARE(this->etichetta->geometry(), etichetta);
        QCOMPARE(this->pannello->geometry(), pannello);
        QCOMPARE(this->interna->geometry(), interna);
        QCOMPARE(this->etichetta->font().pixelSize(), carattere);
        finestra->resize(400, 300);
        QCOMPARE(this->etichetta->geometry(), QRect(10, 20, 100, 30));
        QCOMPARE(this->interna->geometry(), QRect(15, 15, 60, 21));
        QCOMPARE(this->etichetta->font().pixelSize(), 12);
    }

    void quelloCheIlProgrammaSpostaDiventaProgetto() {
        finestra->resize(800, 600);
        // Placed by the program at twice the size: at the design size it is half as large.
        etichetta->setGeometry(100, 100, 200, 60);
        auto* nuova = new QLabel("Nuova", finestra.get());
        nuova->setGeometry(0, 0, 800, 600);
        QFont grassetto = etichetta->font();
        grassetto.setBold(true); // a change of style keeps the scaled size
        etichetta->setFont(grassetto);
        finestra->resize(400, 300);
        QCOMPARE(etichetta->geometry(), QRect(50, 50, 100, 30));
        QCOMPARE(nuova->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(etichetta->font().pixelSize(), 12);
        QVERIFY(etichetta->font().bold());
    }

    void layoutEdEsclusiRestanoComeSono() {
        auto* contenitore = new QWidget(finestra.get());
        contenitore->setGeometry(0, 200, 100, 100);
        auto* disposizione = new QVBoxLayout(contenitore);
        auto* nelLayout = new QLabel("x", contenitore);
        disposizione->addWidget(nelLayout);
        auto* escluso = new QWidget(finestra.get());
        escluso->setGeometry(300, 0, 100, 100);
        auto* figlioEscluso = new QWidget(escluso);
        figlioEscluso->setGeometry(1, 2, 3, 4);
        kit->escludi(escluso);
        finestra->resize(800, 600);
        QCOMPARE(contenitore->geometry(), QRect(0, 400, 200, 200));
        QCOMPARE(escluso->geometry(), QRect(600, 0, 200, 200));
        QCOMPARE(figlioEscluso->geometry(), QRect(1, 2, 3, 4));
    }

    void unFiglioDistruttoNonDisturba() {
        delete interna;
        finestra->resize(800, 600);
        QCOMPARE(pannello->geometry(), QRect(400, 200, 300, 300));
    }
};

QTEST_MAIN(TestRidimensionaProporzionale)
#include "tst_RidimensionaProporzionale.moc"
