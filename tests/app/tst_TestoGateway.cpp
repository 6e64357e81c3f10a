// What is shown of a text from the bank gateway: the terminal password masked in every form the gateway
// may echo it in, also where the cut falls inside it and where invisible characters, blanks or line
// breaks stand between its characters, and the text kept to one line whatever line breaks it holds.
#include "TestoGateway.h"

#include <QtTest>

class TestTestoGateway : public QObject {
    Q_OBJECT

private slots:
    void whatIsShownOfAGatewayText_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("segreto");
        QTest::addColumn<QString>("mostrato");
        const QString segreto = "pass word";
        QTest::newRow("the password as it is")
            << "Password pass word errata" << segreto << "Password ******** errata";
        QTest::newRow("its blank form-encoded") << "echo: id=T1&password=pass+word&action=1" << segreto
                                                << "echo: id=T1&password=********&action=1";
        QTest::newRow("its blank percent-encoded") << "echo: pass%20word" << segreto << "echo: ********";
        // The cut falls inside the password: only the mask is cut.
        QTest::newRow("across the 400th character")
            << QString(396, 'a') + segreto + "bbbb" << segreto << QString(396, 'a') + "****" + QChar(0x2026);
        QTest::newRow("its form-encoded echo across the 400th character")
            << QString(395, 'a') + "pass+word" << segreto << QString(395, 'a') + "*****" + QChar(0x2026);
        QTest::newRow("line feeds") << "Errore 17\nTerminale\nnon abilitato" << segreto
                                    << "Errore 17 Terminale non abilitato";
        QTest::newRow("a run of line breaks is one blank")
            << "Errore 17\r\n\r\nTerminale" << segreto << "Errore 17 Terminale";
        QTest::newRow("line and paragraph separators")
            << "a" + QString(QChar(0x2028)) + "b" + QChar(0x2029) + "c" << segreto << "a b c";
        QTest::newRow("other control characters")
            << "a\tb\vc\fd" + QString(QChar(0x85)) + "e" << segreto << "a b c d e";
        // Folding the lines cannot join the password together.
        QTest::newRow("the password split by a line break")
            << "echo: pass\nword" << segreto << "echo: ********";
        QTest::newRow("400 characters are not cut") << QString(400, 'z') << segreto << QString(400, 'z');

        // Characters that show nothing, or a break the screen shows as a blank, put inside the password:
        // what shows would read as the password.
        const QString gateway = "demo-gateway";
        const QString zws(QChar(0x200B)), morbido(QChar(0xAD));
        QTest::newRow("a zero-width space inside the password")
            << "Password de" + zws + "mo-gateway errata" << gateway << "Password ******** errata";
        QTest::newRow("a soft hyphen inside the password")
            << "Password demo-ga" + morbido + "teway errata" << gateway << "Password ******** errata";
        QTest::newRow("a format character after each of its characters")
            << "echo: " + QString("demo-gateway").split("").join(QChar(0x2060)) << gateway
            << "echo: ********";
        QTest::newRow("a line feed inside the password")
            << "echo: de\nmo-gateway" << gateway << "echo: ********";
        QTest::newRow("blanks, tabs and line breaks inside it")
            << "echo: d e\t\r\nmo-gate" + QString(QChar(0x2028)) + "  way." << gateway << "echo: ********.";
        QTest::newRow("in capitals, a line break inside")
            << "echo: DEMO-\nGATEWAY" << gateway << "echo: ********";
        QTest::newRow("form-encoded, a line break inside")
            << "echo: pass+\nword" << segreto << "echo: ********";
        QTest::newRow("percent-encoded, a zero-width space inside")
            << "echo: pass%2" + zws + "0word" << segreto << "echo: ********";
        QTest::newRow("the password's own blank as a line break and blanks")
            << "echo: pass \r\n word" << segreto << "echo: ********";
        // Only what stands between the password's characters is looked through.
        QTest::newRow("another character inside it is no password")
            << "demo_gateway e demo gateway" << gateway << "demo_gateway e demo gateway";
        QTest::newRow("half a surrogate pair before the password")
            << QString(QChar(0xD800)) + " demo-gateway" << gateway << QString(QChar(0xFFFD)) + " ********";
        QTest::newRow("format characters are dropped from what shows")
            << "Er" + zws + "rore" + QChar(0x202E) + " 17" + QChar(0xFEFF) << gateway << "Errore 17";
    }
    void whatIsShownOfAGatewayText() {
        QFETCH(QString, testo);
        QFETCH(QString, segreto);
        QFETCH(QString, mostrato);
        QCOMPARE(TestoGatewayMostrato(testo, segreto), mostrato);
    }
};

QTEST_MAIN(TestTestoGateway)
#include "tst_TestoGateway.moc"
