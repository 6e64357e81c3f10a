// The cart's quantity rule and what a quantity field makes of its text while it is typed: a typed
// quantity is never turned into another one.
#include "QuantitaIntera.h"

#include <QtTest>

// Feeds each typed text to two readers and checks them side by side: LeggiTestoQuantita()
// classifies the text, QuantitaIntera() gives the whole quantity or nothing. testi_data() supplies
// the rows and testi() runs both calls on each. The declaration here lets the test table carry the
// classification as a column type.
Q_DECLARE_METATYPE(TestoQuantita)

class TestQuantitaIntera : public QObject {
    Q_OBJECT

private slots:
    void testi_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<TestoQuantita>("lettura");
        QTest::addColumn<int>("quantita"); // 0: the cart takes none
        using T = TestoQuantita;
        QTest::newRow("whole") << "3" << T::Numero << 3;
        QTest::newRow("grouping") << "1.000" << T::Numero << 1000;
        QTest::newRow("whole with a comma") << "4,0" << T::Numero << 4;
        QTest::newRow("the largest") << "32767" << T::Numero << 32767;
        // 32767 is the last quantity accepted; 32768 still reads as a number but gives no
        // quantity, rather than a clipped or wrapped one.
        QTest::newRow("beyond the largest") << "32768" << T::Numero << 0;
        QTest::newRow("fraction") << "2,5" << T::Numero << 0;
        QTest::newRow("zero") << "0" << T::Numero << 0;
        QTest::newRow("negative") << "-2" << T::Numero << 0;
        QTest::newRow("a sign, one digit short") << "-" << T::InCorso << 0;
        QTest::newRow("an exponent, one digit short") << "1e" << T::InCorso << 0;
        QTest::newRow("empty") << "" << T::SenzaCifre << 0;
        QTest::newRow("blanks") << "  " << T::SenzaCifre << 0;
        QTest::newRow("a letter") << "x" << T::SenzaCifre << 0;
        QTest::newRow("hexadecimal") << "0x10" << T::NonQuantita << 0;
        QTest::newRow("digits and a letter") << "5a" << T::NonQuantita << 0;
        QTest::newRow("beyond every range") << "1e400" << T::NonQuantita << 0;
        QTest::newRow("beyond the currency") << "1e20" << T::NonQuantita << 0;
    }
    void testi() {
        QFETCH(QString, testo);
        QFETCH(TestoQuantita, lettura);
        QFETCH(int, quantita);
        QCOMPARE(LeggiTestoQuantita(testo), lettura);
        // 0 in the table stands for nullopt, which works because 0 itself is never an accepted
        // quantity.
        QCOMPARE(QuantitaIntera(testo), quantita ? std::optional(quantita) : std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestQuantitaIntera)
#include "tst_QuantitaIntera.moc"
