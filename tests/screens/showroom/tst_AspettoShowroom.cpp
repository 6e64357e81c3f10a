// What the optician sees on the showroom, read from where the controls stand and from what they paint:
// the detail panel's frame and accessory pages with every row inside, the frame page painted, the values
// white on grey, the amounts bold and right-aligned as the design has them; every search tab with no
// control over another and combos that show their arrow, their text and their whole list; the tooltips
// of the two actions; the design's colours of the legend, the menu frames, the search frame, the prompt
// and the large photo window; the menu's highlight on its pictures only; the design's names.
#include "ShowroomProva.h"

#include "AspettoProva.h"
#include "EtichettaAttiva.h"
#include "LegendaDisponibilita.h"
#include "SchedeAttive.h"
#include "Twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolTip>

namespace {

// How many pixels of `w`'s rendering are `colore` (0x00BBGGRR), within a few steps.
int PixelDelColore(QWidget* w, uint32_t colore) {
    const QImage i = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (ColoriSimili(ColoriVb::vb(i.pixelColor(x, y)), colore)) ++n;
    return n;
}

// The pointer moved over `w`, as the mouse moves it.
void sopra(QWidget* w) {
    const QPointF centro = QRectF(w->rect()).center();
    QMouseEvent e(QEvent::MouseMove, centro, w->mapToGlobal(centro), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestAspettoShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(PreparaCatalogoShowroom(), QString());
        // A material longer than its field: the list opens wider than the combo.
        ServerProva::connessione()->esegui(
            "UPDATE lc_articoli SET MATERIALE = 'ACETATO E METALLO SPAZZOLATO' WHERE CODICE = 'F05'");
    }

    // ---- detail panel ------------------------------------------------------------------------------

    void ilDettaglioStaNelPannello_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("modello"); // the headline's value label
        QTest::addColumn<bool>("confidenziale");
        for (bool confidenziale : {false, true}) {
            const char* modo = confidenziale ? ", confidential" : "";
            QTest::addRow("frame%s", modo) << 0 << "F01"
                                           << "lbDettaglioOccihale_4" << confidenziale;
            QTest::addRow("stock%s", modo) << 1 << "S01"
                                           << "lbDettaglioOccihale_4" << confidenziale;
            QTest::addRow("accessory%s", modo) << 4 << "A01"
                                               << "lbDettaglioAcc_2" << confidenziale;
            QTest::addRow("instrument with notes%s", modo) << 5 << "I01"
                                                           << "lbDettaglioAcc_2" << confidenziale;
        }
    }
    void ilDettaglioStaNelPannello() {
        QFETCH(int, menu);
        QFETCH(QString, codice);
        QFETCH(QString, modello);
        QFETCH(bool, confidenziale);
        ShowroomProva p;
        fmShowRoom& s = p.apri(menu);
        p.vaiA(codice);
        QCOMPARE(EtichetteDelDettaglioTagliate(s, confidenziale).join(" | "), QString());
        QWidget* pagina = p.c(modello)->parentWidget();
        QCOMPARE(EtichetteSovrapposte(pagina).join(" | "), QString());
        // The purchase caption stays in confidential mode.
        QStringList didascalie;
        for (const QLabel* l : pagina->findChildren<QLabel*>(QRegularExpression("^lbArticoloDettaglio_")))
            if (l->isVisible()) didascalie << l->text();
        QVERIFY2(didascalie.contains("Acquisto"), qPrintable(didascalie.join(", ")));
        if (menu == 5) QVERIFY(p.c("lbDettaglioAcc_5")->isVisible());
    }

