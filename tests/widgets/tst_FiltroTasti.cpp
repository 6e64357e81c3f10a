// The input filter of typed fields: the filter table by input type, the key check with the characters
// that always pass, upper-casing; the edit field filtering what is typed into it, and a screen's key
// preview seeing every key once before its controls.
#include "AnteprimaTasti.h"
#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "FiltroTasti.h"
#include "GrigliaDati.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A key event typing `testo` (as the platform sends it), with its key code and modifiers.
void premi(QWidget* w, int tasto, const QString& testo, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // Both events go straight to the widget and are handled before sendEvent returns, so they can
    // live on the stack. QTest::keyClick works out the text from the key itself; here the caller
    // gives it, which lets a test send a control character such as 22 for Ctrl+V.
    QKeyEvent giu(QEvent::KeyPress, tasto, m, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, m, testo);
    QApplication::sendEvent(w, &su);
}

// A screen with key preview: an "E" field, a "D" field, a field without type, a combo and a grid.
class Schermo : public QWidget {
public:
    // The five controls are created with the screen as parent, so Qt deletes them with it. The
    // initializers run before the constructor body, which can therefore lay them out at once.
    CampoMascherato* sfero = new CampoMascherato("E", this);
    CampoMascherato* asse = new CampoMascherato("D", this);
    QLineEdit* nota = new QLineEdit(this);
    CasellaCombinata* combo = new CasellaCombinata(this);
    GrigliaDati* griglia = new GrigliaDati(this);
    // Key codes as the first callback gets them; keyPress below holds character codes as the
    // second gets them, noted before any change.
    QList<int> keyDown;
    QList<int> keyPress;
    AnteprimaTasti* anteprima;

    Schermo() {
        auto* l = new QVBoxLayout(this);
        for (QWidget* w :
             {static_cast<QWidget*>(sfero), static_cast<QWidget*>(asse), static_cast<QWidget*>(nota),
              static_cast<QWidget*>(combo), static_cast<QWidget*>(griglia)})
            l->addWidget(w);
        combo->setToolTip("E");
        // Both callbacks take the code by reference, so whatever they leave in it is what goes on
        // to the control. The second one reads the member anteprima, which is assigned only when
        // this statement ends; that works because it runs later, when a key arrives.
        anteprima = new AnteprimaTasti(
            this, [this](int& k, int) { keyDown << k; },
            [this](int& k) {
                // Noted before the next line replaces the code: typing "a" leaves 97 in keyPress
                // although the field receives "A".
                keyPress << k;
                k = TastoFiltrato(k, anteprima->tooltipControlloAttivo());
            });
    }
};

} // namespace

// The first three tests call the filter functions directly with codes from a table; the later ones
// send key events to real controls and compare the resulting text or the codes the screen
// recorded.
class TestFiltroTasti : public QObject {
    Q_OBJECT

private slots:
    void filtroPerTipo_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("atteso");
        // Each list has one expected result for each key of tasti, in the same order, and 0 means
        // the key is dropped. For "E" the seventh entry is a comma, because the full stop is
        // turned into one. The rows "e" and "EE" show that the type must match exactly, case
        // included.
        const QList<std::pair<QString, std::array<int, 11>>> righe{
            // tipo:  '0' '9' Bksp Ctrl+C '/' ',' '.' '-' 'A' ' ' '+'
            {"I", {'0', '9', 8, 3, 0, 0, 0, 0, 0, 0, 0}},     {"D", {'0', '9', 8, 3, '/', 0, 0, 0, 0, 0, 0}},
            {"E", {'0', '9', 8, 3, 0, ',', ',', 0, 0, 0, 0}}, {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {"e", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},         {"EE", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        };
        // A new key needs the array size raised here and in righe, and a value added to each row:
        // an entry left out of a std::array initializer becomes 0, which would read as "dropped".
        const std::array<int, 11> tasti{'0', '9', 8, 3, '/', ',', '.', '-', 'A', ' ', '+'};
        for (const auto& [tipo, attesi] : righe)
            for (size_t i = 0; i < tasti.size(); ++i)
                QTest::addRow("%s %d", qPrintable(tipo.isEmpty() ? "none" : tipo), tasti[i])
                    << tasti[i] << tipo << attesi[i];
    }
    void filtroPerTipo() {
        QFETCH(int, tasto);
        QFETCH(QString, tipo);
        QFETCH(int, atteso);
        QCOMPARE(fn_Filtra_Tasti(tasto, tipo), atteso);
    }

    void verificaTasto_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("atteso");
        for (const QString tipo : {"E", "D", "I", ""}) {
            // Kept in a named variable because t.data() points into it while the row names are
            // being formatted.
            const QByteArray t = tipo.isEmpty() ? "none" : tipo.toLatin1();
            // "(", "&", "%", "'" and Enter pass every type.
            for (int sempre : {40, 38, 37, 39, 13})
                QTest::addRow("%s %d passes", t.data(), sempre) << sempre << tipo << sempre;
        }
        // The filter table gives 0 for a minus under "E", so it is the key check itself that lets
        // the sign through. Without that no negative value could be typed.
        QTest::newRow("E minus passes") << 45 << "E" << 45;
        QTest::newRow("E full stop becomes comma") << 46 << "E" << 44;
        QTest::newRow("E letter dropped") << int('A') << "E" << 0;
        QTest::newRow("E slash dropped") << 47 << "E" << 0;
        // 22 is the control character of Ctrl+V. It is dropped, unlike 3 for Ctrl+C, which the
        // filter table keeps for this type.
        QTest::newRow("E Ctrl+V dropped") << 22 << "E" << 0;
        QTest::newRow("E Backspace") << 8 << "E" << 8;
        QTest::newRow("D slash passes") << 47 << "D" << 47;
        QTest::newRow("D minus dropped") << 45 << "D" << 0;
        QTest::newRow("D comma dropped") << 44 << "D" << 0;
        QTest::newRow("D digit") << int('7') << "D" << int('7');
        // "I" is known to the filter but the key check lets everything through.
        QTest::newRow("I letter passes") << int('A') << "I" << int('A');
        QTest::newRow("I minus passes") << 45 << "I" << 45;
        QTest::newRow("no type letter passes") << int('x') << "" << int('x');
        // The screen passes a control's tooltip as the type, so an ordinary help text has to leave
        // the keys alone.
        QTest::newRow("other text letter passes") << int('x') << "Doppio click per ingrandire" << int('x');
    }
    void verificaTasto() {
        QFETCH(int, tasto);
        QFETCH(QString, tipo);
        QFETCH(int, atteso);
        // sbVerifica_Tasto changes its argument in place, so it works on a copy and the fetched
        // key stays as it was.
        int k = tasto;
        sbVerifica_Tasto(k, tipo);
        QCOMPARE(k, atteso);
    }

