// The showroom's key table, pressed as the shop presses it: real key events to the control that has the
// focus (a text box, a combo or the grid, on the list, in the quantity panel and with the detail panel
// open). Each state answers its keys (Enter opens the panel or adds, F10 adds, F11 switches confidential
// mode, Esc closes the detail panel, else the quantity panel, else the screen, the numeric pad's plus and
// minus start nothing), and the key then reaches the focused control with its own handling of it, never
// the window's. And the focus colours of the search fields as the screen paints them.
#include "ShowroomProva.h"

#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "ColoriDipintiProva.h"
#include "PannelloShowroom.h"
#include "TastiCatalogoProva.h"

namespace {

CatalogoInProva Catalogo(ShowroomProva& p) {
    return {p.schermo.get(), &p.griglia(), p.c("imgDettaglioArticolo"), p.c("picDettaglio"),
            p.c("picQuantita")};
}

} // namespace

class TestTastiShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void tabellaDeiTasti_data() {
        ColonneTastiCatalogo();
        // On the list: a model field, a filter combo, the grid. In the quantity panel of a frame, opened by
        // Enter on the grid: the quantity (where the panel puts the focus), the note, the frame-type combo;
        // a frame's add closes the panel.
        RigheTastiCatalogo({.elenco = {"txModello_0", "cbOrd_1", "griDati"},
                            .campoRicerca = "txModello_0",
                            .pannello = {"txQuantita1", "txNotaRiga", "cbTipo"},
                            .campoPannello = "txNotaRiga",
                            .restaAperto = false});
    }
    void tabellaDeiTasti() {
        const RigaTastiCatalogo r = RigaTastiCatalogo::corrente();
        ShowroomProva p;
        p.apri(0);
        p.vaiA("F01");
        const CatalogoInProva c = Catalogo(p);
        c.porta(r.stato, p.c(r.fuoco));
        if (QTest::currentTestFailed()) return;
        c.premi(r.tasti, r.testoDelFuoco, r.atteso, r.confidenziale);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(p.righeCarrello(), r.righe);
        if (r.atteso == "chiuso") QCOMPARE(p.home.chiamate.last(), QString("menu+"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // A search field clicked paints 0xC0E0FF; left, 0xEFEFE4 with a number black above zero and red
    // otherwise, any other text in its own colour.
    void coloriDelFuoco_data() {
        ColonneColoriFuoco();
        RigaColoriFuoco("model, a number above zero", "txModello_0", "12", "nero");
        RigaColoriFuoco("model, zero", "txModello_0", "0", "rosso");
        RigaColoriFuoco("model text", "txModello_0", "tondo", "altro");
        RigaColoriFuoco("line combo", "cbOrd_1", "", "altro");
        RigaColoriFuoco("size combo", "cbOrd_4", "", "altro");
    }
    void coloriDelFuoco() {
        ShowroomProva p;
        p.apri(0);
        VerificaColoriFuoco(p.schermo.get(), &p.griglia());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }
};

QTEST_MAIN(TestTastiShowroom)
#include "tst_TastiShowroom.moc"
