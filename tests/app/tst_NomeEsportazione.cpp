// The name of the day's grid export: day, month and four-digit year without leading zeros.
#include "NomeEsportazione.h"

#include <QtTest>

// Checks the export's file name through a table: a row of nome_data gives a date and the name that
// nome compares with what NomeFileEsportazione returns.
class TestNomeEsportazione : public QObject {
    Q_OBJECT

private slots:
    void nome_data() {
        QTest::addColumn<QDate>("giorno");
        QTest::addColumn<QString>("nome");
        QTest::newRow("5 March 2019") << QDate(2019, 3, 5) << "Export_532019.xls";
        QTest::newRow("11 January 2019") << QDate(2019, 1, 11) << "Export_1112019.xls";
        // Nothing separates the parts, so 1, 11, 2019 and 11, 1, 2019 both read 1112019.
        QTest::newRow("1 November 2019: the same name") << QDate(2019, 11, 1) << "Export_1112019.xls";
        QTest::newRow("31 December 2024") << QDate(2024, 12, 31) << "Export_31122024.xls";
    }
    void nome() {
        QFETCH(QDate, giorno);
        QTEST(NomeFileEsportazione(giorno), "nome");
    }
};

QTEST_GUILESS_MAIN(TestNomeEsportazione)
#include "tst_NomeEsportazione.moc"
