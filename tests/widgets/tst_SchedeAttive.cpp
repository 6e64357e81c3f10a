// The tab strip: tabs counted from 1, selected by the program with the change raised, keys, and the
// range error.
#include "Errore.h"
#include "SchedeAttive.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

// Each slot builds its own strip, so no tabs or selection carry over between tests.
class TestSchedeAttive : public QObject {
    Q_OBJECT

private slots:
    void selezioneDaUno() {
        SchedeAttive s;
        const QStringList titoli{"Carrello", "Montature",        "Lenti a Contatto",
                                 "Liquidi",  "Lenti Oftalmiche", "Accessori"};
        const QStringList chiavi{"CAR", "MON", "LAC", "LIQ", "LOF", "ACC"};
        // The returned position counts from 1: i = 0 must give 1, and the sixth tab gives 6.
        for (int i = 0; i < titoli.size(); ++i)
            QCOMPARE(s.aggiungiScheda(new QWidget, titoli[i], chiavi[i]), i + 1);
        QCOMPARE(s.schedaSelezionata(), 1);
        // Attached only after the tabs are added, so the single signal counted below comes from
        // selezionaScheda(5) alone.
        QSignalSpy spia(&s, &SchedeAttive::schedaCambiata);
        s.selezionaScheda(5);
        QCOMPARE(s.currentIndex(), 4);
        QCOMPARE(s.schedaSelezionata(), 5);
        QCOMPARE(s.tabText(s.currentIndex()), QString("Lenti Oftalmiche"));
        QCOMPARE(spia.count(), 1);
        QCOMPARE(spia.at(0).at(0).toInt(), 5);
        // Lower-case "lac" must find "LAC"; 0 can mean "not found" because positions start at 1.
        QCOMPARE(s.posizioneChiave("lac"), 3);
        QCOMPARE(s.posizioneChiave("XYZ"), 0);
        QCOMPARE(s.chiave(6), QString("ACC"));
        QCOMPARE(s.pagina(3), s.widget(2));
        // With six tabs, 0 and 7 lie just outside the valid range 1 to 6.
        for (int fuori : {0, 7, -1}) {
            try {
                s.selezionaScheda(fuori);
                QFAIL("a tab that does not exist");
            } catch (const Errore& e) {
                QCOMPARE(e.numero, 9);
            }
        }
        // The three refused calls must leave tab 5 selected.
        QCOMPARE(s.schedaSelezionata(), 5);
    }

    void paginePerIlProgramma() {
        SchedeAttive s;
        s.aggiungiScheda(new QWidget, QString());
        s.aggiungiScheda(new QWidget, QString());
        s.impostaBarraVisibile(false);
        // Children of an unshown window report isVisible() as false, so without this the
        // hidden-bar check would prove nothing.
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.tabBar()->isVisible());
        s.selezionaScheda(2);
        QVERIFY(s.pagina(2)->isVisible());
        QVERIFY(!s.pagina(1)->isVisible());
    }
};

QTEST_MAIN(TestSchedeAttive)
#include "tst_SchedeAttive.moc"
