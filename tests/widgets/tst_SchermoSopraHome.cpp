// The closing contract of the screens opened over the home page: the home page's position at every
// opening, one load per opening, and every way out (Esc, the window's close button, reject, done, the
// back command twice) going back to the home page once, with the overlay hidden or left alone; and the
// key preview: the screen's handlers see a key before the focused control, a key they consume or close
// the screen with goes no further, and one they leave reaches the control but never closes the screen.
#include "PaginaInizialeFinta.h"
#include "SchermoSopraHome.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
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

// A screen with a text box and a default button, whose key handlers record what they see and do with a
// key what the test says: "consuma" (code 0), "chiudi" (the back command), anything else leaves it.
class SchermoConCampo : public SchermoSopraHome {
public:
    SchermoConCampo() {
        campo->setObjectName("campo");
        pulsante->setDefault(true);
        pulsante->move(0, 40);
        connect(pulsante, &QPushButton::clicked, this, [this] { ++premuto; });
        campo->installEventFilter(this);
    }
    QLineEdit* campo = new QLineEdit(this);
    QPushButton* pulsante = new QPushButton("ok", this);
    QString azione;
    QList<int> keyDown, keyPress, alCampo;
    int premuto = 0;

protected:
    void Form_KeyDown(int& keyCode, int) override {
        keyDown << keyCode;
        if (azione == "consuma") keyCode = 0;
        if (azione == "chiudi") imgBack_Click();
    }
    void Form_KeyPress(int& keyAscii) override { keyPress << keyAscii; }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == campo && e->type() == QEvent::KeyPress) alCampo << static_cast<QKeyEvent*>(e)->key();
        return SchermoSopraHome::eventFilter(o, e);
    }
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

    void anteprimaDeiTasti_data() {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QList<int>>("keyDown");
        QTest::addColumn<QList<int>>("keyPress");
        QTest::addColumn<QList<int>>("alCampo");
        QTest::addColumn<bool>("aperto");
        // Left to the control: Esc and Enter reach the text box, which does not use them, and then the
        // window, which neither closes nor presses its default button.
        QTest::newRow("Esc left to the control") << "lascia" << int(Qt::Key_Escape) << QList<int>{27}
                                                 << QList<int>{27} << QList<int>{Qt::Key_Escape} << true;
        QTest::newRow("Enter left to the control") << "lascia" << int(Qt::Key_Return) << QList<int>{13}
                                                   << QList<int>{13} << QList<int>{Qt::Key_Return} << true;
        QTest::newRow("a letter left to the control") << "lascia" << int(Qt::Key_A) << QList<int>{65}
                                                      << QList<int>{'a'} << QList<int>{Qt::Key_A} << true;
        QTest::newRow("consumed: no key press, nothing to the control")
            << "consuma" << int(Qt::Key_A) << QList<int>{65} << QList<int>{} << QList<int>{} << true;
        QTest::newRow("Esc consumed")
            << "consuma" << int(Qt::Key_Escape) << QList<int>{27} << QList<int>{} << QList<int>{} << true;
        QTest::newRow("the screen closed: the key goes nowhere else")
            << "chiudi" << int(Qt::Key_A) << QList<int>{65} << QList<int>{} << QList<int>{} << false;
    }
    void anteprimaDeiTasti() {
        QFETCH(QString, azione);
        QFETCH(int, tasto);
        QFETCH(QList<int>, keyDown);
        QFETCH(QList<int>, keyPress);
        QFETCH(QList<int>, alCampo);
        QFETCH(bool, aperto);
        PaginaInizialeFinta home;
        SchermoConCampo s;
        s.azione = azione;
        s.apri();
        QApplication::setActiveWindow(&s);
        s.campo->setFocus();
        QCOMPARE(QApplication::focusWidget(), s.campo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tasto));
        QCOMPARE(s.keyDown, keyDown);
        QCOMPARE(s.keyPress, keyPress);
        QCOMPARE(s.alCampo, alCampo);
        QCOMPARE(s.isVisible(), aperto);
        QCOMPARE(s.premuto, 0);
        QCOMPARE(home.chiamate.isEmpty(), aperto);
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
