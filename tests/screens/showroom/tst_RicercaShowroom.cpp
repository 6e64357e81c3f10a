// The showroom's search through the screen, against the tests' server: a filter combo chosen by the
// optician searches at once ("TUTTO" filters nothing), the model fields with Enter and the search picture
// search the family on show (an apostrophe and a backslash are compared as themselves, "%" widens), the
// lens-type and ophthalmic-lens tabs list those articles in the family's layout, a search closes the
// quantity panel and never opens it.
#include "ShowroomProva.h"

#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "ControlloDati.h"

#include <QLabel>

namespace {

// Chooses an item of a combo as the optician does.
void scegli(ShowroomProva& p, const QString& combo, const QString& voce) {
    auto* c = p.c<CasellaCombinata>(combo);
    const int i = c->findText(voce);
    if (i < 0) qFatal("no item %s in %s", qPrintable(voce), qPrintable(combo));
    c->selezionaIndice(i);
}

QString conteggio(const ShowroomProva& p) {
    return p.c<QLabel>("cmTips")->text();
}

} // namespace

class TestRicercaShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void filtriDelleMontature() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        scegli(p, "cbOrd_1", "CLASSIC");
        QCOMPARE(p.codici(), (QStringList{"F04", "F01", "F02", "F05"}));
        QCOMPARE(conteggio(p), QString("MONTATURE disponibili: 4"));
        scegli(p, "cbOrd_3", "NERO");
        QCOMPARE(p.codici(), QStringList{"F01"});
        scegli(p, "cbOrd_3", "TUTTO");
        scegli(p, "cbOrd_1", "TUTTO");
        scegli(p, "cbOrd_2", "PREMONTATI");
        QCOMPARE(p.codici(), (QStringList{"P01", "AD1"}));
        // The list follows each choice: the search panel is back, the prompt gone.
        QVERIFY(p.c("griDati")->isVisible());
        QVERIFY(!p.c("lbRicerca")->isVisible());
        scegli(p, "cbOrd_2", "TUTTO");
        scegli(p, "cbOrd_13", "METALLO");
        QCOMPARE(p.codici(), (QStringList{"F03", "AD1"}));
        // The query's values are bound.
        QCOMPARE(s.sorgenteArticoli()->parametri(), QVariantList{"METALLO"});
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void modelloConInvio_data() {
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QStringList>("codici");
        QTest::newRow("an apostrophe") << "D'OR" << QStringList{"F03"};
        QTest::newRow("a backslash matches itself") << "A\\B" << QStringList{"F03"};
        QTest::newRow("a percent sign widens") << "O%O" << QStringList{"F01", "F03"};
        QTest::newRow("no match") << "NESSUNO" << QStringList{};
    }
    void modelloConInvio() {
        QFETCH(QString, modello);
        QFETCH(QStringList, codici);
        ShowroomProva p;
        p.apri(0);
        auto* campo = p.c<CampoMascherato>("txModello_0");
        campo->setFocus();
        campo->setText(modello);
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(p.codici(), codici);
        QCOMPARE(conteggio(p), "MONTATURE disponibili: " + QString::number(codici.size()));
        // Enter in a model field searches only: no quantity panel opens for the row on show.
        QVERIFY(!p.c("picQuantita")->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void ricercaDelloStock() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(1);
        // The search picture: the stock's code in the count.
        s.imgCerca_Click();
        QCOMPARE(p.codici(), (QStringList{"S01", "S02"}));
        QCOMPARE(conteggio(p), QString("STOCK_FIRMATO disponibili: 2"));
        // A frames combo: the family's own text.
        scegli(p, "cbOrd_6", "DONNA");
        QCOMPARE(p.codici(), QStringList{"S02"});
        QCOMPARE(conteggio(p), QString("STOCK FIRMATO disponibili: 1"));
    }

    void schedeDelleLenti() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        scegli(p, "cbOrd_14", "TORICHE");
        QCOMPARE(p.codici(), QStringList{"L02"});
        QCOMPARE(conteggio(p), QString("LAC disponibili: 1"));
        // The layout stays that of the family on show.
        QCOMPARE(p.griglia().columns(5).caption(), QString("Cal."));
        QVERIFY(!p.griglia().columns(4).hidden());
        scegli(p, "cbOrd_14", "TUTTO");
        QCOMPARE(p.codici(), (QStringList{"L01", "L02"}));
        // No load fills the ophthalmic-lens combos: "TUTTO" lists every lens.
        s.cbOrd_Change(8);
        QCOMPARE(p.codici(), (QStringList{"O01", "O02"}));
        QCOMPARE(conteggio(p), QString("LOF disponibili: 2"));
    }

    void comboDelleMontatureNegliAccessori() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        scegli(p, "cbOrd_1", "CLASSIC");
        s.imgMenu_Click(4);
        p.c<CampoMascherato>("txModello_3")->setText("ASTU");
        // A frames combo changed while the accessories are on show searches the accessories by their
        // model; the frames filters are ignored.
        scegli(p, "cbOrd_1", "SPORT");
        QCOMPARE(p.codici(), QStringList{"A01"});
        QCOMPARE(conteggio(p), QString("ACCESSORI disponibili: 1"));
    }

    void unaRicercaChiudeIlPannello() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        p.vaiA("F01");
        s.griDati_DblClick();
        QVERIFY(p.c("picQuantita")->isVisible());
        s.cbOrd_Change(3);
        QVERIFY(!p.c("picQuantita")->isVisible());
        QVERIFY(p.c("griDati")->isVisible());
    }
};

QTEST_MAIN(TestRicercaShowroom)
#include "tst_RicercaShowroom.moc"