    void maiuscoleEPoiFiltro_data() {
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("atteso");
        QTest::newRow("letter, no type") << "a"
                                         << "" << int('A');
        QTest::newRow("capital stays") << "Q"
                                       << "" << int('Q');
        QTest::newRow("accented letter") << "à"
                                         << "" << 0xC0;
        // The capital of U+00FF is U+0178, outside Latin-1. A result cut down to one byte would be
        // 0x78, a small "x".
        QTest::newRow("y with diaeresis") << "ÿ"
                                          << "" << 0x178;
        // Unicode maps the micro sign to the Greek capital U+039C. The expected code is the
        // unchanged 0xB5, so a bare Unicode upper-casing would fail this row.
        QTest::newRow("micro sign has no capital of its own") << "µ"
                                                              << "" << 0xB5;
        // In full-string upper-casing the sharp s becomes the two letters "SS", which one key code
        // cannot hold.
        QTest::newRow("sharp s stays") << "ß"
                                       << "" << 0xDF;
        QTest::newRow("digit") << "5"
                               << "" << int('5');
        // The letter becomes 65 first and is then refused by the "E" check, so 0 comes back.
        QTest::newRow("letter in E field") << "a"
                                           << "E" << 0;
        QTest::newRow("full stop in E field") << "."
                                              << "E" << 44;
        QTest::newRow("percent in E field") << "%"
                                            << "E" << 37;
        // The key check lets "I" through, but the upper-casing does not depend on the type: 98
        // becomes 66.
        QTest::newRow("letter in I field") << "b"
                                           << "I" << int('B');
    }
    void maiuscoleEPoiFiltro() {
        QFETCH(QString, carattere);
        QFETCH(QString, tipo);
        QFETCH(int, atteso);
        QCOMPARE(TastoFiltrato(carattere.at(0).unicode(), tipo), atteso);
    }

