// Dragging borderless panels with the left button, and centring the home window on its screen.
#include "CentraForm.h"
#include "TrascinaFinestra.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

namespace {

// Delivers the event synchronously, so a position can be compared right after the call. The local
// point is worked out at each sending because the receiver may have moved along with the dragged
// panel.
void invia(QWidget* a, QEvent::Type tipo, QPoint globale, Qt::MouseButton pulsante, Qt::MouseButtons tenuti) {
    QMouseEvent e(tipo, a->mapFromGlobal(QPointF(globale)), QPointF(globale), pulsante, tenuti,
                  Qt::NoModifier);
    QApplication::sendEvent(a, &e);
}
void muovi(QWidget* a, QPoint globale, Qt::MouseButtons tenuti = Qt::LeftButton) {
    invia(a, QEvent::MouseMove, globale, Qt::NoButton, tenuti);
}
void rilascia(QWidget* a, QPoint globale) {
    invia(a, QEvent::MouseButtonRelease, globale, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestTrascinaFinestra : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> finestra;
    QWidget* pannello = nullptr;
    QLabel* titolo = nullptr;

private slots:
    void init() {
        finestra = std::make_unique<QWidget>();
        finestra->setGeometry(100, 100, 400, 300);
        pannello = new QWidget(finestra.get());
        pannello->setGeometry(10, 20, 120, 80);
        titolo = new QLabel("QUANTITA'", pannello);
        titolo->setGeometry(0, 0, 120, 20);
        finestra->show();
        // The tests take their global points from mapToGlobal, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    }
    void cleanup() {
        // A failed comparison leaves the test function early and can leave a drag running. It is
        // ended here, while the window still exists, so that it does not reach the next test.
        if (TrascinamentoInCorso()) rilascia(finestra.get(), QPoint());
        // Deletes the panel and the title as well, being its children; init() sets both pointers
        // again.
        finestra.reset();
    }

    void ilPannelloSegueIlPuntatoreFinoAlRilascio() {
        const QPoint inizio = titolo->mapToGlobal(QPoint(5, 5));
        TrascinaFinestra(Qt::LeftButton, pannello, inizio);
        QVERIFY(TrascinamentoInCorso());
        muovi(titolo, inizio + QPoint(30, 15));
        // The panel moves by the pointer's offset from the starting point: (10, 20) + (30, 15).
        QCOMPARE(pannello->pos(), QPoint(40, 35));
        // The title's own handler calls again while the button is held: the drag goes on unchanged.
        TrascinaFinestra(Qt::LeftButton, pannello, inizio + QPoint(30, 15));
        muovi(titolo, inizio + QPoint(50, 25));
        QCOMPARE(pannello->pos(), QPoint(60, 45));
        // The release carries a new point of its own, and the panel must follow it before the drag
        // ends: (10, 20) + (60, 30).
        rilascia(titolo, inizio + QPoint(60, 30));
        QCOMPARE(pannello->pos(), QPoint(70, 50));
        QVERIFY(!TrascinamentoInCorso());
        muovi(titolo, inizio + QPoint(200, 100), Qt::NoButton);
        QCOMPARE(pannello->pos(), QPoint(70, 50));
    }

    void ilPuntatoreRestaNelPadre() {
        const QPoint inizio = finestra->mapToGlobal(QPoint(15, 25));
        TrascinaFinestra(Qt::LeftButton, pannello, inizio);
        muovi(titolo, finestra->mapToGlobal(QPoint(-100, 1000)));
        // It is the pointer that is kept inside the 400 × 300 parent, not the panel: (-100, 1000)
        // counts as (0, 299), an offset of (-15, 274) from the start, so the panel ends at (-5,
        // 294), partly outside.
        QCOMPARE(pannello->pos(), QPoint(10 + 0 - 15, 20 + 299 - 25));
        rilascia(titolo, finestra->mapToGlobal(QPoint(-100, 1000)));
    }

    void unMovimentoSenzaTastoFinisce() {
        const QPoint inizio = titolo->mapToGlobal(QPoint(5, 5));
        TrascinaFinestra(Qt::LeftButton, pannello, inizio);
        // A move with no button held ends the drag, and its own offset of (10, 10) is not applied.
        muovi(titolo, inizio + QPoint(10, 10), Qt::NoButton);
        QVERIFY(!TrascinamentoInCorso());
        QCOMPARE(pannello->pos(), QPoint(10, 20));
    }

    void altriPulsantiNonFannoNulla_data() {
        QTest::addColumn<int>("pulsanti");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
        // The left button is in the set, yet no drag starts: it has to be alone.
        QTest::newRow("left with right") << int(Qt::LeftButton | Qt::RightButton);
        QTest::newRow("none") << int(Qt::NoButton);
    }
    void altriPulsantiNonFannoNulla() {
        QFETCH(int, pulsanti);
        const QPoint inizio = titolo->mapToGlobal(QPoint(5, 5));
        TrascinaFinestra(Qt::MouseButtons(pulsanti), pannello, inizio);
        QVERIFY(!TrascinamentoInCorso());
        muovi(titolo, inizio + QPoint(30, 15), Qt::MouseButtons(pulsanti));
        QCOMPARE(pannello->pos(), QPoint(10, 20));
    }

    void ilPannelloChiusoDuranteIlTrascinamento() {
        const QPoint inizio = titolo->mapToGlobal(QPoint(5, 5));
        TrascinaFinestra(Qt::LeftButton, pannello, inizio);
        // Takes the title with it, so the next move goes to the window. The check follows that
        // move, so the test does not tell whether the drag ended at the deletion or at the move.
        delete pannello;
        pannello = nullptr;
        titolo = nullptr;
        muovi(finestra.get(), inizio + QPoint(5, 5));
        QVERIFY(!TrascinamentoInCorso());
    }

    void finestraSenzaBordoSiSposta() {
        QWidget libera(nullptr, Qt::FramelessWindowHint);
        libera.setGeometry(200, 150, 300, 200);
        libera.show();
        QVERIFY(QTest::qWaitForWindowExposed(&libera));
        const QPoint inizio(210, 160);
        TrascinaFinestra(Qt::LeftButton, &libera, inizio);
        // No drag in progress after the call is taken to mean that the window system does the
        // moving, which these sent events cannot drive.
        if (!TrascinamentoInCorso()) QSKIP("the window system moves the window itself");
        muovi(&libera, inizio + QPoint(40, -30));
        rilascia(&libera, inizio + QPoint(40, -30));
        QCOMPARE(libera.pos(), QPoint(240, 120));
        QVERIFY(!TrascinamentoInCorso());
    }

    void centraForm() {
        QWidget casa(nullptr, Qt::FramelessWindowHint);
        casa.resize(500, 300);
        CentraForm(&casa);
        const QRect schermo = casa.screen()->geometry();
        // Half of 500 × 300 is taken from the screen's centre, then 20 pixels more upwards: on a
        // 1920 × 1080 screen at (0, 0) the result is (710, 370).
        QCOMPARE(casa.pos(), QPoint(schermo.x() + schermo.width() / 2 - 250,
                                    schermo.y() + schermo.height() / 2 - 150 - 20));
        CentraForm(nullptr);
    }
};

QTEST_MAIN(TestTrascinaFinestra)
#include "tst_TrascinaFinestra.moc"
