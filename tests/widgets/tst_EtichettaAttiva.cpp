// The clickable label: a press and release inside it is a click; a press that moved farther than the
// drag distance before its release is a drag and no click, wherever the release falls (a panel's title
// moves with the panel it drags, so the release lands on the title again).
#include "EtichettaAttiva.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

class TestEtichettaAttiva : public QObject {
    Q_OBJECT

    static void mouse(QWidget* w, QEvent::Type tipo, QPoint locale, Qt::MouseButton b,
                      Qt::MouseButtons tenuti) {
        QMouseEvent e(tipo, QPointF(locale), QPointF(w->mapToGlobal(locale)), b, tenuti, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void clicOTrascinamento_data() {
        QTest::addColumn<int>(
            "spostamento"); // pixels moved with the button held, beyond the drag distance or not
        QTest::addColumn<bool>("clic");
        QTest::newRow("still") << 0 << true;
        QTest::newRow("within the drag distance") << QApplication::startDragDistance() - 1 << true;
        QTest::newRow("a drag") << QApplication::startDragDistance() + 5 << false;
    }
    void clicOTrascinamento() {
        QFETCH(int, spostamento);
        QFETCH(bool, clic);
        EtichettaAttiva e("titolo");
        e.resize(200, 30);
        int clic_ = 0;
        QList<Qt::MouseButtons> movimenti;
        connect(&e, &EtichettaAttiva::clic, [&] { ++clic_; });
        connect(&e, &EtichettaAttiva::movimento, [&](Qt::MouseButtons b, QPointF) { movimenti << b; });
        mouse(&e, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        mouse(&e, QEvent::MouseMove, {10 + spostamento, 10}, Qt::NoButton, Qt::LeftButton);
        // The release back where the press was: a drag stays a drag.
        mouse(&e, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clic_, clic ? 1 : 0);
        QCOMPARE(movimenti, QList<Qt::MouseButtons>{Qt::LeftButton});
        // The next plain click counts again.
        mouse(&e, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        mouse(&e, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clic_, clic ? 2 : 1);
        // A release outside the label is no click.
        mouse(&e, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        mouse(&e, QEvent::MouseButtonRelease, {10, 90}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clic_, clic ? 2 : 1);
    }
};

QTEST_MAIN(TestEtichettaAttiva)
#include "tst_EtichettaAttiva.moc"