    void campoFiltraCioCheSiScrive_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("E decimal point") << "E"
                                         << "1.25"
                                         << "1,25";
        QTest::newRow("E minus") << "E"
                                 << "-2"
                                 << "-2";
        QTest::newRow("E letters, plus, blank") << "E"
                                                << "a+ 3b"
                                                << "3";
        QTest::newRow("E characters that always pass") << "E"
                                                       << "%&'("
                                                       << "%&'(";
        QTest::newRow("D axis") << "D"
                                << "90/"
                                << "90/";
        // The comma and the minus are both dropped, not replaced, so the digits close up to "15".
        QTest::newRow("D comma and minus") << "D"
                                           << "1,-5"
                                           << "15";
        QTest::newRow("I unfiltered") << "I"
                                      << "x-1.5"
                                      << "x-1.5";
        // Upper-casing belongs to TastoFiltrato, which the screen's preview calls. A field
        // standing alone, as here, keeps small letters.
        QTest::newRow("no type, no upper-casing here") << ""
                                                       << "abc"
                                                       << "abc";
    }
    void campoFiltraCioCheSiScrive() {
        QFETCH(QString, tipo);
        QFETCH(QString, scritto);
        QFETCH(QString, atteso);
        CampoMascherato campo(tipo);
        QCOMPARE(campo.tipoInput(), tipo);
        QTest::keyClicks(&campo, scritto);
        QCOMPARE(campo.text(), atteso);
    }

    void campoConTastiDiControllo() {
        CampoMascherato campo("E");
        QTest::keyClicks(&campo, "12");
        // Backspace arrives as character 8, which the filter must pass for the key to delete
        // anything: "12" becomes "1". Home then puts the cursor before the "1", so that Delete has
        // something to remove.
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QCOMPARE(campo.text(), QString("1"));
        QTest::keyClick(&campo, Qt::Key_Home);
        QTest::keyClick(&campo, Qt::Key_Delete);
        QCOMPARE(campo.text(), QString());
        // Ctrl+V types no character here: it is dropped as the platform sends it.
        campo.setText("4");
        premi(&campo, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        QCOMPARE(campo.text(), QString("4"));
        // Text set by the program is not filtered.
        campo.setText("abc");
        QCOMPARE(campo.text(), QString("abc"));
    }

    void anteprimaDelloSchermo() {
        Schermo s;
        s.show();
        // Keyboard focus takes effect in a shown, active window, and the preview works with the
        // control that is active, so the screen has to be on display before the first setFocus.
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.nota->setFocus();
        QTest::keyClicks(s.nota, "ab1");
        // This is a plain QLineEdit with no filter of its own, so the capitals can come only from
        // the screen's preview.
        QCOMPARE(s.nota->text(), QString("AB1"));
        QCOMPARE(s.keyPress, (QList<int>{'a', 'b', '1'}));
        // Key codes name the key and not the character: "a" gives 65 here and 97 in keyPress,
        // while "1" is 49 in both.
        QCOMPARE(s.keyDown, (QList<int>{65, 66, 49}));

        s.sfero->setFocus();
        QTest::keyClicks(s.sfero, "-1.5x");
        // The key may meet the filter in the preview and again in the field. That does no harm,
        // since a comma and a minus pass the "E" check unchanged the second time.
        QCOMPARE(s.sfero->text(), QString("-1,5"));

        s.asse->setFocus();
        QTest::keyClicks(s.asse, "9,0/");
        QCOMPARE(s.asse->text(), QString("90/"));

        // The combo's own tooltip is the type of its text.
        s.combo->setFocus();
        // The active control has to be the combo itself, because the type "E" is the tooltip set
        // on the combo.
        QCOMPARE(s.anteprima->controlloAttivo(), static_cast<QWidget*>(s.combo));
        QTest::keyClicks(s.combo, "2.5a");
        QCOMPARE(s.combo->testo(), QString("2,5"));
    }

    void tastiDelloSchermoUnaVolta_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<int>("codice");
        // The expected values are the codes the screen's callback gets, not Qt's. Both Enter keys
        // become 13, and the keypad plus is 107 where the character "+" would be 43.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 121;
        QTest::newRow("F11") << int(Qt::Key_F11) << 0 << 122;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 107;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 109;
    }
    void tastiDelloSchermoUnaVolta() {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(int, codice);
        Schermo s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // The grid hands Enter and Esc on to its parents: the screen still sees the key once.
        for (QWidget* w : {static_cast<QWidget*>(s.griglia), static_cast<QWidget*>(s.sfero)}) {
            // One screen serves both controls, so the list is emptied before each key. Comparing
            // the whole list then catches a key seen twice as well as one not seen.
            s.keyDown.clear();
            w->setFocus();
            QTest::keyClick(w, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
            QCOMPARE(s.keyDown, QList<int>{codice});
        }
    }

    void tastoConsumatoDalloSchermo() {
        Schermo s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // A second preview on the same screen, without a callback for characters. It is declared
        // after the screen and so is destroyed before it.
        AnteprimaTasti consuma(&s,
                               [](int& k, int) {
                                   // The code is that of the key, so a small "x" arrives as "X".
                                   // Setting it to 0 consumes the key and no character follows,
                                   // while "a" and "b" are still upper-cased by the screen's first
                                   // preview.
                                   if (k == 'X') k = 0;
                               },
                               {});
        s.nota->setFocus();
        QTest::keyClicks(s.nota, "axb");
        QCOMPARE(s.nota->text(), QString("AB"));
    }
};

QTEST_MAIN(TestFiltroTasti)
#include "tst_FiltroTasti.moc"
