// The keyboard of the lens catalogue, typed into the real screen: capitals everywhere, the input types of
// the power fields ("E") and of the axis ("D"), Enter in a search field, the lost-focus normalisation,
// F10 and the keypad keys with no panel open, F11, Esc back to the home page, and the whole key table
// pressed on a focused text box, combo or grid with no panel, the purchase panel or the detail panel open;
// and the focus colours of the search fields as the screen paints them.
#include "ContattologiaProva.h"

#include "AperturaDatabase.h"
#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "ColoriDipintiProva.h"
#include "DatabaseLocaleProva.h"
#include "PannelloAcquisto.h"
#include "SchedeAttive.h"
#include "TastiCatalogoProva.h"

#include <QLabel>

namespace {

CatalogoInProva Catalogo(ContattologiaProva& p) {
    return {p.schermo.get(), &p.griglia(), p.c("imgDettaglioArticolo"), p.c("picDettaglio"),
            p.schermo->pannelloAcquisto()};
}

} // namespace

class TestTastiContattologia : public QObject {
    Q_OBJECT

    static void scrivi(ContattologiaProva& p, const QString& campo, const QString& testo) {
        auto* t = p.c<CampoMascherato>(campo);
        t->clear();
        t->setFocus();
        QTest::keyClicks(t, testo);
    }

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(ArticoliProva), QString()); }

    void filtroDeiTipi_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("sphere: point becomes comma") << "txModello_7"
                                                     << "1.25"
                                                     << "1,25";
        QTest::newRow("sphere: letters dropped, minus passes") << "txModello_7"
                                                               << "-1x.2b5"
                                                               << "-1,25";
        QTest::newRow("sphere: comma stays") << "txModello_7"
                                             << "0,75"
                                             << "0,75";
        QTest::newRow("base curve: a slash is dropped") << "txModello_5"
                                                        << "8/6"
                                                        << "86";
        QTest::newRow("axis: digits and slash") << "txModello_9"
                                                << "90/"
                                                << "90/";
        QTest::newRow("axis: comma, point and minus dropped") << "txModello_9"
                                                              << "9,0.-1"
                                                              << "901";
        QTest::newRow("percent and bracket pass every filter") << "txModello_8"
                                                               << "(%"
                                                               << "(%";
        QTest::newRow("model: capitals") << "txModello_1"
                                         << "abc d'e"
                                         << "ABC D'E";
        QTest::newRow("model of the solutions: anything") << "txModello_2"
                                                          << "a.b,c-1/"
                                                          << "A.B,C-1/";
    }
    void filtroDeiTipi() {
        QFETCH(QString, campo);
        QFETCH(QString, scritto);
        QFETCH(QString, atteso);
        ContattologiaProva p;
        p.apri(0);
        // The tab of the field is shown so that it can take the focus.
        auto* schede = p.c<SchedeAttive>("ssTab_Principale");
        schede->selezionaScheda(campo == "txModello_2" ? 4 : 3);
        scrivi(p, campo, scritto);
        QCOMPARE(p.c<CampoMascherato>(campo)->text(), atteso);
    }

    void perditaDelFuocoNormalizza() {
        ContattologiaProva p;
        p.apri(0);
        scrivi(p, "txModello_7", "1,2");
        p.c<CampoMascherato>("txModello_1")->setFocus();
        QCOMPARE(p.c<CampoMascherato>("txModello_7")->text(), QString("+1,25"));
        scrivi(p, "txModello_8", "-0,7");
        p.c<CampoMascherato>("txModello_1")->setFocus();
        QCOMPARE(p.c<CampoMascherato>("txModello_8")->text(), QString("-0,75"));
        // Out of range: the warning and an empty field.
        scrivi(p, "txModello_7", "60");
        p.c<CampoMascherato>("txModello_1")->setFocus();
        QCOMPARE(p.c<CampoMascherato>("txModello_7")->text(), QString());
        QCOMPARE(p.ambiente.dialoghi.ultimo(),
                 QString("Valore non valido: 60 errato! Inserire un valore compreso tra -10 e +10"));
        // A model field declares no type and keeps its text.
        scrivi(p, "txModello_1", "1,2");
        p.c<CampoMascherato>("txModello_7")->setFocus();
        QCOMPARE(p.c<CampoMascherato>("txModello_1")->text(), QString("1,2"));
    }

    void invioNelCampoCerca() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        scrivi(p, "txModello_1", "toric");
        QTest::keyClick(p.c<CampoMascherato>("txModello_1"), Qt::Key_Return);
        QCOMPARE(p.codici(), QStringList{"L03"});
        QCOMPARE(p.c<QLabel>("cmTips")->text(), QString("LAC_FIRMATO disponibili: 1"));
        // In the solutions tab Enter searches the loaded family, here the contact lenses with their tab.
        s.findChild<SchedeAttive*>("ssTab_Principale")->selezionaScheda(4);
        scrivi(p, "txModello_2", "x");
        QTest::keyClick(p.c<CampoMascherato>("txModello_2"), Qt::Key_Return);
        QCOMPARE(p.codici(), QStringList{"L03"});
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void tastiSenzaPannello() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        p.griglia().setFocus();
        for (auto [tasto, modificatori] :
             {std::pair{Qt::Key_F10, Qt::NoModifier}, std::pair{Qt::Key_Plus, Qt::KeypadModifier},
              std::pair{Qt::Key_Minus, Qt::KeypadModifier}})
            QTest::keyClick(&p.griglia(), tasto, modificatori);
        QVERIFY(s.isVisible());
        QCOMPARE(p.codici().size(), 5);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        // F11 switches confidential mode and back.
        QTest::keyClick(&p.griglia(), Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        QVERIFY(p.griglia().columns(15).hidden());
        QTest::keyClick(&p.griglia(), Qt::Key_F11);
        QVERIFY(!sessione().ModalitaConfidenziale);
        QVERIFY(!p.griglia().columns(15).hidden());
    }

    void tabellaDeiTasti_data() {
        ColonneTastiCatalogo();
        // On the list: the contact lenses' model field, their supplier combo, the grid. In the purchase panel
        // of a spherical lens, its power chosen: the power field (which declares no type), the base-curve
        // combo, the quantity (where the panel puts the focus); a lens's add keeps the panel open.
        RigheTastiCatalogo({.elenco = {"txModello_1", "cbCerca_0", "griDati"},
                            .campoRicerca = "txModello_1",
                            .pannello = {"txPotere", "cbRbase", "txQuantita1"},
                            .campoPannello = "txPotere",
                            .restaAperto = true});
    }
    void tabellaDeiTasti() {
        const RigaTastiCatalogo r = RigaTastiCatalogo::corrente();
        ContattologiaProva p;
        const QString file = p.ambiente.percorso(QStringLiteral("locale.db"));
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, QStringLiteral("SI"), QStringLiteral("SI")), 1);
        p.apri(0);
        p.griglia().impostaRecordCorrente(p.codici().indexOf("L01"));
        const CatalogoInProva c = Catalogo(p);
        c.porta(r.stato, p.c(r.fuoco), [&] { p.c<QLineEdit>("txPotere")->setText("-1,00"); });
        if (QTest::currentTestFailed()) return;
        c.premi(r.tasti, r.testoDelFuoco, r.atteso, r.confidenziale);
        if (QTest::currentTestFailed()) return;
        const QString righeCarrello = QStringLiteral("SELECT count(*) FROM Carrello");
        QCOMPARE(sessione().DbLocale->interroga(righeCarrello).value(0).toInt(), r.righe);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // A search field clicked paints 0xC0E0FF; left, 0xEFEFE4 with its text, as the field leaves it (a
    // power normalised), black above zero, red otherwise, in its own colour when it is no number.
    void coloriDelFuoco_data() {
        ColonneColoriFuoco();
        RigaColoriFuoco("sphere 1.2, +1,25 once left", "txModello_7", "1.2", "nero");
        RigaColoriFuoco("cylinder below zero", "txModello_8", "-0,7", "rosso");
        RigaColoriFuoco("axis", "txModello_9", "90", "nero");
        RigaColoriFuoco("model text", "txModello_1", "acu", "altro");
        RigaColoriFuoco("supplier combo", "cbCerca_0", "", "altro");
    }
    void coloriDelFuoco() {
        ContattologiaProva p;
        p.apri(0);
        p.c<SchedeAttive>("ssTab_Principale")->selezionaScheda(3);
        VerificaColoriFuoco(p.schermo.get(), &p.griglia());
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    void escTornaAllaHome() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(2);
        p.home.chiamate.clear();
        p.griglia().setFocus();
        QTest::keyClick(&p.griglia(), Qt::Key_Escape);
        QVERIFY(!s.isVisible());
        QCOMPARE(p.home.chiamate, (QStringList{"oscura-", "menu+"}));
    }
};

QTEST_MAIN(TestTastiContattologia)
#include "tst_TastiContattologia.moc"
