// The showroom's quantity-panel prices: one price per piece, the totals in the currency format.
#include "NumeriItaliani.h"
#include "PrezzoShowroom.h"

#include <QtTest>

// Prices a panel from two inputs, an optional list price and the quantity as typed, and checks
// every text the rows expect. Each row of prezzi_data() gives both inputs and the expected texts;
// prezzi() turns the price text into a currency amount, calls PrezzaShowroom() once and compares
// field by field. The rows share no state, so their order does not matter and a new case is only a
// new row.
class TestPrezzoShowroom : public QObject {
    Q_OBJECT

private slots:
    void prezzi_data() {
        QTest::addColumn<QString>("conf"); // empty for Null
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("totale");
        QTest::newRow("frame, three pieces") << "45,5"
                                             << "3"
                                             << "45,5"
                                             << "€ 45,50"
                                             << "€ 136,50";
        QTest::newRow("stock frame, four pieces") << "20"
                                                  << "4"
                                                  << "20"
                                                  << "€ 20,00"
                                                  << "€ 80,00";
        // Quantity 0 is still a number: the total is a real amount, € 0,00, and not the text for a
        // missing one.
        QTest::newRow("quantity 0") << "12"
                                    << "0"
                                    << "12"
                                    << "€ 12,00"
                                    << "€ 0,00";
        QTest::newRow("a fraction is priced as typed") << "45,5"
                                                       << "2,5"
                                                       << "45,5"
                                                       << "€ 45,50"
                                                       << "€ 113,75";
        // Half to even would give 0,12 here, so this row pins the rounding direction of the
        // displayed price.
        QTest::newRow("half a cent rounds away from zero") << "0,125"
                                                           << "1"
                                                           << "0,125"
                                                           << "€ 0,13"
                                                           << "€ 0,13";
        // 0,3333 x 3 is 0,9999, shown as € 1,00; multiplying the displayed 0,33 would give € 0,99.
        QTest::newRow("only the total is rounded") << "0,3333"
                                                   << "3"
                                                   << "0,3333"
                                                   << "€ 0,33"
                                                   << "€ 1,00";
        QTest::newRow("grouped thousands") << "1234,5"
                                           << "2"
                                           << "1234,5"
                                           << "€ 1.234,50"
                                           << "€ 2.469,00";
        QTest::newRow("no price") << ""
                                  << "3"
                                  << ""
                                  << "non disp."
                                  << "non disp.";
        // The unit price does not depend on the quantity, so it stays available when only the
        // total cannot be computed.
        QTest::newRow("a quantity that is no number") << "10"
                                                      << "X"
                                                      << "10"
                                                      << "€ 10,00"
                                                      << "non disp.";
    }
    void prezzi() {
        QFETCH(QString, conf);
        QFETCH(QString, quantita);
        QFETCH(QString, costo);
        QFETCH(QString, unitario);
        QFETCH(QString, totale);
        // An empty text becomes no price at all rather than a price of 0, which would be shown as
        // an amount.
        const std::optional<Valuta> prezzo =
            conf.isEmpty() ? std::nullopt : std::optional(NumeriItaliani::aValuta(conf));
        const PrezzoShowroom p = PrezzaShowroom(prezzo, quantita);
        QCOMPARE(p.testoCosto, costo);
        QCOMPARE(p.prezzoUnitario, unitario);
        QCOMPARE(p.moltiplicatore, quantita);
        QCOMPARE(p.testoTotale, totale);
        QCOMPARE(p.acquisto, "Acquisto: " + unitario);
        QCOMPARE(p.totaleRiga, "Totale: " + totale);
        // The optional amount and its text must agree: totale holds a value exactly when the text
        // is an amount, so a total of 0 counts as a value.
        QCOMPARE(p.totale.has_value(), totale != "non disp.");
    }
};

QTEST_GUILESS_MAIN(TestPrezzoShowroom)
#include "tst_PrezzoShowroom.moc"
