// The closing contract of the screens opened over the home page: the home page's position at every
// opening, one load per opening, and every way out (Esc, the window's close button, reject, done, the
// back command twice) going back to the home page once, with the overlay hidden or left alone.
#include "PaginaInizialeFinta.h"
#include "SchermoSopraHome.h"

#include <QCloseEvent>
#include <QtTest>

namespace {

class SchermoProva : public SchermoSopraHome {
public:
    using SchermoSopraHome::SchermoSopraHome;
    int caricamenti = 0;
    int scaricamenti = 0;
    int attivazioni = 0;

protected:
    void Form_Load() override { ++caricamenti; }
    void Form_Unload() override { ++scaricamenti; }
    void Form_Activate() override { ++attivazioni; }
};

} // namespace

class TestSchermoSopraHome : public QObject {
    Q_OBJECT

private slots:
    void aperturaAllaPosizioneDellaHome() {
        PaginaInizialeFinta home;
        home.pos = QPoint(31, 17);
        SchermoProva s;
        s.resize(200, 100);
        s.apri();
        QVERIFY(s.isVisible());
        QCOMPARE(s.pos(), QPoint(31, 17));
        QCOMPARE(s.caricamenti, 1);
        QVERIFY(!s.chiuso());
        s.imgBack_Click();
        // A second opening loads again.
        s.apri();
        QCOMPARE(s.caricamenti, 2);
        QVERIFY(!s.chiuso());
    }

    void ogniUscitaTornaAllaHomeUnaVolta_data() {
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<bool>("lasciaOscura");
        QTest::newRow("back command") << "indietro" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("the window's close button") << "chiusura" << false;
        QTest::newRow("reject") << "reject" << false;
        QTest::newRow("done") << "done" << false;
        QTest::newRow("back, overlay left alone") << "indietro" << true;
    }
    void ogniUscitaTornaAllaHomeUnaVolta() {
        QFETCH(QString, uscita);
        QFETCH(bool, lasciaOscura);
        PaginaInizialeFinta home;
        SchermoProva s(nullptr,
                       lasciaOscura ? SchermoSopraHome::Oscura::Lascia : SchermoSopraHome::Oscura::Nascondi);
        s.apri();
        if (uscita == "indietro") {
            s.imgBack_Click();
        } else if (uscita == "esc") {
            QTest::keyClick(&s, Qt::Key_Escape);
        } else if (uscita == "chiusura") {
            QCloseEvent e;
            QCoreApplication::sendEvent(&s, &e);
        } else if (uscita == "reject") {
            s.reject();
        } else {
            s.done(QDialog::Accepted);
        }
        // A second way out after the first changes nothing.
        s.imgBack_Click();
        QVERIFY(!s.isVisible());
        QVERIFY(s.chiuso());
        QCOMPARE(s.scaricamenti, 1);
        QCOMPARE(home.chiamate, lasciaOscura ? QStringList{"menu+"} : QStringList({"oscura-", "menu+"}));
    }

    void invioNonChiude() {
        PaginaInizialeFinta home;
        SchermoProva s;
        s.apri();
        QTest::keyClick(&s, Qt::Key_Return);
        QVERIFY(s.isVisible());
        QVERIFY(home.chiamate.isEmpty());
    }

    void attivazione() {
        SchermoProva s;
        s.apri();
        QApplication::setActiveWindow(&s);
        QTRY_VERIFY(s.attivazioni >= 1);
    }
};

QTEST_MAIN(TestSchermoSopraHome)
#include "tst_SchermoSopraHome.moc"
