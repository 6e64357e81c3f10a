// The showroom opened as the home page opens it, against the tests' server: each family's rows under the
// exclusivity rule, their order, the count, the tab and the layout; the frames filters loaded once per
// family and again after an activation; the family menu with its values, frames and highlight;
// confidential mode; the availability colours; the back command; a failed load.
#include "ShowroomProva.h"

#include "CasellaCombinata.h"
#include "ControlloDati.h"
#include "FotoLarga.h"
#include "SchedeAttive.h"
#include "StileColonna.h"
#include "TastiProva.h"
#include "Twips.h"

#include <QLabel>

namespace {

// The positions on show, up to 50.
QList<int> mostrate(GrigliaDati& g) {
    QList<int> r;
    for (int k = 1; k <= 50; ++k)
        if (!g.columns(k).hidden()) r << k;
    return r;
}

void attiva(QWidget* schermo) {
    QEvent attivazione(QEvent::WindowActivate);
    QCoreApplication::sendEvent(schermo, &attivazione);
}

} // namespace

class TestCaricamentoShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void famigliaDellaTessera_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QStringList>("codici");
        QTest::newRow("frames and pre-mounted glasses, group 1 sees all")
            << 0 << 1 << "MONTATURE" << 2
            << QStringList{"F04", "F01", "S01", "S02", "F02", "F03", "F05", "P01", "AD1"};
        QTest::newRow("frames, group 3") << 0 << 3 << "MONTATURE" << 2 << QStringList{"F04", "S02"};
        QTest::newRow("stock: the line STOCK") << 1 << 1 << "STOCK FIRMATO" << 2 << QStringList{"S01", "S02"};
        QTest::newRow("stock, group 3") << 1 << 3 << "STOCK FIRMATO" << 2 << QStringList{"S02"};
        QTest::newRow("accessories by order") << 4 << 1 << "ACCESSORI" << 6 << QStringList{"A01", "A02", ""};
        QTest::newRow("instruments") << 5 << 1 << "STRUMENTAZIONE" << 6 << QStringList{"I01", "I02"};
    }
    void famigliaDellaTessera() {
        QFETCH(int, indiceMenu);
        QFETCH(int, esclusivo);
        QFETCH(QString, famiglia);
        QFETCH(int, scheda);
        QFETCH(QStringList, codici);
        ShowroomProva p{int16_t(esclusivo)};
        p.home.pos = QPoint(37, 21);
        fmShowRoom& s = p.apri(indiceMenu);

        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
        QCOMPARE(p.codici(), codici);
        QCOMPARE(s.famiglia(), famiglia);
        QCOMPARE(p.c<QLabel>("cmTips")->text(), famiglia + " disponibili: " + QString::number(codici.size()));
        QCOMPARE(p.c<SchedeAttive>("ssTab_Principale")->schedaSelezionata(), scheda);
        QCOMPARE(s.pos(), QPoint(37, 21));
        for (int k : {0, 1, 4, 5})
            QCOMPARE(p.c<QFrame>(QString("shpMenu_%1").arg(k))->isVisible(), k == indiceMenu);
        for (const char* nome :
             {"griDati", "ssTab_Principale", "shpShape", "imgCerca", "imgDettaglioArticolo",
              "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(p.c(nome)->isVisible(), nome);
        QVERIFY(!p.c("lbRicerca")->isVisible());
        // The group is bound, never written into the text.
        const ControlloDati* ado = s.sorgenteArticoli();
        QCOMPARE(ado->recordSource().contains("ESCLUSIVO = ?"), esclusivo != 1);
        QCOMPARE(ado->parametri(), esclusivo == 1 ? QVariantList{} : QVariantList{esclusivo});
    }

    void senzaArticoliNascondeAzioni() {
        ShowroomProva p(7);
        p.apri(5);
        QCOMPARE(p.codici(), QStringList());
        QCOMPARE(p.c<QLabel>("cmTips")->text(), QString("STRUMENTAZIONE disponibili: 0"));
        for (const char* nome :
             {"imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void layoutPerFamiglia() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        GrigliaDati& g = p.griglia();
        QCOMPARE(mostrate(g), (QList<int>{3, 4, 5, 6, 8, 9, 15, 35, 36}));
        QCOMPARE(g.columns(5).caption(), QString("Cal."));
        QCOMPARE(g.columns(6).caption(), QString("Col."));
        QCOMPARE(g.columns(15).caption(), QString("Confid."));
        QCOMPARE(g.columns(35).caption(), QString("Pubbl."));
        QCOMPARE(g.columns(3).caption(), QString("MODELLO"));
        const QList<std::pair<int, int>> larghezze{{5, 600},  {6, 600}, {15, 900},  {16, 800},
                                                   {17, 800}, {19, 0},  {33, 1000}, {35, 1000}};
        for (auto [k, twips] : larghezze)
            QCOMPARE(g.columns(k).width(), twips);
        for (int k : {15, 16, 17, 19, 33, 35}) {
            QCOMPARE(g.columns(k).style().format(), QString("Currency"));
            QCOMPARE(g.columns(k).style().textAlignment(), sgAlignRightCenter);
            QCOMPARE(g.columns(k).headingStyle().textAlignment(), sgAlignRightCenter);
        }
        for (int k : {5, 6, 36})
            QCOMPARE(g.columns(k).headingStyle().textAlignment(), sgAlignCenterCenter);

        // Stock: no index and treatment, the colour twice as wide, the list price shown.
        s.imgMenu_Click(1);
        QCOMPARE(mostrate(g), (QList<int>{3, 4, 5, 6, 15, 33, 35, 36}));
        QCOMPARE(g.columns(6).width(), 1200);
        QCOMPARE(g.columns(33).caption(), QString("Prz Listino"));

        // Accessories and instruments: the model wide, the prices.
        for (int voce : {4, 5}) {
            s.imgMenu_Click(voce);
            QCOMPARE(mostrate(g), (QList<int>{3, 15, 35, 36}));
            QCOMPARE(g.columns(3).width(), 5800);
            for (int k : {15, 16, 17, 19, 35})
                QCOMPARE(g.columns(k).width(), 1000);
            QCOMPARE(g.columns(15).caption(), QString("Confid."));
        }
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void listeDeiFiltri() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        // The activation that follows the opening clears the flag its load set: the next frames load
        // fills the lists again.
        attiva(&s);
        QVERIFY(!s.supportoMontatureCaricato());
        s.imgMenu_Click(0);
        // The distinct values of the genre MONTATURE, whatever the group, "TUTTO" last, Null left out.
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_3")),
                 (QStringList{"AVANA", "BLU", "NERO", "ORO", "ROSSO", "TUTTO"}));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_1")),
                 (QStringList{"CLASSIC", "SPORT", "STOCK", "TUTTO"}));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_13")),
                 (QStringList{"ACETATO", "METALLO", "TITANIO", "TUTTO"}));
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_3")->testo(), QString("TUTTO"));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_2")),
                 (QStringList{"TUTTO", "MONTATURE", "PREMONTATI"}));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_14")),
                 (QStringList{"SFERICHE", "TORICHE", "MULTIFOCALI", "TUTTO"}));
        QVERIFY(s.supportoMontatureCaricato());

        // Loaded once per family: a new colour on the server is not read by a second frames load...
        auto cn = ServerProva::connessione();
        cn->esegui(
            "INSERT INTO lc_articoli (GENERE, CODICE, COLORE, LINEA) VALUES ('MONTATURE', 'X1', 'VERDE', "
            "'STOCK')");
        s.imgMenu_Click(4);
        s.imgMenu_Click(0);
        QVERIFY(!VociCombo(p.c<CasellaCombinata>("cbOrd_3")).contains("VERDE"));
        // ...until the screen is activated again.
        attiva(&s);
        QVERIFY(!s.supportoMontatureCaricato());
        s.imgMenu_Click(0);
        QVERIFY(VociCombo(p.c<CasellaCombinata>("cbOrd_3")).contains("VERDE"));

        // Stock: its line and family fixed, its own colours; then accessories and stock again: nothing
        // refilled, and Linea and Famiglia enabled with their single items.
        s.imgMenu_Click(1);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_1")), QStringList{"STOCK"});
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_2")), QStringList{"MONTATURE"});
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_2")->testo(), QString("MONTATURE"));
        QVERIFY(!p.c("cbOrd_1")->isEnabled());
        QVERIFY(!p.c("cbOrd_2")->isEnabled());
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_3")),
                 (QStringList{"AVANA", "NERO", "VERDE", "TUTTO"}));
        QVERIFY(s.supportoStockCaricato());
        QVERIFY(!s.supportoMontatureCaricato());
        s.imgMenu_Click(4);
        QVERIFY(p.c("cbOrd_1")->isEnabled());
        s.imgMenu_Click(1);
        QVERIFY(p.c("cbOrd_1")->isEnabled());
        QVERIFY(p.c("cbOrd_2")->isEnabled());
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_1")), QStringList{"STOCK"});
        // Frames again: refilled, the family list of the menu entry back.
        s.imgMenu_Click(0);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_1")),
                 (QStringList{"CLASSIC", "SPORT", "STOCK", "TUTTO"}));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_2")),
                 (QStringList{"TUTTO", "MONTATURE", "PREMONTATI"}));
        cn->esegui("DELETE FROM lc_articoli WHERE CODICE = 'X1'");
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void menuDelleFamiglie() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(1);
        // The stock first leaves the power range empty; the frames set it and the accessories keep it.
        QCOMPARE(p.stato.PotereMin, QString());
        s.imgMenu_Click(0);
        QCOMPARE(p.stato.PotereMin, QString("1"));
        QCOMPARE(p.stato.PotereMax, QString("3,5"));
        QCOMPARE(p.stato.PassoPotere, QString("0,25"));
        s.imgMenu_Click(4);
        QCOMPARE(p.stato.PotereMin, QString("1"));
        QCOMPARE(s.famiglia(), QString("ACCESSORI"));
        // A click on a caption does nothing.
        QTest::mouseClick(p.c("lbMenu_5"), Qt::LeftButton);
        QCOMPARE(s.famiglia(), QString("ACCESSORI"));
        QTest::mouseClick(p.c("imgMenu_5"), Qt::LeftButton);
        QCOMPARE(s.famiglia(), QString("STRUMENTAZIONE"));

        // Highlight: entry 0 was the last highlighted on a new state, so hovering it first changes nothing.
        auto* img0 = p.c<QLabel>("imgMenu_0");
        auto* img4 = p.c<QLabel>("imgMenu_4");
        const int riposo = img0->y();
        s.imgMenu_MouseMove(0);
        QCOMPARE(img0->y(), riposo);
        s.imgMenu_MouseMove(4);
        QVERIFY(img4->y() < riposo);
        s.imgMenu_MouseMove(5); // the framed entry
        QVERIFY(img4->y() < riposo);
        QCOMPARE(p.stato.UltimoMenuEvidenziato, 4);
        s.imgMenu_MouseMove(0);
        QVERIFY(img0->y() < riposo);
        QCOMPARE(p.stato.UltimoMenuEvidenziato, 0);
        s.imgMenu_MouseMove(4);
        // A new opening starts from the design look; the entry highlighted last is remembered.
        s.imgBack_Click();
        fmShowRoom& altra = p.apri(0);
        QCOMPARE(p.stato.UltimoMenuEvidenziato, 4);
        auto* nuova4 = p.c<QLabel>("imgMenu_4");
        const int stessa = nuova4->y();
        altra.imgMenu_MouseMove(4);
        QCOMPARE(nuova4->y(), stessa);
        QCOMPARE(p.c<QLabel>("imgMenu_1")->y(), PixelDaTwips(90));
    }

    void clicColPannelloApertoNonCambiaNulla() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(4);
        s.griDati_DblClick();
        QVERIFY(p.c("picQuantita")->isVisible());
        s.imgMenu_Click(0);
        QCOMPARE(s.famiglia(), QString("ACCESSORI"));
        QVERIFY(p.c("shpMenu_4")->isVisible());
        QCOMPARE(p.codici().first(), QString("A01"));
    }

    void aperturaEConfidenziale() {
        ShowroomProva p;
        sessione().ModalitaConfidenziale = true;
        sessione().ModalitaTest = true;
        sessione().ServerEffettivo = ServerProva::host();
        fmShowRoom& s = p.apri(0);
        // The load switches confidential mode off: the purchase price is on show.
        QVERIFY(!sessione().ModalitaConfidenziale);
        QVERIFY(!p.griglia().columns(15).hidden());
        // In test mode the data control reads the test account before any article is listed.
        QCOMPARE(s.sorgenteArticoli()->connectionString(), ControlloDati::stringaConnessioneModalitaTest());
        QVERIFY(!p.codici().isEmpty());
        // F11 hides it, and shows it again.
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        QVERIFY(sessione().ModalitaConfidenziale);
        QVERIFY(p.griglia().columns(15).hidden());
        // A search keeps the mode.
        s.imgCerca_Click();
        QVERIFY(p.griglia().columns(15).hidden());
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        QVERIFY(!p.griglia().columns(15).hidden());
        // The large photo window stands at its place.
        QCOMPARE(p.c<FotoLarga>("picFotoLarga")->pos(), QPoint(PixelDaTwips(3015), PixelDaTwips(1200)));
        sessione().ModalitaTest = false;
    }

    void coloriDiDisponibilita_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QList<uint32_t>>("tinte");
        // Frames rows: F04, F01, S01, S02, F02, F03, F05, P01, AD1.
        QTest::newRow("own warehouse over the others, another only, none")
            << 0 << "1" << QList<uint32_t>{0, 0xC000, 0x80C0FF, 0, 0x80C0FF, 0, 0, 0xC000, 0};
        QTest::newRow("warehouse 2") << 0 << "2"
                                     << QList<uint32_t>{0, 0xC000, 0x80C0FF, 0, 0xC000, 0, 0, 0x80C0FF, 0};
        QTest::newRow("no warehouse: ready for delivery")
            << 0 << "0"
            << QList<uint32_t>{0, 0xC0FFC0, 0xC0FFC0, 0xC0FFC0, 0xC0FFC0, 0xC0FFC0, 0, 0xC0FFC0, 0xC0FFC0};
        // Accessories rows: A01 (warehouse 10), A02, A03.
        QTest::newRow("warehouse 11 has no column: others only, no error")
            << 4 << "11" << QList<uint32_t>{0x80C0FF, 0, 0};
    }
    void coloriDiDisponibilita() {
        QFETCH(int, indiceMenu);
        QFETCH(QString, magazzino);
        QFETCH(QList<uint32_t>, tinte);
        ShowroomProva p(1, magazzino);
        p.apri(indiceMenu);
        QCOMPARE(::TinteRighe(p.griglia()), tinte);
        QVERIFY(p.griglia().redrawEnabled());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void tornaAllaHomeLasciandoLoScuro() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        p.home.chiamate.clear();
        s.imgBack_Click();
        QVERIFY(!s.isVisible());
        QCOMPARE(p.home.chiamate, QStringList{"menu+"});
        // Esc with no panel open goes the same way.
        fmShowRoom& altra = p.apri(4);
        p.home.chiamate.clear();
        QVERIFY(TastoAlFuoco(Qt::Key_Escape));
        QVERIFY(!altra.isVisible());
        QCOMPARE(p.home.chiamate, QStringList{"menu+"});
    }

    void caricamentoFallitoLasciaGrigliaVuota() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(4);
        QCOMPARE(p.codici().size(), 3);
        QCOMPARE(SenzaTabellaArticoli([&] { s.imgMenu_Click(0); }), QString());
        // Each filter list and the load are reported under their names; the load leaves nothing on show.
        const QStringList testi = p.ambiente.dialoghi.testi();
        QCOMPARE(testi.size(), 7);
        QVERIFY(testi.first().endsWith(" in: Carica_Tabelle_Supporto"));
        QVERIFY(testi.last().endsWith(" in: sbCaricaGriglie"));
        QCOMPARE(s.famiglia(), QString("MONTATURE"));
        QCOMPARE(p.griglia().rowCount(), 1);
        for (const char* nome : {"cmTips", "imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        QVERIFY(p.c("lbNonDisp")->isVisible());
        QVERIFY(p.griglia().redrawEnabled());
    }
};

QTEST_MAIN(TestCaricamentoShowroom)
#include "tst_CaricamentoShowroom.moc"
