// The showroom's photo and detail panel, against the tests' server with stored photos: the photo follows
// the current row (a stored photo, a Null name, an empty name, a name with no stored photo, an empty list)
// and never shows the photo of the article before; the large photo window keeps the article it was opened
// for; the frame and accessory pages of the detail panel with their amounts, Null values, confidential
// mode and the instruments' notes; the detail panel's opening and closing with the keys.
#include "ShowroomProva.h"

#include "EtichettaAttiva.h"
#include "FotoLarga.h"
#include "TastiProva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The key of `codice` pressed on the screen's focused control.
void tasto(fmShowRoom& s, int codice) {
    QVERIFY(QApplication::activeWindow() == &s);
    QVERIFY(CodiceAlFuoco(codice));
}

} // namespace

class TestFotoDettaglioShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void laFotoSegueLaRiga() {
        ShowroomProva p;
        p.apri(0);
        auto* foto = p.c<QLabel>("imgFoto");
        auto* avviso = p.c<QLabel>("lbNonDisp");
        // F04 (the first row) has a Null name: no picture, the notice.
        QCOMPARE(ColoreFoto(foto), QString("none"));
        QVERIFY(avviso->isVisible());
        p.vaiA("F01");
        QCOMPARE(ColoreFoto(foto), QString("red"));
        QVERIFY(foto->isVisible());
        QVERIFY(!avviso->isVisible());
        // An empty name hides the photo box.
        p.vaiA("F02");
        QCOMPARE(ColoreFoto(foto), QString("none"));
        QVERIFY(!foto->isVisible());
        QVERIFY(avviso->isVisible());
        p.vaiA("S01");
        QCOMPARE(ColoreFoto(foto), QString("blue"));
        // A Null name clears the picture and leaves the box as it was.
        p.vaiA("F03");
        QCOMPARE(ColoreFoto(foto), QString("none"));
        QVERIFY(foto->isVisible());
        QVERIFY(avviso->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // Photos of a camera's size are shown, kept at the size shown, after a row change by the keyboard, and
    // in the large photo window.
    void unaFotoDiFotocamera_data() { MisureFotocamera(); }
    void unaFotoDiFotocamera() {
        QFETCH(QSize, misura);
        ShowroomProva p;
        const QString difetto = DifettoFotocameraInCatalogo(p, "F01", "f01.jpg", misura);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        QTest::mouseClick(p.c("imgFoto"), Qt::LeftButton);
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
    }

    void maiLaFotoDiUnAltroArticolo() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(4);
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("red")); // A01
        // I01's name is stored for another code only: temp_foto.jpg still holds A01's picture.
        s.imgMenu_Click(5);
        QVERIFY(FotoFerme(&s));
        QCOMPARE(p.codici().first(), QString("I01"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("none"));
        QVERIFY(p.c("lbNonDisp")->isVisible());
        // A search that finds nothing: no picture, the notice, no message.
        p.c<QLineEdit>("txModello_3")->setText("NESSUNO");
        s.imgCerca_Click();
        QCOMPARE(p.codici(), QStringList());
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("none"));
        QVERIFY(p.c("lbNonDisp")->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void fotoLarga() {
        ShowroomProva p;
        p.apri(0);
        p.vaiA("F01");
        QTest::mouseClick(p.c("imgFoto"), Qt::LeftButton);
        auto* larga = p.c<FotoLarga>("picFotoLarga");
        QVERIFY(larga->isVisible());
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
        QCOMPARE(p.c<QLabel>("lbModello")->text(), QString("TONDO"));
        // It keeps its article while the grid moves, until the small photo is clicked again.
        p.vaiA("S01");
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
        QTest::mouseClick(p.c("imgFoto"), Qt::LeftButton);
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("blue"));
        QCOMPARE(p.c<QLabel>("lbModello")->text(), QString("MILANO"));
        // Its "X" closes it.
        QTest::mouseClick(p.c<QPushButton>("cmdChiudi"), Qt::LeftButton);
        QVERIFY(!larga->isVisible());
    }

