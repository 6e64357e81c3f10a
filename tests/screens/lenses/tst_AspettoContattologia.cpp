// What the optician sees on the lens catalogue, read from where the controls stand and from what they
// paint: the detail page of each family with every row inside the panel and no label over another, and
// every search tab with no control over another and combos that show their arrow, their text and their
// whole list.
#include "ContattologiaProva.h"

#include "AspettoProva.h"
#include "SchedeAttive.h"

#include <QLabel>

class TestAspettoContattologia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A supplier longer than its field: the list opens wider than the combo.
        QCOMPARE(ServerProva::ricrea(ArticoliProva), QString());
        ServerProva::connessione()->esegui(
            "UPDATE lc_articoli SET FORNITORE = 'JOHNSON & JOHNSON VISION CARE ITALIA' WHERE CODICE = 'L02'");
    }

    void ilDettaglioStaNelPannello_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("modello"); // the headline's value label
        QTest::addColumn<bool>("confidenziale");
        for (bool confidenziale : {false, true}) {
            const char* modo = confidenziale ? ", confidential" : "";
            QTest::addRow("contact lenses%s", modo) << 0 << "L01"
                                                    << "lbDettaglioLac_3" << confidenziale;
            QTest::addRow("solutions%s", modo) << 1 << "Q01"
                                               << "lbDettaglioLiq_2" << confidenziale;
            QTest::addRow("lenses%s", modo) << 2 << "N01"
                                            << "lbDettaglioLof_2" << confidenziale;
        }
    }
    void ilDettaglioStaNelPannello() {
        QFETCH(int, menu);
        QFETCH(QString, codice);
        QFETCH(QString, modello);
        QFETCH(bool, confidenziale);
        ContattologiaProva p;
        fmContattologia& s = p.apri(menu);
        const int riga = p.codici().indexOf(codice);
        QVERIFY(riga >= 0);
        p.griglia().impostaRecordCorrente(riga);
        QCOMPARE(EtichetteDelDettaglioTagliate(s, confidenziale).join(" | "), QString());
        QCOMPARE(EtichetteSovrapposte(p.c(modello)->parentWidget()).join(" | "), QString());
    }

    void leSchedeDiRicercaCiStanno() {
        ContattologiaProva p;
        p.apri(0);
        QCOMPARE(DifettiSchedeRicerca(p.c<SchedeAttive>("ssTab_Principale")).join(" | "), QString());
    }

    // Each search field is named by its caption for the accessibility tools, as a reader of the screen
    // hears it.
    void ogniCampoHaPerNomeLaSuaDidascalia() {
        ContattologiaProva p;
        p.apri(0);
        QCOMPARE(CampiSenzaNome(p.c<SchedeAttive>("ssTab_Principale")).join(" | "), QString());
    }
};

QTEST_MAIN(TestAspettoContattologia)
#include "tst_AspettoContattologia.moc"
