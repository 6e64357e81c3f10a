// What the optician sees on the designer-frames screen, read from where the controls stand and from
// what they paint: the detail panel of both tabs with every row inside it, its frame, its painted page,
// its white values on grey, its bold right-aligned amounts; the two search panels with no control over
// another and combos that show their arrow, their text and their whole list; the purchase price bold in
// the frames grid; the purchase column hidden before a photo's report can stop the search; the search
// button's caption gone with its picture while a quantity panel is open; the design's names on every
// control the screen has, and each search field and tick box named by its caption for the accessibility
// tools, combos holding a text too.
#include "MontatureFirmateProva.h"

#include "AspettoProva.h"
#include "ColonnaGriglia.h"
#include "EtichettaAttiva.h"
#include "MontatureProva.h"
#include "NomeAccessibile.h"
#include "PannelloOcchiali.h"
#include "StileColonna.h"
#include "TastiProva.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

class TestAspettoMontature : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A long line and a long stock material: lists wider than their fields. 8004's stored photo is
        // no picture, so that its report comes up while the search that shows it runs.
        const QString lunghi =
            "INSERT INTO lc_disp_linee (DESCRIZIONE) VALUES ('LUMINA CLASSIC SOLE E VISTA');"
            "UPDATE lc_articoli SET MATERIALE = 'ACETATO E METALLO SPAZZOLATO' "
            "WHERE CODICE = 'SF4';";
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql() + QString::fromUtf8(ElenchiMontature) + lunghi),
                 QString());
        auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)",
                   {QString("8004"), QString("8004.jpg"), QByteArray("no picture")});
    }

    // ---- detail panel ------------------------------------------------------------------------------

    void ilDettaglioStaNelPannello_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("confidenziale");
        QTest::newRow("frame, prices shown") << 0 << "8001" << false;
        QTest::newRow("frame, confidential") << 0 << "8001" << true;
        QTest::newRow("stock, prices shown") << 1 << "SF1" << false;
        QTest::newRow("stock, confidential") << 1 << "SF1" << true;
    }
    void ilDettaglioStaNelPannello() {
        QFETCH(int, menu);
        QFETCH(QString, codice);
        QFETCH(bool, confidenziale);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(menu);
        if (menu == 0) p.cercaOcchiali("AURORA");
        GrigliaDati& g = menu == 0 ? p.occhiali() : p.stock();
        QVERIFY(MontatureFirmateProva::vaiA(g, menu == 0 ? "Codice a Barre" : "CODICE", codice));
        QCOMPARE(EtichetteDelDettaglioTagliate(s, confidenziale).join(" | "), QString());
        // Every row shown, Acquisto the last: its caption stays in confidential mode, its value goes.
        for (int k : {4, 1, 3, 0, 5, 6, 7, 8, 9, 10})
            QVERIFY2(p.c(QString("lbArticoloDettaglio_%1").arg(k))->isVisible(),
                     qPrintable(QString::number(k)));
        QCOMPARE(p.c("lbDettaglioOccihale_10")->isVisible(), !confidenziale);
        QVERIFY(!p.c("lbArticoloDettaglio_2")->isVisible());
        // No label of the page over another.
        QCOMPARE(EtichetteSovrapposte(p.c("picDettaglio1")).join(" | "), QString());
    }

    void ilDettaglioComeDisegnato() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        QVERIFY(MontatureFirmateProva::vaiA(p.occhiali(), "Codice a Barre", "8001"));
        sessione().ModalitaConfidenziale = false;
        s.GestioneConfidenziale();
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        QWidget* pannello = p.c("picDettaglio");
        // 9405 × 4935 twips on the frame colour &H400000, 30 twips of it around the title and the page.
        QCOMPARE(pannello->size(), QSize(627, 329));
        QCOMPARE(ColoreDipinto(pannello, {0, 164}), 0x400000u);
        QCOMPARE(ColoreDipinto(pannello, {626, 164}), 0x400000u);
        QCOMPARE(ColoreDipinto(pannello, {300, 328}), 0x400000u);
        QCOMPARE(ColoreDipinto(p.c("lbDettaglio_0"), {4, 4}), 0x000000u);
        // The page picDettaglio1 painted from &H808080 at its left edge to &HE0E0E0 at its right one.
        QWidget* pagina = pannello->findChild<QWidget*>("picDettaglio1");
        QVERIFY(pagina);
        QVERIFY(pagina->isAncestorOf(p.c("lbDettaglioOccihale_4")));
        const int basso = pagina->height() - 3;
        const int w = pagina->width();
        QVERIFY2(ColoriSimili(ColoreDipinto(pagina, {0, basso}), 0x808080),
                 qPrintable(QString::number(ColoreDipinto(pagina, {0, basso}), 16)));
        QVERIFY(ColoriSimili(ColoreDipinto(pagina, {w / 2, basso}), 0xB0B0B0));
        QVERIFY(ColoriSimili(ColoreDipinto(pagina, {w - 1, basso}), 0xE0E0E0));
        // Values white on &H808080; captions black.
        auto* genere = p.c<QLabel>("lbDettaglioOccihale_1");
        QCOMPARE(genere->text(), QString("VISTA"));
        QCOMPARE(ColoreDipinto(genere, {1, 1}), 0x808080u);
        QVERIFY(PixelChiari(genere) > 10);
        QVERIFY(PixelScuri(p.c("lbArticoloDettaglio_1"), p.c("lbArticoloDettaglio_1")->rect()) > 10);
        // The amounts bold (more ink than the same text in regular) and right-aligned.
        for (const char* nome : {"lbDettaglioOccihale_9", "lbDettaglioOccihale_10"}) {
            auto* importo = p.c<QLabel>(nome);
            QVERIFY(importo->text().startsWith("€ "));
            QLabel regolare(importo->text());
            regolare.setFont(importo->font());
            QFont f = regolare.font();
            f.setBold(false);
            regolare.setFont(f);
            regolare.setStyleSheet("background: #808080; color: #ffffff;");
            regolare.resize(importo->size());
            QVERIFY2(PixelChiari(importo) > PixelChiari(&regolare), nome);
            QVERIFY2(TestoChiaroADestra(importo), nome);
        }
    }

    // ---- search panels -------------------------------------------------------------------------------

    void iPannelliDiRicercaCiStanno_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("pannello");
        QTest::newRow("frames") << 0 << "picCerca";
        QTest::newRow("stock") << 1 << "picCercaStock";
    }
    void iPannelliDiRicercaCiStanno() {
        QFETCH(int, menu);
        QFETCH(QString, pannello);
        MontatureFirmateProva p;
        p.apri(menu);
        QWidget* w = p.c(pannello);
        QVERIFY(w->isVisible());
        QCOMPARE(ControlliSovrapposti(w).join(" | "), QString());
        QCOMPARE(DifettiCombi(w).join(" | "), QString());
        // The texts the screen writes fit too: the stock genre of the tab switch, "TUTTO", "TUTTI".
        QCOMPARE(p.c<CasellaCombinata>(menu == 0 ? "cbDati_0" : "cbOrd_2")->testo(),
                 QString(menu == 0 ? "TUTTI" : "STOCK_FIRMATO"));
    }

    // ---- the search button ---------------------------------------------------------------------------

    // While the quantity panel is open the search cannot start: its picture is gone, and so is its
    // caption "CERCA", painted nowhere; closing the panel brings both back.
    void laDidascaliaDiCercaVaConLImmagine_data() {
        QTest::addColumn<int>("menu");
        QTest::newRow("frames") << 0;
        QTest::newRow("stock") << 1;
    }
    void laDidascaliaDiCercaVaConLImmagine() {
        QFETCH(int, menu);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(menu);
        if (menu == 0) p.cercaOcchiali("AURORA");
        auto* didascalia = p.c<QLabel>("lbCerca");
        QCOMPARE(didascalia->text(), QString("CERCA"));
        const QRect dove = RettangoloIn(didascalia, &s);
        auto inchiostro = [&] { return PixelScuri(&s, dove); };
        QVERIFY(didascalia->isVisible());
        QVERIFY(inchiostro() > 20);

        QTest::mouseClick(p.c("imgAggiungiCarrello"), Qt::LeftButton);
        QVERIFY(s.pannelloQuantita()->aperto());
        QVERIFY(!p.mostrato("imgCerca"));
        QVERIFY(!didascalia->isVisible());
        QCOMPARE(inchiostro(), 0);

        QTest::keyClick(s.focusWidget() ? s.focusWidget() : &s, Qt::Key_Escape);
        QVERIFY(!s.pannelloQuantita()->aperto());
        QVERIFY(p.mostrato("imgCerca"));
        QVERIFY(didascalia->isVisible());
        QVERIFY(inchiostro() > 20);
    }

    // ---- the frames grid -----------------------------------------------------------------------------

    // The purchase price in bold: its cells painted with more ink than in regular.
    void lAcquistoInGrassetto() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA");
        sessione().ModalitaConfidenziale = false;
        s.GestioneConfidenziale();
        GrigliaDati& g = p.occhiali();
        const int colonna = g.indiceColonna("Acquisto") - 1;
        QVERIFY(g.columns("Acquisto").style().fontBold());
        const QRect cella = g.visualRect(g.model()->index(0, colonna));
        auto inchiostro = [&] { return PixelScuri(g.viewport(), cella); };
        const int grassetto = inchiostro();
        g.columns("Acquisto").style().setFontBold(false);
        QVERIFY(grassetto > inchiostro());
    }

    // A photo's report comes up while the search runs: the purchase column is already hidden.
    void laColonnaRiservataPrimaDellaFoto() {
        MontatureFirmateProva p;
        p.apri(0);
        QStringList visteAlMessaggio;
        p.ambiente.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            visteAlMessaggio = MontatureFirmateProva::colonneVisibili(p.occhiali());
        };
        p.cercaOcchiali("AURORA SPORT");
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList({"Attenzione, immagine non riconosciuta."}));
        QVERIFY(!visteAlMessaggio.isEmpty());
        QVERIFY2(!visteAlMessaggio.join(' ').contains("Acquisto"), qPrintable(visteAlMessaggio.join(' ')));
    }

    // ---- names ---------------------------------------------------------------------------------------

    void ogniControlloHaIlSuoNome() {
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        QStringList nomi{"ssTabArticoli",
                         "picCerca",
                         "picCercaStock",
                         "imgCerca",
                         "griDatiOcchiali",
                         "griDati",
                         "imgFotoOcchiali",
                         "lbNonDisp2",
                         "imgFoto",
                         "lbNonDisp",
                         "lbRicerca_0",
                         "lbRicerca_1",
                         "lbArticoliTrovati",
                         "lbMenuArticoli",
                         "imgDettaglioArticolo",
                         "imgAggiungiCarrello",
                         "lbTastiMenu_0",
                         "lbTastiMenu_1",
                         "imgExport",
                         "lbEsporta_2",
                         "imgBack",
                         "lineEsci",
                         "imgMenu_0",
                         "imgMenu_1",
                         "lbMenu_0",
                         "lbMenu_4",
                         "picQuantita",
                         "picQuantita1",
                         "lbQuantitaCarrello_0",
                         "lbQuantitaCarrello_1",
                         "lbModello1",
                         "picTipo",
                         "cbTipo",
                         "txAltro",
                         "txQuantita1",
                         "cmdPiuMeno_0",
                         "cmdPiuMeno_1",
                         "lbAcquisto1",
                         "lbTotale1",
                         "lbDispCarrello",
                         "txNotaRiga",
                         "lbNotaRiga",
                         "lbAggiungi1",
                         "shpAggiungi1",
                         "picDettaglio",
                         "lbDettaglio_0",
                         "lbDettaglio_1",
                         "ssTabDettaglio",
                         "picDettaglio1",
                         "lbDisp",
                         "picFotoLarga",
                         "imgFotoLarga",
                         "lbModello",
                         "cmdChiudi",
                         "adoMarchio",
                         "chkFotoDisp",
                         "chkOccDispo",
                         "txModello_0"};
        for (int k = 0; k <= 3; ++k)
            nomi << QString("cbDati_%1").arg(k);
        for (int k = 1; k <= 6; ++k)
            nomi << QString("txDati_%1").arg(k);
        for (int k : {1, 2, 3, 4, 5, 6, 13})
            nomi << QString("cbOrd_%1").arg(k);
        for (int k = 0; k <= 10; ++k)
            nomi << QString("lbDati_%1").arg(k) << QString("lbArticoloDettaglio_%1").arg(k)
                 << QString("lbDettaglioOccihale_%1").arg(k);
        for (int k = 0; k <= 7; ++k)
            nomi << QString("lbFor_%1").arg(k);
        QStringList mancanti;
        for (const QString& nome : nomi)
            if (!s.findChild<QObject*>(nome)) mancanti << nome;
        QCOMPARE(mancanti.join(" "), QString());
        // The captions carry their design's captions, and none is left unnamed.
        const QStringList dati{"Categoria", "Fornitore", "Linea", "Solo con Foto", "Disponibile", "Modello",
                               "Calib",     "Ponte",     "Asta",  "NrColore",      "Colore"};
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(p.testo(QString("lbDati_%1").arg(k)), dati[k]);
        const QStringList stock{"Famiglia", "Linea",      "Modello",   "Colore",
                                "Calibro",  "Tipo lente", "Portatore", "Materiale"};
        for (int k = 0; k <= 7; ++k)
            QCOMPARE(p.testo(QString("lbFor_%1").arg(k)), stock[k]);
        QCOMPARE(s.findChildren<QWidget*>("didascalia").size(), 0);
        // A click on a tick's caption ticks it, as on the box.
        auto* disponibile = p.c<QCheckBox>("chkOccDispo");
        QVERIFY(!disponibile->isChecked());
        QTest::mouseClick(p.c("lbDati_4"), Qt::LeftButton);
        QVERIFY(disponibile->isChecked());
    }

    // Each tick box and search field of both tabs carries its caption as its accessible name, and the
    // caption is the label the accessibility tools relate to it; every one of them, a combo holding a
    // text included, is read by that name: through AT-SPI where the test reaches it
    // (tools/con-atspi.sh), else through QAccessible.
    void ogniCampoHaPerNomeLaSuaDidascalia_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("didascalia");
        const std::pair<const char*, const char*> campi[] = {{"chkFotoDisp", "Solo con Foto"},
                                                             {"chkOccDispo", "Disponibile"},
                                                             {"cbDati_0", "Categoria"},
                                                             {"cbDati_2", "Linea"},
                                                             {"txDati_2", "Modello"},
                                                             {"txDati_1", "NrColore"},
                                                             {"txDati_6", "Colore"},
                                                             {"txDati_3", "Calib"},
                                                             {"txDati_4", "Ponte"},
                                                             {"txDati_5", "Asta"},
                                                             {"cbOrd_2", "Famiglia"},
                                                             {"cbOrd_1", "Linea"},
                                                             {"txModello_0", "Modello"},
                                                             {"cbOrd_3", "Colore"},
                                                             {"cbOrd_4", "Calibro"},
                                                             {"cbOrd_5", "Tipo lente"},
                                                             {"cbOrd_6", "Portatore"},
                                                             {"cbOrd_13", "Materiale"}};
        for (const auto& [campo, didascalia] : campi)
            QTest::newRow(campo) << campo << didascalia;
    }
    void ogniCampoHaPerNomeLaSuaDidascalia() {
        QFETCH(QString, campo);
        QFETCH(QString, didascalia);
        MontatureFirmateProva p;
        p.apri(0);
        QCOMPARE(DifettoNomeCampo(p.schermo.get(), campo, didascalia), QString());
    }
};

QTEST_MAIN(TestAspettoMontature)
#include "tst_AspettoMontature.moc"
