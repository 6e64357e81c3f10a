// Amounts, numbers and dates written by the Italian rules, whatever the process locale (the cases run
// under an English one).
#include "Errore.h"
#include "FormatoItaliano.h"
#include "Valuta.h"

#include <QLocale>
#include <QtTest>

namespace {
// Checks the text that the formatters give for amounts, plain numbers, variants and SQL dates.
// QtTest runs each _data function before the test of the same name, then that test once per row.
// Two rounding rules stand side by side and must not be merged: FormattaImporto sends an exact
// half to the even cent, FormattaNumero sends it away from zero, so 0.125 becomes 0,12 in one and
// 0,13 in the other. This helper builds the Valuta arguments of the text tests.
Valuta v(const char* testo) {
    return Valuta::daTestoSql(testo).value();
}
} // namespace

class TestFormatoItaliano : public QObject {
    Q_OBJECT

private slots:
    // US English swaps the roles of dot and comma, so a formatter that fell back on a
    // default-constructed QLocale would write 1,234.50 and fail.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void importi_data() {
        QTest::addColumn<QString>("importo"); // SQL-style decimal text
        QTest::addColumn<QString>("testo");
        QTest::newRow("grouping") << "1234.5"
                                  << "€ 1.234,50";
        QTest::newRow("negative") << "-1234.5"
                                  << "-€ 1.234,50";
        QTest::newRow("zero") << "0"
                              << "€ 0,00";
        QTest::newRow("millions") << "1234567.891"
                                  << "€ 1.234.567,89";
        // A tie goes to the even cent: 0.005 down to 0, 0.015 up to 2, 0.025 down to 2. 0.0251 is
        // past the half, so it goes up to 3.
        QTest::newRow("half cent to even, down") << "0.005"
                                                 << "€ 0,00";
        QTest::newRow("half cent to even, up") << "0.015"
                                               << "€ 0,02";
        QTest::newRow("half cent to even, 0,025") << "0.025"
                                                  << "€ 0,02";
        QTest::newRow("above half cent") << "0.0251"
                                         << "€ 0,03";
        QTest::newRow("negative rounding to zero has no sign") << "-0.004"
                                                               << "€ 0,00";
        // Rounding has to come before grouping: 999.999 gains a fourth integer digit, and with it
        // a dot.
        QTest::newRow("carry into a new group") << "999.999"
                                                << "€ 1.000,00";
        QTest::newRow("hundreds") << "100"
                                  << "€ 100,00";
    }
    void importi() {
        QFETCH(QString, importo);
        QFETCH(QString, testo);
        QCOMPARE(FormattaImporto(Valuta::daTestoSql(importo).value()), testo);
        // The double must give the same text although it cannot hold these ties exactly: 0.015 is
        // stored slightly below the half and 0.025 slightly above, so rounding the stored value
        // would give 0,01 and 0,03 instead of 0,02 twice.
        QCOMPARE(FormattaImporto(importo.toDouble()), testo);
    }

    void importiDaDouble() {
        QCOMPARE(FormattaImporto(12.5), QString("€ 12,50"));
        QCOMPARE(FormattaImporto(0.125), QString("€ 0,12"));
        QCOMPARE(FormattaImporto(2.675), QString("€ 2,68")); // 2,67499999... at 15 digits is 2,675
        QCOMPARE(FormattaImporto(1e15), QString("€ 1.000.000.000.000.000,00"));
    }

    void numeri_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("decimali");
        QTest::addColumn<bool>("raggruppa");
        QTest::addColumn<QString>("testo");
        QTest::newRow("quarter") << 1.25 << 2 << false << "1,25";
        QTest::newRow("negative quarter") << -0.75 << 2 << false << "-0,75";
        // Written 12.0 because the cell's type must match the column's double; an int literal
        // would stop the test.
        QTest::newRow("whole") << 12.0 << 2 << false << "12,00";
        QTest::newRow("one decimal padded") << 8.6 << 2 << false << "8,60";
        QTest::newRow("no grouping") << 1234.5 << 2 << false << "1234,50";
        QTest::newRow("grouping") << 1234.5 << 2 << true << "1.234,50";
        QTest::newRow("negative grouping") << -1234567.0 << 2 << true << "-1.234.567,00";
        QTest::newRow("half away from zero") << 2.345 << 2 << false << "2,35";
        QTest::newRow("exact half away from zero") << 0.125 << 2 << false << "0,13";
        QTest::newRow("negative half away from zero") << -0.125 << 2 << false << "-0,13";
        // The sign depends on the rounded value, not on the input: -0.001 rounds to zero and loses
        // its minus.
        QTest::newRow("rounds to zero without sign") << -0.001 << 2 << false << "0,00";
        // With no decimals the comma goes too; half to even would give 2 here.
        QTest::newRow("no decimals") << 2.5 << 0 << false << "3";
        QTest::newRow("carry") << 999.995 << 2 << false << "1000,00";
        QTest::newRow("zero") << 0.0 << 2 << false << "0,00";
        QTest::newRow("small") << 0.004 << 2 << false << "0,00";
        QTest::newRow("tiny") << 1e-20 << 2 << false << "0,00";
    }
    void numeri() {
        QFETCH(double, valore);
        QFETCH(int, decimali);
        QFETCH(bool, raggruppa);
        QFETCH(QString, testo);
        QCOMPARE(FormattaNumero(valore, decimali, raggruppa), testo);
    }

    // Here nothing is padded or grouped: a double shows up to 15 significant digits without
    // trailing zeros, so 1/3 stops after fifteen threes, and 1e16 turns to exponent form.
    void testoDiNumeri() {
        QCOMPARE(TestoNumero(1234.5), QString("1234,5"));
        QCOMPARE(TestoNumero(-0.75), QString("-0,75"));
        QCOMPARE(TestoNumero(12.0), QString("12"));
        QCOMPARE(TestoNumero(0.1), QString("0,1"));
        QCOMPARE(TestoNumero(1.0 / 3), QString("0,333333333333333"));
        QCOMPARE(TestoNumero(1e16), QString("1E+16"));
        QCOMPARE(TestoNumero(-0.0), QString("0"));
        QCOMPARE(TestoNumero(v("1234.5")), QString("1234,5"));
        QCOMPARE(TestoNumero(v("12")), QString("12"));
        QCOMPARE(TestoNumero(v("-0.0001")), QString("-0,0001"));
    }

    void testoDiValori() {
        QCOMPARE(TestoValore(QString("L'ottica")), QString("L'ottica"));
        QCOMPARE(TestoValore(qlonglong(42)), QString("42"));
        QCOMPARE(TestoValore(12.5), QString("12,5"));
        QCOMPARE(TestoValore(QVariant::fromValue(v("7.25"))), QString("7,25"));
        QCOMPARE(TestoValore(true), QString("Vero"));
        QCOMPARE(TestoValore(false), QString("Falso"));
        QCOMPARE(TestoValore(QDate(2019, 3, 5)), QString("05/03/2019"));
        QCOMPARE(TestoValore(QTime(9, 5, 7)), QString("9.05.07"));
        QCOMPARE(TestoValore(QDateTime(QDate(2019, 3, 5), QTime(9, 5, 7))), QString("05/03/2019 9.05.07"));
        // A time of exactly midnight is left out, so the text equals that of a bare date.
        QCOMPARE(TestoValore(QDateTime(QDate(2019, 3, 5), QTime(0, 0))), QString("05/03/2019"));
        try {
            TestoValore(QVariant());
            // Reached when no exception came; without it a Null that returned some text would pass
            // unnoticed.
            QFAIL("Null has no text");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 94);
        }
    }

    void dateSql() {
        QCOMPARE(DataSql(QDate(2026, 1, 2)), QString("2026-01-02"));
        // The year is padded to four digits.
        QCOMPARE(DataSql(QDate(999, 12, 31)), QString("0999-12-31"));
    }
};

QTEST_GUILESS_MAIN(TestFormatoItaliano)
#include "tst_FormatoItaliano.moc"