    void paginaDelleMontature() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        p.vaiA("F01");
        s.imgDettaglioArticolo_Click();
        QVERIFY(p.c("picDettaglio")->isVisible());
        auto valore = [&](int k) { return p.c<QLabel>(QString("lbDettaglioOccihale_%1").arg(k))->text(); };
        const QStringList attesi{"F01",  "MONTATURE", "",        "CLASSIC", "TONDO",  "50",
                                 "NERO", "",          "ACETATO", "€ 89,90", "€ 31,50"};
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(valore(k), attesi[k]);
        QVERIFY(!p.c("lbDettaglioOccihale_9")->isVisibleTo(p.c("picDettaglio")));
        QVERIFY(!p.c("lbDettaglioOccihale_2")->isVisibleTo(p.c("picDettaglio")));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgDettaglio")), QString("red"));
        // The list and its tools are hidden while it is open; the detail picture closes it.
        QVERIFY(!p.c("griDati")->isVisible());
        QVERIFY(!p.c("ssTab_Principale")->isVisible());
        s.imgDettaglioArticolo_Click();
        QVERIFY(!p.c("picDettaglio")->isVisible());
        QVERIFY(p.c("griDati")->isVisible());
        // A Null colour and price after an article that had them: emptied, not left over.
        p.vaiA("F03");
        s.imgDettaglioArticolo_Click();
        QCOMPARE(valore(6), QString());
        QCOMPARE(valore(9), QString());
        QCOMPARE(valore(4), QString("D'ORO A\\B"));
        // Confidential mode hides the purchase price; its caption stays.
        tasto(s, 122);
        QVERIFY(!p.c("lbDettaglioOccihale_10")->isVisible());
        tasto(s, 122);
        QVERIFY(p.c("lbDettaglioOccihale_10")->isVisible());
        // The stock shows the same page with its own genre.
        tasto(s, 27);
        s.imgMenu_Click(1);
        s.imgDettaglioArticolo_Click();
        QCOMPARE(valore(1), QString("MONTATURE"));
        QCOMPARE(valore(3), QString("STOCK"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void paginaDegliAccessori() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(4);
        s.imgDettaglioArticolo_Click();
        auto valore = [&](int k) { return p.c<QLabel>(QString("lbDettaglioAcc_%1").arg(k))->text(); };
        QCOMPARE(valore(2), QString("ASTUCCIO"));
        QCOMPARE(valore(0), QString("A01"));
        QCOMPARE(valore(3), QString("€ 8,00"));
        QCOMPARE(valore(4), QString("€ 2,50"));
        // An accessory's notes stay hidden, whatever it holds.
        QVERIFY(!p.c("lbDettaglioAcc_5")->isVisible());
        tasto(s, 27);
        s.imgMenu_Click(5);
        s.imgDettaglioArticolo_Click();
        QVERIFY(p.c("lbDettaglioAcc_5")->isVisible());
        QCOMPARE(valore(5), QString("Campo da -25 a +25 diottrie."));
        QCOMPARE(valore(3), QString()); // a Null public price
        tasto(s, 27);
        p.vaiA("I02");
        s.imgDettaglioArticolo_Click();
        QVERIFY(p.c("lbDettaglioAcc_5")->isVisible());
        QCOMPARE(valore(5), QString());
    }

    void tastiDelDettaglio() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        s.imgDettaglioArticolo_Click();
        // Enter does nothing while it is open; Esc closes it, a second Esc leaves the screen.
        tasto(s, 13);
        QVERIFY(!p.c("picQuantita")->isVisible());
        QVERIFY(p.c("picDettaglio")->isVisible());
        tasto(s, 27);
        QVERIFY(!p.c("picDettaglio")->isVisible());
        QVERIFY(s.isVisible());
        tasto(s, 27);
        QVERIFY(!s.isVisible());
    }

    void dettaglioDiUnElencoVuoto() {
        ShowroomProva p(7);
        fmShowRoom& s = p.apri(0);
        s.imgDettaglioArticolo_Click();
        QVERIFY(!p.c("picDettaglio")->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }
};

QTEST_MAIN(TestFotoDettaglioShowroom)
#include "tst_FotoDettaglioShowroom.moc"
