// Reading numbers by the Italian rules, whatever the process locale (the cases run under an English one).
#include "Errore.h"
#include "NumeriItaliani.h"
#include "Valuta.h"

#include <QDate>
#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace NumeriItaliani;

namespace {

// The error number a call throws, 0 when it throws none.
template <class F> int erroreDi(F&& f) {
    // Only an Errore is turned into a number; an exception of another type leaves this function
    // and fails the case. What the call returns is dropped.
    try {
        f();
    } catch (const Errore& e) {
        return e.numero;
    }
    return 0;
}

// Takes the point notation of SQL text, so 1.5 here is one and a half, not the 15 that Italian
// reading gives. A text that is no amount makes value() throw, so a mistyped constant can't slip
// through as zero.
Valuta v(const char* testo) {
    return Valuta::daTestoSql(testo).value();
}

} // namespace

// Texts run through tables, values of other types through direct calls. A call that must fail goes
// through erroreDi and is compared by number: 13 for what can't be read as a number, 94 for an
// empty QVariant, 6 for a value the target type can't hold.
class TestNumeriItaliani : public QObject {
    Q_OBJECT

private slots:
    // Runs before the cases, so a conversion that leaned on the default locale would take the
    // point as the decimal sign and fail the tables.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // valore counts only where numero is true; the 0.0 in the refused rows is a filler.
    void testiNumerici_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valore");
        QTest::newRow("grouping and comma") << "1.234,5" << true << 1234.5;
        QTest::newRow("blanks and sign") << " -3 " << true << -3.0;
        QTest::newRow("tab and newline") << "\t4\n" << true << 4.0;
        QTest::newRow("plus") << "+7" << true << 7.0;
        QTest::newRow("sign then blank") << "- 5" << true << -5.0;
        // A minus may stand before or after the digits, but only one sign is accepted: 5- gives
        // -5, while +-5 and -5- are refused further down.
        QTest::newRow("trailing minus") << "5-" << true << -5.0;
        QTest::newRow("brackets are negative") << "(5)" << true << -5.0;
        QTest::newRow("comma first") << ",5" << true << 0.5;
        QTest::newRow("comma last") << "5," << true << 5.0;
        // Points are skipped without checking for groups of three: 1.2 becomes 12, and 0.5 becomes
        // 05, thus 5.
        QTest::newRow("point is grouping, anywhere after a digit") << "1.2" << true << 12.0;
        QTest::newRow("point after zero") << "0.5" << true << 5.0;
        QTest::newRow("point last") << "12." << true << 12.0;
        QTest::newRow("millions") << "1.000.000" << true << 1e6;
        QTest::newRow("leading zeros") << "00012,50" << true << 12.5;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("minus zero") << "-0" << true << 0.0;
        QTest::newRow("zeros after comma") << "0,0025" << true << 0.0025;
        QTest::newRow("currency amount") << "€ 1.234,50" << true << 1234.5;
        QTest::newRow("negative currency amount") << "-€ 1.234,50" << true << -1234.5;
        QTest::newRow("symbol after") << "1.234,50 €" << true << 1234.5;
        // The exponent applies to the number with its comma, 1.5 times 1000. The letter D works as
        // E does.
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
        QTest::newRow("negative exponent") << "25e-2" << true << 0.25;
        QTest::newRow("D exponent") << "2D2" << true << 200.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        // Once the comma has been read a point is no longer grouping, so this isn't taken as 1,23.
        QTest::newRow("grouping after comma") << "1,2.3" << false << 0.0;
        QTest::newRow("point first") << ".5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("digits then letters") << "12abc" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("comma alone") << "," << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("symbol alone") << "€" << false << 0.0;
        QTest::newRow("two signs") << "+-5" << false << 0.0;
        QTest::newRow("sign on both sides") << "-5-" << false << 0.0;
        // Blanks are accepted around the number and after the sign, not between digits.
        QTest::newRow("blank inside") << "1 234" << false << 0.0;
        QTest::newRow("unclosed bracket") << "(5" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("comma after the number") << "1,5 ," << false << 0.0;
    }
    void testiNumerici() {
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        QCOMPARE(eNumero(testo), numero);
        QCOMPARE(NumeriItaliani::doubleSeNumero(testo), numero ? std::optional(valore) : std::nullopt);
        // The accepted texts all fit an amount, so this must agree with eNumero here. Where the
        // two types part, as at 1E20, oltreIlDouble takes over.
        QCOMPARE(NumeriItaliani::valutaSeNumero(testo).has_value(), numero);
        if (numero) {
            QCOMPARE(aDouble(testo), valore);
        } else {
            // The throwing conversions must raise 13 for the same texts that the two SeNumero
            // functions answered with nullopt.
            QCOMPARE(erroreDi([&] { aDouble(testo); }), 13);
            QCOMPARE(erroreDi([&] { aValuta(testo); }), 13);
            QCOMPARE(erroreDi([&] { cInt(QVariant(testo)); }), 13);
        }
    }

    void valoriNonTesto() {
        QVERIFY(!eNumero(QVariant()));
        QVERIFY(eNumero(3));
        QVERIFY(eNumero(2.5));
        QVERIFY(eNumero(true));
        QVERIFY(eNumero(QVariant::fromValue(v("1.5"))));
        QVERIFY(!eNumero(QDate(2024, 1, 1)));
        // A byte array isn't read as text, even when it holds digits only.
        QVERIFY(!eNumero(QByteArray("12")));
        // True converts to -1, not 1; cInt follows the same rule in interiDaNumeri.
        QCOMPARE(aDouble(true), -1.0);
        QCOMPARE(aDouble(QVariant::fromValue(v("-2.25"))), -2.25);
        // No value at all gives 94, a value of the wrong kind, such as the date below, gives 13.
        QCOMPARE(erroreDi([] { aDouble(QVariant()); }), 94);
        QCOMPARE(erroreDi([] { aValuta(QVariant()); }), 94);
        QCOMPARE(erroreDi([] { cInt(QVariant()); }), 94);
        QCOMPARE(erroreDi([] { aDouble(QDate(2024, 1, 1)); }), 13);
    }

    void oltreIlDouble() {
        // The largest double is about 1.8E308, so 1E400 raises 6. Too small is no error: 1E-400
        // becomes 0.
        QCOMPARE(erroreDi([] { aDouble("1E400"); }), 6);
        QCOMPARE(aDouble("1E-400"), 0.0);
        // Without the errors: nothing beyond the range, for either type.
        QVERIFY(!NumeriItaliani::doubleSeNumero("1E400"));
        QVERIFY(!NumeriItaliani::valutaSeNumero("1E400"));
        // In ten-thousandths this would be 1E24, far beyond a 64-bit integer, though a double
        // holds 1E20, as the next check shows.
        QVERIFY(!NumeriItaliani::valutaSeNumero("1E20"));
        QCOMPARE(NumeriItaliani::doubleSeNumero("1E20"), std::optional(1e20));
    }

    // unita is the amount as a whole number of ten-thousandths, so 1.234,56 is 12345600.
    void valuta_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qlonglong>("unita");
        QTest::newRow("amount") << "1.234,56" << 12345600LL;
        QTest::newRow("currency text") << "€ 12,30" << 123000LL;
        QTest::newRow("negative") << "-2,5" << -25000LL;
        // 12345678.5 units lie halfway and go to the even neighbour, 12345678. In the next rows
        // 1.5 units go up to 2 and 0.5 down to 0, while 0.51 is past the half and gives 1.
        QTest::newRow("half at the fifth decimal, even stays") << "1.234,56785" << 12345678LL;
        QTest::newRow("half at the fifth decimal, odd goes up") << "0,00015" << 2LL;
        QTest::newRow("half of the smallest unit") << "0,00005" << 0LL;
        QTest::newRow("above half") << "0,000051" << 1LL;
        QTest::newRow("exponent") << "1,5E2" << 1500000LL;
        QTest::newRow("exact beyond a double") << "123456789012,3456" << 1234567890123456LL;
    }
    void valuta() {
        QFETCH(QString, testo);
        QFETCH(qlonglong, unita);
        QCOMPARE(aValuta(testo).unita(), unita);
    }

    void valutaFuoriCampo() {
        QCOMPARE(erroreDi([] { aValuta("1E20"); }), 6);
        // Fifteen nines make about 1E19 ten-thousandths, above the 64-bit limit of about 9.2E18.
        QCOMPARE(erroreDi([] { aValuta("999.999.999.999.999"); }), 6);
        QCOMPARE(aValuta(2.5).unita(), 25000LL);
        QCOMPARE(aValuta(7).unita(), 70000LL);
    }

    // errore is the number the call must throw, 0 for none; intero is compared only in that case.
    void interi_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("intero");
        QTest::addColumn<int>("errore");
        QTest::newRow("half down to even") << "2,5" << 2 << 0;
        QTest::newRow("half up to even") << "3,5" << 4 << 0;
        QTest::newRow("half of zero") << "0,5" << 0 << 0;
        QTest::newRow("one and a half") << "1,5" << 2 << 0;
        QTest::newRow("negative half") << "-2,5" << -2 << 0;
        QTest::newRow("above half") << "2,5000001" << 3 << 0;
        QTest::newRow("below half") << "2,4999999" << 2 << 0;
        QTest::newRow("point is grouping") << "1.5" << 15 << 0;
        QTest::newRow("largest") << "32767" << 32767 << 0;
        // The range applies to the rounded value: 32767,5 goes to the even 32768, which int16_t
        // can't hold. In the next row -32768,5 goes to the even -32768 and fits.
        QTest::newRow("rounds past the largest") << "32767,5" << 0 << 6;
        QTest::newRow("smallest by rounding to even") << "-32768,5" << -32768 << 0;
        QTest::newRow("below the smallest") << "-32769" << 0 << 6;
        QTest::newRow("huge") << "1E40" << 0 << 6;
        QTest::newRow("no number") << "due" << 0 << 13;
    }
    void interi() {
        QFETCH(QString, testo);
        QFETCH(int, intero);
        QFETCH(int, errore);
        int16_t r = 0;
        // erroreDi returns only the error number, so the result comes out through the captured r.
        QCOMPARE(erroreDi([&] { r = cInt(QVariant(testo)); }), errore);
        if (errore == 0) QCOMPARE(int(r), intero);
    }

    void interiDaNumeri() {
        QCOMPARE(int(cInt(2.5)), 2);
        QCOMPARE(int(cInt(3.5)), 4);
        QCOMPARE(int(cInt(-0.5)), 0);
        QCOMPARE(int(cInt(-1.5)), -2);
        QCOMPARE(int(cInt(7)), 7);
        QCOMPARE(int(cInt(QVariant(true))), -1);
        QCOMPARE(int(cInt(QVariant::fromValue(v("2.5")))), 2);
        QCOMPARE(int(cInt(QVariant::fromValue(v("-3.5")))), -4);
        QCOMPARE(erroreDi([] { cInt(32767.5); }), 6);
        QCOMPARE(erroreDi([] { cInt(40000); }), 6);
        QCOMPARE(erroreDi([] { cInt(QVariant(qlonglong(40000))); }), 6);
        // NaN counts as out of range, error 6, not as something that isn't a number.
        QCOMPARE(erroreDi([] { cInt(std::numeric_limits<double>::quiet_NaN()); }), 6);
        // The 32-bit limits round the same way: 2147483646.5 goes down to the even 2147483646,
        // whereas 2147483647,5 below would go up to 2147483648 and raises 6.
        QCOMPARE(cLng(2147483646.5), 2147483646);
        QCOMPARE(cLng(QVariant("-2.147.483.648,5")), std::numeric_limits<int32_t>::min());
        QCOMPARE(erroreDi([] { cLng(QVariant("2147483647,5")); }), 6);
        QCOMPARE(erroreDi([] { cLng(3e9); }), 6);
    }
};

QTEST_GUILESS_MAIN(TestNumeriItaliani)
#include "tst_NumeriItaliani.moc"
