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
    // hears it, on its tab: the fields and their captions as the optician sees them; and no field of any
    // tab is left without a name, no caption without a field.
    void ogniCampoHaPerNomeLaSuaDidascalia_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("didascalia");
        const std::pair<const char*, const char*> campi[] = {
            {"chkLacDisp", "Dispon."},   {"chkLiqDisp", "Dispon."},  {"cbOrd_2", "Famiglia"},
            {"cbOrd_1", "Linea"},        {"txModello_0", "Modello"}, {"cbOrd_3", "Colore"},
            {"cbOrd_4", "Calibro"},      {"cbCerca_0", "Fornitore"}, {"txModello_1", "Modello"},
            {"txModello_5", "R.B."},     {"txModello_6", "diam."},   {"txModello_7", "sfero"},
            {"txModello_8", "cilindro"}, {"txModello_9", "asse"},    {"cbCerca_1", "Fornitore"},
            {"txModello_2", "Modello"},  {"cbOrd_7", "Materiale"},   {"cbOrd_8", "Indice"},
            {"cbOrd_9", "Trattamento"},  {"txModello_4", "Modello"}, {"txModello_3", "Modello"}};
        for (const auto& [campo, didascalia] : campi)
            QTest::newRow(campo) << campo << didascalia;
    }
    void ogniCampoHaPerNomeLaSuaDidascalia() {
        QFETCH(QString, campo);
        QFETCH(QString, didascalia);
        ContattologiaProva p;
        p.apri(0);
        auto* schede = p.c<SchedeAttive>("ssTab_Principale");
        QCOMPARE(DifettoNomeCampo(p.schermo.get(), campo, didascalia, schede), QString());
        QCOMPARE(CampiSenzaNome(schede).join(" | "), QString());
    }
};

QTEST_MAIN(TestAspettoContattologia)
#include "tst_AspettoContattologia.moc"
