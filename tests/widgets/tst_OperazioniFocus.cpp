// The focus colours of the search fields.
#include "AmbienteProva.h"
#include "ColoriVb.h"
#include "OperazioniFocus.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

// Drives the focus-in and focus-out handlers directly on real widgets and reads the colours back,
// so no window or focus event is needed. Colours are packed with red in the low byte. Gaining
// focus changes the background and keeps the text colour; losing it sets another background and
// recolours the text by its numeric value, where there is one.
class TestOperazioniFocus : public QObject {
    Q_OBJECT

private slots:
    void ricevendoIlFuoco() {
        AmbienteProva ambiente;
        QLineEdit campo;
        ColoriVb::impostaTesto(&campo, 0x123456);
        sbOperazioni_su_GotFocus(&campo);
        QCOMPARE(ColoriVb::sfondo(&campo), uint32_t(0xC0E0FF));
        // Checks the channel order as well: 0xC0E0FF must reach the palette as red FF, green E0,
        // blue C0.
        QCOMPARE(campo.palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
        QCOMPARE(ColoriVb::testo(&campo), uint32_t(0x123456));
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void lasciandoIlFuoco_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<uint>("colore");
        // Green is neither outcome colour, so an unchanged row can't pass by chance; it must match
        // the colour set in the test body.
        const uint prima = 0x00FF00;
        QTest::newRow("1,5 black") << "1,5" << 0x000000u;
        QTest::newRow("0 red") << "0" << 0x0000FFu;
        QTest::newRow("-2 red") << "-2" << 0x0000FFu;
        QTest::newRow("0,01 black") << "0,01" << 0x000000u;
        QTest::newRow("abc unchanged") << "abc" << prima;
        QTest::newRow("empty unchanged") << "" << prima;
    }
    void lasciandoIlFuoco() {
        QFETCH(QString, testo);
        QFETCH(uint, colore);
        AmbienteProva ambiente;
        QLineEdit campo(testo);
        ColoriVb::impostaTesto(&campo, 0x00FF00);
        // Focus goes in first, so the background checked below must come from the focus-out call.
        sbOperazioni_su_GotFocus(&campo);
        sbOperazioni_su_LostFocus(&campo);
        QCOMPARE(ColoriVb::sfondo(&campo), uint32_t(0xEFEFE4));
        QCOMPARE(campo.palette().color(QPalette::Base), QColor(0xE4, 0xEF, 0xEF));
        QCOMPARE(ColoriVb::testo(&campo), uint32_t(colore));
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void comboDalSuoTesto() {
        AmbienteProva ambiente;
        QComboBox combo;
        // Must precede setEditText, which does nothing on a combo without a line edit.
        combo.setEditable(true);
        combo.setEditText("-0,25");
        sbOperazioni_su_LostFocus(&combo);
        QCOMPARE(ColoriVb::sfondo(&combo), uint32_t(0xEFEFE4));
        QCOMPARE(ColoriVb::testo(&combo), uint32_t(0x0000FF));
    }

    void controlloSenzaTestoNessunErrore() {
        AmbienteProva ambiente;
        QFrame riquadro;
        // A frame has no text to judge, so its initial colour must survive both calls.
        const uint32_t testoPrima = ColoriVb::testo(&riquadro);
        sbOperazioni_su_GotFocus(&riquadro);
        QCOMPARE(ColoriVb::sfondo(&riquadro), uint32_t(0xC0E0FF));
        // Without auto-fill a plain frame wouldn't paint its palette background.
        QVERIFY(riquadro.autoFillBackground());
        sbOperazioni_su_LostFocus(&riquadro);
        QCOMPARE(ColoriVb::sfondo(&riquadro), uint32_t(0xEFEFE4));
        QCOMPARE(ColoriVb::testo(&riquadro), testoPrima);
        sbOperazioni_su_GotFocus(nullptr);
        sbOperazioni_su_LostFocus(nullptr);
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }
};

QTEST_MAIN(TestOperazioniFocus)
#include "tst_OperazioniFocus.moc"
