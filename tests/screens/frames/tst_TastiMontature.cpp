// The designer-frames screen's key table, pressed as the shop presses it: real key events to the control
// that has the focus (a search text box, a search combo or the frames grid on the list; the quantity,
// the note or the part-type combo in the quantity panel; the detail panel opened from any of the first
// three). The numeric pad's plus and minus step the quantity, open panel or not; Enter adds, else opens
// the panel for the current frame, else searches; F10 adds; F11 only ever switches confidential mode on;
// Esc closes the detail panel, else the quantity panel, else the screen. Every key the screen acts on
// acts once and types nothing into the focused control. And the focus colours of the frames' search
// fields as the screen paints them, its style sheet and all.
#include "MontatureFirmateProva.h"

#include "ColoriDipintiProva.h"
#include "FotoProva.h"
#include "MontatureProva.h"
#include "PannelloOcchiali.h"
#include "TastiCatalogoProva.h"

namespace {

CatalogoInProva Catalogo(MontatureFirmateProva& p) {
    return {p.schermo.get(), &p.occhiali(), p.c("imgDettaglioArticolo"), p.c("picDettaglio"),
            p.c("picQuantita")};
}

} // namespace

class TestTastiMontature : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql() + QString::fromUtf8(ElenchiMontature)), QString());
        auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)",
                   {QString("8001"), QString("8001.jpg"), JpegProva(Qt::red)});
    }

    void tabellaDeiTasti_data() {
        QTest::addColumn<QString>("stato");
        QTest::addColumn<QString>("fuoco");
        QTest::addColumn<QList<int>>("tasti");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("righe");          // cart lines added
        QTest::addColumn<bool>("confidenziale"); // it is switched off before the keys
        QTest::addColumn<QString>("quantita");   // the quantity field's text afterwards
        QTest::addColumn<int>("ricerche");       // frames searches run by the keys

        const QString elenco[] = {"txDati_2", "cbDati_2", "griDatiOcchiali"};
        for (const QString& f : elenco) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("list, %s: Esc leaves", n.data())
                << "elenco" << f << QList<int>{27} << "chiuso" << 0 << false << "1" << 0;
            QTest::addRow("list, %s: Enter opens the panel for the frame", n.data())
                << "elenco" << f << QList<int>{13} << "quantita" << 0 << false << "1" << 0;
            QTest::addRow("list, %s: F10 does nothing", n.data())
                << "elenco" << f << QList<int>{121} << "elenco" << 0 << false << "1" << 0;
            QTest::addRow("list, %s: F11 twice keeps it on", n.data())
                << "elenco" << f << QList<int>{122, 122} << "elenco" << 0 << true << "1" << 0;
            QTest::addRow("list, %s: the keypad steps the closed panel's quantity", n.data())
                << "elenco" << f << QList<int>{107, 107, 107, 109} << "elenco" << 0 << false << "3" << 0;
        }
        const QString quantita[] = {"txQuantita1", "txNotaRiga", "cbTipo"};
        for (const QString& f : quantita) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("panel, %s: Esc closes the panel only", n.data())
                << "quantita" << f << QList<int>{27} << "elenco" << 0 << false << "1" << 0;
            QTest::addRow("panel, %s: Esc twice leaves", n.data())
                << "quantita" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "1" << 0;
            QTest::addRow("panel, %s: Enter adds", n.data())
                << "quantita" << f << QList<int>{13} << "elenco" << 1 << false << "1" << 0;
            QTest::addRow("panel, %s: F10 adds", n.data())
                << "quantita" << f << QList<int>{121} << "elenco" << 1 << false << "1" << 0;
            QTest::addRow("panel, %s: F11", n.data())
                << "quantita" << f << QList<int>{122} << "quantita" << 0 << true << "1" << 0;
            QTest::addRow("panel, %s: the keypad steps the quantity", n.data())
                << "quantita" << f << QList<int>{107, 107, 109} << "quantita" << 0 << false << "2" << 0;
        }
        for (const QString& f : elenco) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("detail, %s: Esc closes the detail only", n.data())
                << "dettaglio" << f << QList<int>{27} << "elenco" << 0 << false << "1" << 0;
            QTest::addRow("detail, %s: Esc twice leaves", n.data())
                << "dettaglio" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "1" << 0;
            // With the grid hidden Enter is the search, which hides the detail.
            QTest::addRow("detail, %s: Enter searches again", n.data())
                << "dettaglio" << f << QList<int>{13} << "elenco" << 0 << false << "1" << 1;
            QTest::addRow("detail, %s: F10 does nothing", n.data())
                << "dettaglio" << f << QList<int>{121} << "dettaglio" << 0 << false << "1" << 0;
            QTest::addRow("detail, %s: F11", n.data())
                << "dettaglio" << f << QList<int>{122} << "dettaglio" << 0 << true << "1" << 0;
            QTest::addRow("detail, %s: the keypad steps the quantity", n.data())
                << "dettaglio" << f << QList<int>{107} << "dettaglio" << 0 << false << "2" << 0;
        }
    }
    void tabellaDeiTasti() {
        QFETCH(QString, stato);
        QFETCH(QString, fuoco);
        QFETCH(QList<int>, tasti);
        QFETCH(QString, atteso);
        QFETCH(int, righe);
        QFETCH(bool, confidenziale);
        QFETCH(QString, quantita);
        QFETCH(int, ricerche);
        MontatureFirmateProva p;
        fmMontatureFirmate& s = p.apri(0);
        p.cercaOcchiali("AURORA", "TONDO 52");
        QCOMPARE(p.codiciOcchiali(), QStringList({"8001"}));
        // The quantity of the panel the last opening left (the panel opens at 1).
        p.c<QLineEdit>("txQuantita1")->setText("1");
        sessione().ModalitaConfidenziale = false;
        s.GestioneConfidenziale();
        const CatalogoInProva c = Catalogo(p);
        c.porta(stato, p.c(fuoco));
        if (QTest::currentTestFailed()) return;
        const auto* campo = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        const QString testoPrima = campo ? campo->text() : QString();
        // A search the keys start is seen by its count label, emptied first.
        p.c<QLabel>("lbArticoliTrovati")->clear();
        for (int codice : tasti)
            QVERIFY(CodiceAlFuoco(codice));
        QCOMPARE(c.stato(), atteso);
        QCOMPARE(int(p.righeCarrello()), righe);
        QCOMPARE(sessione().ModalitaConfidenziale, confidenziale);
        QCOMPARE(p.c<QLineEdit>("txQuantita1")->text(), quantita);
        QCOMPARE(p.testo("lbArticoliTrovati").isEmpty(), ricerche == 0);
        // The keys typed nothing into the focused text box (the quantity's own is the stepped one).
        if (campo && campo->objectName() != "txQuantita1") QCOMPARE(campo->text(), testoPrima);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // A search field clicked takes 0xC0E0FF; left, 0xEFEFE4 with a number black above zero and red
    // otherwise, any other text in the colour it had.
    void coloriDelFuoco_data() {
        ColonneColoriFuoco();
        RigaColoriFuoco("size above zero", "txDati_3", "52", "nero");
        RigaColoriFuoco("size zero", "txDati_3", "0", "rosso");
        RigaColoriFuoco("bridge below zero", "txDati_4", "-2", "rosso");
        RigaColoriFuoco("colour, a number", "txDati_6", "140", "nero");
        RigaColoriFuoco("colour number with a decimal comma", "txDati_1", "1,5", "nero");
        RigaColoriFuoco("model text", "txDati_2", "TONDO", "altro");
        RigaColoriFuoco("line combo", "cbDati_2", "AURORA", "altro");
        RigaColoriFuoco("genre combo, untouched", "cbDati_0", "", "altro");
    }
    void coloriDelFuoco() {
        MontatureFirmateProva p;
        p.apri(0);
        VerificaColoriFuoco(p.schermo.get(), p.c("txDati_5"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }

    // Opening a search combo's list leaves it the focus: it keeps the focus colour meanwhile.
    void laTendinaLasciaIlFuoco() {
        MontatureFirmateProva p;
        p.apri(0);
        auto* linea = p.c<CasellaCombinata>("cbDati_2");
        QVERIFY(DaiFuoco(linea));
        linea->showPopup();
        QTRY_VERIFY(linea->view()->isVisible());
        QCOMPARE(SfondoDipinto(linea), QColor(0xFF, 0xE0, 0xC0));
        linea->hidePopup();
        QCOMPARE(SfondoDipinto(linea), QColor(0xFF, 0xE0, 0xC0));
    }
};

QTEST_MAIN(TestTastiMontature)
#include "tst_TastiMontature.moc"
