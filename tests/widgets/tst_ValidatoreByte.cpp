// The byte limit of a text field: what is typed or pasted beyond it is cut at the last whole character
// that fits, never in the middle of one, and what the field held stays.
#include "ValidatoreByte.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString Euro(QChar(0x20AC));                       // 3 bytes
const QString Faccina = QString::fromUtf8("\U0001F600"); // 4 bytes, two UTF-16 units
const QString Accentata = QString::fromUtf8("e\u0301");  // 3 bytes, one character of two code points

} // namespace

class TestValidatoreByte : public QObject {
    Q_OBJECT

private slots:
    void whatGoesInIsCutAtAWholeCharacter_data() {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<int>("cursore");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("fits") << 10 << "ab" << 2 << Euro << "ab" + Euro;
        // At 3 bytes each, 65535 / 3 = 21845 euro signs fill the limit exactly.
        QTest::newRow("32,767 euro signs into 65,535 bytes")
            << 65535 << "" << 0 << QString(32767, Euro[0]) << QString(21845, Euro[0]);
        // The x alone would fit in the three bytes left, but the cut falls at the first character
        // that does not fit, and nothing after it is taken.
        QTest::newRow("a four-byte character with three bytes left") << 7 << "abcd" << 4 << Faccina + "x"
                                                                     << "abcd";
        // The text held and "cd" use 4 of the 8 bytes, which leaves room for one of the two faces.
        QTest::newRow("cut before a four-byte character")
            << 8 << "ab" << 2 << "cd" + Faccina + Faccina << "abcd" + Faccina;
        // After "abc" one byte is left. The bare e would fit, but with its accent it counts as one
        // character of 3 bytes, so both are dropped.
        QTest::newRow("an accent is not torn from its letter") << 4 << "ab" << 2 << "c" + Accentata << "abc";
        QTest::newRow("longer than the field's own limit: no half character")
            << 3 << "" << 0 << "abcde" + Faccina << "abc";
        // a and b keep their 2 bytes, so 4 are left for the paste: one euro sign fits, a second
        // would make 8.
        QTest::newRow("pasted in the middle: the end stays")
            << 6 << "ab" << 1 << Euro + Euro << "a" + Euro + "b";
    }
    void whatGoesInIsCutAtAWholeCharacter() {
        QFETCH(int, limite);
        QFETCH(QString, prima);
        QFETCH(int, cursore);
        QFETCH(QString, incollato);
        QFETCH(QString, dopo);
        QLineEdit campo;
        ValidatoreByte::applica(&campo, limite);
        campo.setText(prima);
        campo.setCursorPosition(cursore);
        QGuiApplication::clipboard()->setText(incollato);
        campo.paste();
        QCOMPARE(campo.text(), dopo);
        // The limit counts UTF-8 bytes, not characters or UTF-16 units.
        QVERIFY(campo.text().toUtf8().size() <= limite);
    }

    void aKeyThatDoesNotFitIsRefused() {
        QLineEdit campo;
        ValidatoreByte::applica(&campo, 6);
        QTest::keyClicks(&campo, "abcd");
        // A key event built by hand, carrying the euro sign as its text. Its 3 bytes on top of the
        // 4 held would exceed 6.
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, Euro);
        QApplication::sendEvent(&campo, &euro);
        QCOMPARE(campo.text(), QString("abcd"));
        // The refused key used up none of the limit: the two bytes left still take e and f.
        QTest::keyClicks(&campo, "ef");
        QCOMPARE(campo.text(), QString("abcdef"));
        // A field filled to its limit must still let text be deleted.
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QCOMPARE(campo.text(), QString("abcde"));
    }
};

QTEST_MAIN(TestValidatoreByte)
#include "tst_ValidatoreByte.moc"