    void ilDettaglioComeDisegnato() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        p.vaiA("F01");
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        QWidget* pannello = p.c("picDettaglio");
        // 9435 × 4965 twips on &H400000.
        QCOMPARE(pannello->size(), QSize(629, 331));
        QCOMPARE(ColoreDipinto(pannello, {0, 160}), 0x400000u);
        // The frame page on picDettaglio1, painted left to right from &H808080 to &HE0E0E0.
        QWidget* pagina = pannello->findChild<QWidget*>("picDettaglio1");
        QVERIFY(pagina);
        QVERIFY(pagina->isAncestorOf(p.c("lbDettaglioOccihale_10")));
        const int basso = pagina->height() - 3;
        QVERIFY(ColoriSimili(ColoreDipinto(pagina, {0, basso}), 0x808080));
        QVERIFY(ColoriSimili(ColoreDipinto(pagina, {pagina->width() - 1, basso}), 0xE0E0E0));
        // Values white on &H808080; the purchase price right-aligned, not bold.
        auto* acquisto = p.c<QLabel>("lbDettaglioOccihale_10");
        QCOMPARE(acquisto->text(), QString("€ 31,50"));
        QCOMPARE(ColoreDipinto(acquisto, {1, 1}), 0x808080u);
        QVERIFY(!acquisto->font().bold());
        QVERIFY(TestoChiaroADestra(acquisto));
        // The accessory page: the public price bold and right-aligned, the purchase price right-aligned.
        QTest::mouseClick(p.c("lbDettaglio_1"), Qt::LeftButton);
        s.imgMenu_Click(4);
        QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
        auto* pubblico = p.c<QLabel>("lbDettaglioAcc_3");
        QCOMPARE(pubblico->text(), QString("€ 8,00"));
        QVERIFY(pubblico->font().bold());
        QVERIFY(TestoChiaroADestra(pubblico));
        QVERIFY(TestoChiaroADestra(p.c("lbDettaglioAcc_4")));
        QCOMPARE(ColoreDipinto(pubblico, {1, 1}), 0x808080u);
    }

    // ---- search tabs ---------------------------------------------------------------------------------

    void leSchedeDiRicercaCiStanno() {
        ShowroomProva p;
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
            {"cbOrd_2", "Famiglia"},    {"cbOrd_1", "Linea"},       {"txModello_0", "Modello"},
            {"cbOrd_3", "Colore"},      {"cbOrd_4", "Calibro"},     {"cbOrd_5", "Tipo lente"},
            {"cbOrd_6", "Portatore"},   {"cbOrd_13", "Materiale"},  {"txModello_1", "Modello"},
            {"cbOrd_14", "Tipo lente"}, {"txModello_2", "Modello"}, {"cbOrd_7", "Materiale"},
            {"cbOrd_8", "Indice"},      {"cbOrd_9", "Trattamento"}, {"cbOrd_10", "Diametro"},
            {"cbOrd_11", "Sfero"},      {"cbOrd_12", "Cilindro"},   {"txModello_3", "Modello"}};
        for (const auto& [campo, didascalia] : campi)
            QTest::newRow(campo) << campo << didascalia;
    }
    void ogniCampoHaPerNomeLaSuaDidascalia() {
        QFETCH(QString, campo);
        QFETCH(QString, didascalia);
        ShowroomProva p;
        p.apri(0);
        auto* schede = p.c<SchedeAttive>("ssTab_Principale");
        QCOMPARE(DifettoNomeCampo(p.schermo.get(), campo, didascalia, schede), QString());
        QCOMPARE(CampiSenzaNome(schede).join(" | "), QString());
    }

    // ---- the design's looks ----------------------------------------------------------------------------

    void iSuggerimentiDelleAzioni() {
        ShowroomProva p;
        p.apri(0);
        for (auto [nome, testo] : {std::pair{"imgDettaglioArticolo", "Dettaglio Articolo"},
                                   std::pair{"imgAggiungiCarrello", "Aggiungi Articolo al Carrello"}}) {
            QWidget* w = p.c(nome);
            QHelpEvent e(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
            QApplication::sendEvent(w, &e);
            QTRY_COMPARE(QToolTip::text(), QString(testo));
            QToolTip::hideText();
        }
    }

    void iColoriDelDisegno() {
        ShowroomProva p;
        p.apri(0);
        // The legend's swatch of the own warehouse &HC000, the rows' green.
        QWidget* verde = p.c<LegendaDisponibilita>("picLegenda")->findChild<QWidget*>("shpPronta");
        QVERIFY(verde);
        QCOMPARE(ColoreDipinto(verde, verde->rect().center()), 0x00C000u);
        // The frame of the family on show: border &HC00000, the header band seen through it.
        QWidget* testata = p.c("picTestata");
        QWidget* cornice = p.c("shpMenu_0");
        QVERIFY(cornice->isVisible());
        const QRect r = cornice->geometry();
        const int y = r.center().y();
        QVERIFY2(ColoriSimili(ColoreDipinto(testata, {r.left(), y}), 0xC00000, 24),
                 qPrintable(QString::number(ColoreDipinto(testata, {r.left(), y}), 16)));
        QCOMPARE(ColoreDipinto(testata, {r.left() + 4, y}), ColoreDipinto(testata, {r.left() - 4, y}));
        // The search button's frame &HE0E0E0.
        QWidget* cerca = p.c("shpShape");
        QVERIFY(ColoriSimili(ColoreDipinto(cerca, {0, cerca->height() / 2}), 0xE0E0E0));
        // The prompt: &HC0C0C0, Verdana 18 pt bold.
        auto* prompt = p.c<QLabel>("lbRicerca");
        QCOMPARE(prompt->font().pointSizeF(), 18.0);
        QVERIFY(prompt->font().bold());
        QVERIFY(PixelDelColore(prompt, 0xC0C0C0) > 40);
        // The large photo window: 6975 × 5235 twips on &HE0E0E0, framed by its shape.
        p.vaiA("F01");
        QTest::mouseClick(p.c("imgFoto"), Qt::LeftButton);
        QWidget* larga = p.c("picFotoLarga");
        QCOMPARE(larga->size(), QSize(PixelDaTwips(6975), PixelDaTwips(5235)));
        QCOMPARE(ColoreDipinto(larga, {6, larga->height() - 6}), 0xE0E0E0u);
        QCOMPARE(p.c("Shape3")->geometry(), larga->rect());
    }

    // The pointer over a menu caption highlights nothing; over a picture it does.
    void lEvidenziazioneSoloSulleImmagini() {
        ShowroomProva p;
        p.apri(0);
        QWidget* immagine = p.c("imgMenu_4");
        auto* didascalia = p.c<QLabel>("lbMenu_4");
        const int riposo = immagine->y();
        const int rosso = PixelDelColore(didascalia, 0x0000FF);
        sopra(didascalia);
        QCOMPARE(immagine->y(), riposo);
        QCOMPARE(PixelDelColore(didascalia, 0x0000FF), rosso);
        QCOMPARE(p.stato.UltimoMenuEvidenziato, 0);
        sopra(immagine);
        QCOMPARE(immagine->y(), PixelDaTwips(100));
        QVERIFY(PixelDelColore(didascalia, 0x0000FF) > rosso);
    }

    void ogniControlloHaIlSuoNome() {
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        QStringList nomi{"griDati",
                         "adoMarchio",
                         "ssTab_Principale",
                         "shpShape",
                         "imgCerca",
                         "lbRicerca",
                         "cmTips",
                         "imgFoto",
                         "lbNonDisp",
                         "imgBack",
                         "lineEsci",
                         "picLegenda",
                         "imgDettaglioArticolo",
                         "imgAggiungiCarrello",
                         "lbTastiMenu_0",
                         "lbTastiMenu_1",
                         "picQuantita",
                         "picQuantita1",
                         "lbModello1",
                         "lbCosto",
                         "lbMoltiplicatore",
                         "lbTotale",
                         "txQuantita1",
                         "picTipo",
                         "cbTipo",
                         "picPotere",
                         "txPotere",
                         "cmdPotere_0",
                         "cmdPotere_1",
                         "picVariante",
                         "cbVarianti",
                         "picUm",
                         "optUM_0",
                         "optUM_1",
                         "picCilindro",
                         "txCilindro",
                         "cmdCilindro_0",
                         "cmdCilindro_1",
                         "picTorica",
                         "picMultifocali",
                         "lbFuoriCamp",
                         "lbUltimoPotere",
                         "lbUltimaQta",
                         "lbUltimoArticolo",
                         "lbUltimoAsse",
                         "lbUltimoCilindro",
                         "txNotaRiga",
                         "cmdPiuMeno_0",
                         "cmdPiuMeno_1",
                         "lbAcquisto1",
                         "lbTotale1",
                         "lbAggiungi1",
                         "shpAggiungi1",
                         "lbConfidienz_2",
                         "lbQuantitaCarrello_0",
                         "lbQuantitaCarrello_1",
                         "picDettaglio",
                         "lbDettaglio_0",
                         "lbDettaglio_1",
                         "ssTabDettaglio",
                         "picDettaglio1",
                         "imgDettaglio",
                         "imgDettaglio4",
                         "picFotoLarga",
                         "imgFotoLarga",
                         "lbModello",
                         "cmdChiudi",
                         "Shape3"};
        for (int k : {0, 1, 4, 5})
            nomi << QString("imgMenu_%1").arg(k) << QString("lbMenu_%1").arg(k)
                 << QString("shpMenu_%1").arg(k);
        for (int k = 0; k <= 14; ++k)
            nomi << QString("cbOrd_%1").arg(k);
        for (int k = 0; k <= 3; ++k)
            nomi << QString("txModello_%1").arg(k);
        for (int k = 0; k <= 2; ++k)
            nomi << QString("lbConfid_%1").arg(k);
        for (int k = 0; k <= 10; ++k)
            nomi << QString("lbDettaglioOccihale_%1").arg(k);
        for (int k = 0; k <= 5; ++k)
            nomi << QString("lbDettaglioAcc_%1").arg(k);
        QStringList mancanti;
        for (const QString& nome : nomi)
            if (!s.findChild<QObject*>(nome)) mancanti << nome;
        QCOMPARE(mancanti.join(" "), QString());
    }
};

QTEST_MAIN(TestAspettoShowroom)
#include "tst_AspettoShowroom.moc"
