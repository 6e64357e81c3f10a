// The photo beside the lens catalogue's grid and the article detail panel, against the tests' server
// with stored photos: the photo follows the current row (a stored photo, a Null or empty name, a name
// with no stored photo, an unreadable one), never the photo of the article before; the detail page of
// each family with its amounts, confidential mode, a Null value after an article that had one, opening
// and closing, Esc; the enlarged-photo window with its drag and its close button.
#include "ContattologiaProva.h"

#include "FotoProva.h"
#include "SchedeAttive.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

class TestFotoDettaglioContattologia : public QObject {
    Q_OBJECT

    // Makes the article `codice` the grid's current row, as a click on it does, and waits for its photo.
    static void vaiA(ContattologiaProva& p, const QString& codice) {
        const int riga = p.codici().indexOf(codice);
        QVERIFY2(riga >= 0, qPrintable(codice));
        p.griglia().impostaRecordCorrente(riga);
        QVERIFY(FotoFerme(p.schermo.get()));
    }

    static void clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b); }

    // A key as the optician types it: to the control with the focus, else to the window.
    static void tasto(QWidget& schermo, Qt::Key k) {
        QWidget* fuoco = schermo.focusWidget();
        QTest::keyClick(fuoco ? fuoco : &schermo, k);
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(ArticoliProva), QString());
        auto cn = ServerProva::connessione();
        // L01 and Q01 have their photo; L03's bytes are no picture; L05's name is stored for another code
        // only, so L05 has no photo.
        const QString foto = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
        cn->esegui(foto, {QString("L01"), QString("l01.jpg"), JpegProva(Qt::red)});
        cn->esegui(foto, {QString("Q01"), QString("q01.jpg"), JpegProva(Qt::blue)});
        cn->esegui(foto, {QString("L03"), QString("l03.jpg"), QByteArray("non una foto")});
        cn->esegui(foto, {QString("L99"), QString("l05.jpg"), JpegProva(Qt::blue)});
    }

    void laFotoSegueLaRiga_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("foto");
        QTest::addColumn<bool>("riquadroNascosto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("Null name") << "L02"
                                   << "none" << false << "";
        QTest::newRow("empty name: the photo box hidden too") << "L04"
                                                              << "none" << true << "";
        QTest::newRow("a name with no stored photo") << "L05"
                                                     << "none" << false << "";
        QTest::newRow("stored bytes that are no picture")
            << "L03"
            << "none" << false << "Attenzione, immagine non riconosciuta.";
    }
    void laFotoSegueLaRiga() {
        QFETCH(QString, codice);
        QFETCH(QString, foto);
        QFETCH(bool, riquadroNascosto);
        QFETCH(QString, messaggio);
        ContattologiaProva p;
        p.apri(0);
        auto* imgFoto = p.c<QLabel>("imgFoto");
        auto* lbNonDisp = p.c<QLabel>("lbNonDisp");
        // The first row (L02, no photo name) as the load leaves it.
        QCOMPARE(p.codici().first(), QString("L02"));
        QCOMPARE(ColoreFoto(imgFoto), QString("none"));
        QVERIFY(lbNonDisp->isVisible());
        QCOMPARE(lbNonDisp->text(), QString("foto non disponibile"));

        // An article with its photo, then the case: the earlier photo never stays.
        vaiA(p, "L01");
        QCOMPARE(ColoreFoto(imgFoto), QString("red"));
        QVERIFY(imgFoto->isVisible());
        QVERIFY(!lbNonDisp->isVisible());
        vaiA(p, codice);
        QCOMPARE(ColoreFoto(imgFoto), foto);
        QCOMPARE(imgFoto->isHidden(), riquadroNascosto);
        QVERIFY(lbNonDisp->isVisible());
        QCOMPARE(p.ambiente.dialoghi.ultimo(), messaggio);
        // Back to an article with a photo: shown again.
        vaiA(p, "L01");
        QCOMPARE(ColoreFoto(imgFoto), QString("red"));
        QVERIFY(imgFoto->isVisible());
        QVERIFY(!lbNonDisp->isVisible());
    }

    // Photos of a camera's size are shown, kept at the size shown, after a row change by the keyboard, and
    // in the enlarged window.
    void unaFotoDiFotocamera_data() { MisureFotocamera(); }
    void unaFotoDiFotocamera() {
        QFETCH(QSize, misura);
        ContattologiaProva p;
        const QString difetto = DifettoFotocameraInCatalogo(p, "L01", "l01.jpg", misura);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        clic(p.c("imgFoto"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
    }

    void unaRicercaMostraLaFotoDellaNuovaRiga() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        vaiA(p, "L01");
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("red"));
        p.c<QLineEdit>("txModello_1")->setText("MULTIFOCAL");
        s.imgCerca_Click();
        QVERIFY(FotoFerme(&s));
        QCOMPARE(p.codici(), QStringList{"L05"});
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("none"));
        QVERIFY(p.c("lbNonDisp")->isVisible());
    }

    void elencoVuoto() {
        ContattologiaProva p(7);
        fmContattologia& s = p.apri(0);
        QCOMPARE(p.codici(), QStringList());
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), QString("none"));
        QVERIFY(p.c("lbNonDisp")->isVisible());
        // The detail command does nothing without articles.
        s.imgDettaglioArticolo_Click();
        s.lbTastiMenu_Click(0);
        QVERIFY(p.c("picDettaglio")->isHidden());
        QVERIFY(p.c("griDati")->isVisible());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void dettaglioPerFamiglia_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("foto");          // the page photo's picture
        QTest::addColumn<QStringList>("valori");    // label=text
        QTest::addColumn<QStringList>("riservati"); // hidden in confidential mode
        QTest::addColumn<QStringList>("didascalie");
        QTest::newRow("contact lenses")
            << 0 << "L01" << 1 << "red"
            << QStringList{"lbDettaglioLac_3=AIR OPTIX AQUA", "lbDettaglioLac_0=L01",
                           "lbDettaglioLac_13=€ 10,50", "lbDettaglioLac_14=€ 9,75",
                           "lbDettaglioLac_15=€ 8,90"}
            << QStringList{"lbDettaglioLac_13", "lbDettaglioLac_14", "lbDettaglioLac_15"}
            << QStringList{"Modello", "Codice", "Acquisto 1pz", "Acquisto 12pz", "Acquisto 36pz"};
        QTest::newRow("solutions") << 1 << "Q01" << 2 << "blue"
                                   << QStringList{"lbDettaglioLiq_2=OPTI-FREE PUREMOIST 300ML",
                                                  "lbDettaglioLiq_0=Q01", "lbDettaglioLiq_4=€ 6,50",
                                                  "lbDettaglioLiq_5=€ 5,90", "lbDettaglioLiq_6=12"}
                                   << QStringList{"lbDettaglioLiq_4", "lbDettaglioLiq_5"}
                                   << QStringList{"Modello", "Codice", "Confidenziale Cartone",
                                                  "Pezzi per Cartone"};
        QTest::newRow("lenses, no photo")
            << 2 << "N02" << 3 << "none"
            << QStringList{"lbDettaglioLof_2=STYLIS 1.67", "lbDettaglioLof_0=N02", "lbDettaglioLof_4=€ 42,00"}
            << QStringList{"lbDettaglioLof_4"} << QStringList{"Modello", "Codice"};
    }
    void dettaglioPerFamiglia() {
        QFETCH(int, indiceMenu);
        QFETCH(QString, codice);
        QFETCH(int, pagina);
        QFETCH(QString, foto);
        QFETCH(QStringList, valori);
        QFETCH(QStringList, riservati);
        QFETCH(QStringList, didascalie);
        ContattologiaProva p;
        fmContattologia& s = p.apri(indiceMenu);
        vaiA(p, codice);
        clic(p.c("imgDettaglioArticolo"));

        QWidget* pannello = p.c("picDettaglio");
        QVERIFY(pannello->isVisible());
        QCOMPARE(pannello->size(), QSize(627, 329));
        // Centred on the window's outer size.
        QCOMPARE(pannello->pos(),
                 QPoint(s.frameGeometry().width() / 2 - 627 / 2, s.frameGeometry().height() / 2 - 329 / 2));
        for (const char* nome : {"griDati", "ssTab_Principale", "shpShape", "imgCerca"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        QCOMPARE(p.c<SchedeAttive>("ssTabDettaglio")->schedaSelezionata(), pagina);
        for (const QString& v : valori)
            QCOMPARE(p.c<QLabel>(v.section('=', 0, 0))->text(), v.section('=', 1));
        QCOMPARE(ColoreFoto(p.c<QLabel>(QString("imgDettaglio%1").arg(pagina))), foto);
        QStringList mostrate;
        const QWidget* pagine = p.c<SchedeAttive>("ssTabDettaglio")->pagina(pagina);
        for (const QLabel* l : pagine->findChildren<QLabel*>(QRegularExpression("^lbArticoloDettaglio_")))
            mostrate << l->text();
        QCOMPARE(mostrate, didascalie);
        QCOMPARE(p.c<QLabel>("lbDettaglio_0")->text(), QString("DETTAGLIO ARTICOLO"));

        // Confidential mode hides the purchase prices, never their captions.
        tasto(s, Qt::Key_F11);
        for (const QString& v : valori) {
            const QString nome = v.section('=', 0, 0);
            QCOMPARE(p.c(nome)->isVisible(), !riservati.contains(nome));
        }
        for (const QLabel* l : pagine->findChildren<QLabel*>(QRegularExpression("^lbArticoloDettaglio_")))
            QVERIFY(l->isVisible());
        tasto(s, Qt::Key_F11);
        for (const QString& nome : riservati)
            QVERIFY(p.c(nome)->isVisible());

        // While the panel is open the family menu does nothing and the photo does not follow the row.
        s.imgMenu_Click(indiceMenu == 0 ? 2 : 1);
        QCOMPARE(s.famiglia(), indiceMenu == 0   ? QString("LENTI A CONTATTO FIRMATO")
                               : indiceMenu == 1 ? QString("LIQUIDI FIRMATO")
                                                 : QString("LENTI"));
        const QString primaFoto = ColoreFoto(p.c<QLabel>("imgFoto"));
        vaiA(p, p.codici().last() == codice ? p.codici().first() : p.codici().last());
        s.griDati_RowColChange();
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFoto")), primaFoto);

        // The "dettaglio" label closes it again, and the grid and search controls come back.
        s.lbTastiMenu_Click(0);
        QVERIFY(!pannello->isVisible());
        for (const char* nome : {"griDati", "ssTab_Principale", "shpShape", "imgCerca"})
            QVERIFY2(p.c(nome)->isVisible(), nome);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void unValoreNulloNonMostraQuelloPrecedente() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(1);
        vaiA(p, "Q01");
        s.imgDettaglioArticolo_Click();
        QCOMPARE(p.c<QLabel>("lbDettaglioLiq_6")->text(), QString("12"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgDettaglio2")), QString("blue"));
        s.lbDettaglio_Click(1);
        // Q03: no pieces per carton, no photo.
        vaiA(p, "Q03");
        s.imgDettaglioArticolo_Click();
        QCOMPARE(p.c<QLabel>("lbDettaglioLiq_0")->text(), QString("Q03"));
        QCOMPARE(p.c<QLabel>("lbDettaglioLiq_6")->text(), QString());
        QCOMPARE(p.c<QLabel>("lbDettaglioLiq_5")->text(), QString("€ 4,50"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgDettaglio2")), QString("none"));
        s.lbDettaglio_Click(1);
        // A price of 0 is an amount too.
        vaiA(p, "Q02");
        s.imgDettaglioArticolo_Click();
        QCOMPARE(p.c<QLabel>("lbDettaglioLiq_4")->text(), QString("€ 0,00"));
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void chiusuraDelDettaglio() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        QWidget* pannello = p.c("picDettaglio");
        // The title and its "X" both close the panel.
        for (const char* titolo : {"lbDettaglio_0", "lbDettaglio_1"}) {
            clic(p.c("lbTastiMenu_0"));
            QVERIFY(pannello->isVisible());
            clic(p.c(titolo));
            QVERIFY2(!pannello->isVisible(), titolo);
            QVERIFY(p.c("griDati")->isVisible());
        }
        // Esc closes the panel first, the screen only with the next Esc.
        s.imgDettaglioArticolo_Click();
        p.home.chiamate.clear();
        tasto(s, Qt::Key_Escape);
        QVERIFY(!pannello->isVisible());
        QVERIFY(s.isVisible());
        QVERIFY(p.c("imgCerca")->isVisible());
        QCOMPARE(p.home.chiamate, QStringList());
        tasto(s, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
        QCOMPARE(p.home.chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void laVoceDettaglioSiIngrandisceSopraLImmagine() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        auto* etichetta = p.c<QLabel>("lbTastiMenu_0");
        s.imgDettaglioArticolo_MouseMove();
        QVERIFY(etichetta->font().bold());
        QCOMPARE(etichetta->font().pointSize(), 13);
        s.Form_MouseMove();
        QVERIFY(!etichetta->font().bold());
    }

    void fotoIngrandita() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        QWidget* finestra = p.c("picFotoLarga");
        QVERIFY(finestra->isHidden());
        QCOMPARE(finestra->pos(), QPoint(201, 80));
        vaiA(p, "L01");
        clic(p.c("imgFoto"));
        QVERIFY(finestra->isVisible());
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));
        QCOMPARE(p.c<QLabel>("lbModello")->text(), QString("AIR OPTIX AQUA"));

        // It keeps the article it was opened for, also across another row and a search.
        vaiA(p, "L05");
        s.imgCerca_Click();
        QVERIFY(finestra->isVisible());
        QCOMPARE(p.c<QLabel>("lbModello")->text(), QString("AIR OPTIX AQUA"));
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("red"));

        // The picture and the caption drag it with the left button; the right button does nothing.
        for (const char* presa : {"imgFotoLarga", "lbModello"}) {
            auto* w = p.c(presa);
            const auto muovi = [&](QPoint da, QPoint a, Qt::MouseButtons tenuti) {
                QMouseEvent giu(QEvent::MouseMove, QPointF(da), QPointF(w->mapToGlobal(da)), Qt::NoButton,
                                tenuti, Qt::NoModifier);
                QApplication::sendEvent(w, &giu);
                const QPoint globale = w->mapToGlobal(da) + (a - da);
                QMouseEvent su(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(globale)),
                               QPointF(globale), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QMouseEvent sposta(QEvent::MouseMove, QPointF(w->mapFromGlobal(globale)), QPointF(globale),
                                   Qt::NoButton, tenuti, Qt::NoModifier);
                QApplication::sendEvent(w, &sposta);
                if (tenuti & Qt::LeftButton) QApplication::sendEvent(w, &su);
            };
            const QPoint prima = finestra->pos();
            const QPoint da(20, 10);
            muovi(da, da + QPoint(-15, 12), Qt::RightButton);
            QCOMPARE(finestra->pos(), prima);
            muovi(da, da + QPoint(-15, 12), Qt::LeftButton);
            QVERIFY2(finestra->pos() == prima + QPoint(-15, 12), presa);
        }

        // "X" closes it; the next click opens it with the photo of the new current article.
        clic(p.c<QPushButton>("cmdChiudi"));
        QVERIFY(!finestra->isVisible());
        QCOMPARE(p.codici(), QStringList({"L02", "L01", "L05", "L03", "L04"}));
        vaiA(p, "L02");
        clic(p.c("imgFoto"));
        QVERIFY(finestra->isVisible());
        QCOMPARE(ColoreFoto(p.c<QLabel>("imgFotoLarga")), QString("none"));
        QCOMPARE(p.c<QLabel>("lbModello")->text(), QString("ACUVUE OASYS"));
    }
};

QTEST_MAIN(TestFotoDettaglioContattologia)
#include "tst_FotoDettaglioContattologia.moc"
