// The values of the designer-frames detail panel for rows the searches return from the tests' server: a
// frame and a stock article with every value, Null parts of the joined values, Null prices.
#include "DettaglioOcchiale.h"
#include "MontatureProva.h"
#include "Recordset.h"
#include "ServerProva.h"

#include <QtTest>

// Compares the list of texts shown in the detail panel with the expected one, for frames and for
// stock articles. initTestCase loads the sample rows once; each case then fetches one row by its
// code, through the search that fits its kind, and hands it to ValoriDettaglio with the same flag.
// The eleven positions are the same for both kinds, so a value out of place fails the comparison.
class TestDettaglioOcchiale : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql()), QString());
        cn = ServerProva::connessione();
    }

    void valori_data() {
        QTest::addColumn<bool>("occhiale");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QStringList>("valori");
        // For a frame the sixth value joins three sizes and the seventh joins the colour's code
        // and name.
        QTest::newRow("a frame") << true << "8001"
                                 << QStringList{"8001",     "VISTA",         "ALPHA",      "AURORA",
                                                "TONDO 52", "52 / 18 / 140", "001 / NERO", "UOMO",
                                                "ACETATO",  "€ 120,00",      "€ 45,50"};
        // Null parts count as empty text but the separators stay: three missing sizes give " /  /
        // ", two missing colour parts give " / ".
        QTest::newRow("a frame without sizes or colour")
            << true << "8006" << QStringList{"8006", "VISTA", "BETA", "BOREALE", "A\\B 50", " /  / ",
                                             " / ",  "",      "",     "€ 80,00", "€ 30,00"};
        // A Null price is shown as nothing, not as zero euros.
        QTest::newRow("a frame without prices")
            << true << "8005"
            << QStringList{"8005",        "VISTA", "BETA", "D'ORO", "MOD'A", "51 / 17 / 140",
                           "004 / ROSSO", "",      "",     "",      ""};
        // A stock article shows a single size and the colour without a code, in the same two
        // positions.
        QTest::newRow("a stock article")
            << false << "SF1" << QStringList{"SF1",  "STOCK_FIRMATO", "ALPHA",   "AURORA",  "TONDO 52", "52",
                                             "NERO", "UOMO",          "ACETATO", "€ 60,00", "€ 30,00"};
        // The leading blank in " TONDO" is expected: the text is not trimmed.
        QTest::newRow("a stock article without prices")
            << false << "SF2" << QStringList{"SF2",   "STOCK_FIRMATO", "ALPHA",   "AURORA", " TONDO", "49",
                                             "D'ORO", "DONNA",         "METALLO", "",       ""};
    }
    void valori() {
        QFETCH(bool, occhiale);
        QFETCH(QString, codice);
        // The flag decides both the search and the layout, so the two must agree.
        const Recordset riga =
            occhiale ? MontatureProva::occhiale(*cn, codice) : MontatureProva::articolo(*cn, codice);
        // QTEST takes the expected list from the column of that name in the current data row.
        QTEST(ValoriDettaglio(riga, occhiale), "valori");
    }
};

QTEST_GUILESS_MAIN(TestDettaglioOcchiale)
#include "tst_DettaglioOcchiale.moc"
