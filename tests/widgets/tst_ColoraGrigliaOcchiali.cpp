// The availability tints of the designer-frames grids, which always agree with the availability text:
// the optician's own warehouse over another one, an optician without a warehouse and one whose warehouse
// has no column; a grid without warehouse columns, an empty grid.
#include "AmbienteProva.h"
#include "ColoraGrigliaOcchiali.h"
#include "DisponibilitaOcchiale.h"
#include "GrigliaDati.h"
#include "MontatureProva.h"
#include "Recordset.h"
#include "Sessione.h"
#include "TabellaDati.h"

#include <QtTest>

namespace {

constexpr uint32_t Nessuno = 0;
constexpr uint32_t Proprio = 0x00C000;
constexpr uint32_t Altro = 0x80C0FF;

// Five frames: in warehouses 2 and 5; in 5 only; in none; in 10 only; a lower-case "s" in 2.
std::shared_ptr<TabellaDati> occhiali() {
    return MontatureProva::magazzini({{{2, "S"}, {5, "S"}}, {{5, "S"}}, {{2, "N"}}, {{10, "S"}}, {{2, "s"}}});
}

QList<uint32_t> tinte(GrigliaDati& g) {
    QList<uint32_t> r;
    for (int i = 1; i < g.rowCount(); ++i) {
        const uint32_t disegno = i % 2 ? g.aspetto().rigaPrima : g.aspetto().rigaSeconda;
        const uint32_t c = g.rowStyle(i).backColor();
        r << (c == disegno ? Nessuno : c);
    }
    return r;
}

} // namespace

class TestColoraGrigliaOcchiali : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

private slots:
    void init() { ambiente = std::make_unique<AmbienteProva>(); }
    void cleanup() { ambiente.reset(); }

    void tintePerMagazzino_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QList<uint32_t>>("attese");
        QTest::newRow("2") << "2" << QList<uint32_t>{Proprio, Altro, Nessuno, Altro, Nessuno};
        QTest::newRow("5") << "5" << QList<uint32_t>{Proprio, Proprio, Nessuno, Altro, Nessuno};
        QTest::newRow("10") << "10" << QList<uint32_t>{Altro, Altro, Nessuno, Proprio, Nessuno};
        QTest::newRow("0: no warehouse") << "0" << QList<uint32_t>{Altro, Altro, Nessuno, Altro, Nessuno};
        QTest::newRow("11: no column") << "11" << QList<uint32_t>{Altro, Altro, Nessuno, Altro, Nessuno};
    }
    void tintePerMagazzino() {
        QFETCH(QString, magazzino);
        QFETCH(QList<uint32_t>, attese);
        sessione().MagazzinoOtticoTesto = magazzino;
        Recordset rs(occhiali());
        GrigliaDati g;
        g.setDataSource(&rs);
        ColoraGrigliaOcchiali(g);
        QCOMPARE(tinte(g), attese);
        QVERIFY(g.redrawEnabled());
        // The tint of each row is the availability the quantity panel and the cart line get.
        for (int r = 0; r < rs.recordCount(); ++r) {
            rs.vaiA(r);
            const DisponibilitaOcchiale d = DisponibilitaDi(rs, magazzino);
            QCOMPARE(d.haColoreRiga() ? d.coloreRiga() : Nessuno, attese[r]);
        }
    }

    void senzaColonneDiMagazzino() {
        sessione().MagazzinoOtticoTesto = "2";
        auto t = std::make_shared<TabellaDati>(
            QVector<TabellaDati::Colonna>{{"Modello", TabellaDati::Tipo::Testo}});
        t->cella("TONDO", 5);
        Recordset rs(t);
        GrigliaDati g;
        g.setDataSource(&rs);
        ColoraGrigliaOcchiali(g);
        QCOMPARE(tinte(g), QList<uint32_t>{Nessuno});
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());

        GrigliaDati vuota;
        vuota.setRedrawEnabled(false);
        ColoraGrigliaOcchiali(vuota);
        QVERIFY(!vuota.redrawEnabled());
    }
};

QTEST_MAIN(TestColoraGrigliaOcchiali)
#include "tst_ColoraGrigliaOcchiali.moc"
