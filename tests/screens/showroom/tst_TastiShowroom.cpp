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
#include "TastiProva.h"

#include <QLineEdit>

namespace {

// Where the screen stands: "chiuso", "dettaglio", "quantita" or "elenco".
QString Stato(ShowroomProva& p) {
    if (!p.schermo->isVisible()) return QStringLiteral("chiuso");
    if (p.c("picDettaglio")->isVisible()) return QStringLiteral("dettaglio");
    if (p.c("picQuantita")->isVisible()) return QStringLiteral("quantita");
    return QStringLiteral("elenco");
}

} // namespace

class TestTastiShowroom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(PreparaCatalogoShowroom(), QString()); }

    void tabellaDeiTasti_data() {
        QTest::addColumn<QString>("stato");         // where the keys are pressed
        QTest::addColumn<QString>("fuoco");         // the control clicked before
        QTest::addColumn<QList<int>>("tasti");      // key codes, pressed in turn
        QTest::addColumn<QString>("atteso");        // where the screen stands afterwards
        QTest::addColumn<int>("righe");             // cart lines added
        QTest::addColumn<bool>("confidenziale");    // confidential mode afterwards
        QTest::addColumn<QString>("testoDelFuoco"); // the focused text box's text, "-" not looked at

        // On the list: a model field, a filter combo, the grid.
        const QString elenco[] = {"txModello_0", "cbOrd_1", "griDati"};
        for (const QString& f : elenco) {
            const QByteArray n = f.toLatin1();
            const bool campo = f == "txModello_0";
            QTest::addRow("list, %s: Esc leaves", n.data())
                << "elenco" << f << QList<int>{27} << "chiuso" << 0 << false << "-";
            // Enter in a model field searches (and only that); elsewhere it opens the panel.
            QTest::addRow("list, %s: Enter", n.data())
                << "elenco" << f << QList<int>{13} << (campo ? "elenco" : "quantita") << 0 << false << "-";
            QTest::addRow("list, %s: F10 does nothing", n.data())
                << "elenco" << f << QList<int>{121} << "elenco" << 0 << false << "-";
            QTest::addRow("list, %s: F11", n.data())
                << "elenco" << f << QList<int>{122} << "elenco" << 0 << true << "-";
            QTest::addRow("list, %s: F11 twice", n.data())
                << "elenco" << f << QList<int>{122, 122} << "elenco" << 0 << false << "-";
            // The numeric pad starts nothing; a model field, which has no input type, takes the characters.
            QTest::addRow("list, %s: keypad plus and minus", n.data())
                << "elenco" << f << QList<int>{107, 109} << "elenco" << 0 << false << (campo ? "+-" : "-");
        }
        // The quantity panel of a frame, opened by Enter on the grid: the quantity (where the panel puts
        // the focus), the note, the frame-type combo.
        const QString quantita[] = {"txQuantita1", "txNotaRiga", "cbTipo"};
        for (const QString& f : quantita) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("panel, %s: Esc closes the panel only", n.data())
                << "quantita" << f << QList<int>{27} << "elenco" << 0 << false << "-";
            QTest::addRow("panel, %s: Esc twice leaves", n.data())
                << "quantita" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "-";
            QTest::addRow("panel, %s: Enter adds", n.data())
                << "quantita" << f << QList<int>{13} << "elenco" << 1 << false << "-";
            QTest::addRow("panel, %s: F10 adds", n.data())
                << "quantita" << f << QList<int>{121} << "elenco" << 1 << false << "-";
            QTest::addRow("panel, %s: F11", n.data())
                << "quantita" << f << QList<int>{122} << "quantita" << 0 << true << "-";
            QTest::addRow("panel, %s: keypad plus and minus", n.data())
                << "quantita" << f << QList<int>{107, 109} << "quantita" << 0 << false
                << (f == "txNotaRiga" ? "+-" : "-");
        }
        // The detail panel, opened while a text box, a combo or the grid had the focus.
        for (const QString& f : elenco) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("detail, %s: Esc closes the detail only", n.data())
                << "dettaglio" << f << QList<int>{27} << "elenco" << 0 << false << "-";
            QTest::addRow("detail, %s: Esc twice leaves", n.data())
                << "dettaglio" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "-";
            QTest::addRow("detail, %s: Enter, F10 and the keypad do nothing", n.data())
                << "dettaglio" << f << QList<int>{13, 121, 107, 109} << "dettaglio" << 0 << false << "-";
            QTest::addRow("detail, %s: F11", n.data())
                << "dettaglio" << f << QList<int>{122} << "dettaglio" << 0 << true << "-";
        }
    }
    void tabellaDeiTasti() {
        QFETCH(QString, stato);
        QFETCH(QString, fuoco);
        QFETCH(QList<int>, tasti);
        QFETCH(QString, atteso);
        QFETCH(int, righe);
        QFETCH(bool, confidenziale);
        QFETCH(QString, testoDelFuoco);
        ShowroomProva p;
        fmShowRoom& s = p.apri(0);
        p.vaiA("F01");
        // The panel and the detail are opened as the optician opens them: Enter on the grid, the detail
        // picture.
        if (stato == "quantita") {
            QVERIFY(DaiFuoco(&p.griglia()));
            QVERIFY(TastoAlFuoco(Qt::Key_Return));
            QCOMPARE(Stato(p), QString("quantita"));
            if (fuoco != "griDati") QVERIFY2(DaiFuoco(p.c(fuoco)), qPrintable(fuoco));
        } else {
            QVERIFY2(DaiFuoco(p.c(fuoco)), qPrintable(fuoco));
            if (stato == "dettaglio") {
                QTest::mouseClick(p.c("imgDettaglioArticolo"), Qt::LeftButton);
                QCOMPARE(Stato(p), QString("dettaglio"));
            }
        }
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (campo && testoDelFuoco != "-") campo->clear();
        for (int codice : tasti)
            QVERIFY(CodiceAlFuoco(codice));
        QCOMPARE(Stato(p), atteso);
        QCOMPARE(p.righeCarrello(), righe);
        QCOMPARE(sessione().ModalitaConfidenziale, confidenziale);
        if (testoDelFuoco != "-") {
            QVERIFY(campo);
            QCOMPARE(campo->text(), testoDelFuoco);
        }
        if (atteso == "chiuso") QCOMPARE(p.home.chiamate.last(), QString("menu+"));
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
        Q_UNUSED(s);
    }

    // A search field clicked paints 0xC0E0FF; left, 0xEFEFE4 with a number black above zero and red
    // otherwise, any other text in its own colour.
    void coloriDelFuoco_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("tinta");
        QTest::newRow("model, a number above zero") << "txModello_0"
                                                    << "12"
                                                    << "nero";
        QTest::newRow("model, zero") << "txModello_0"
                                     << "0"
                                     << "rosso";
        QTest::newRow("model text") << "txModello_0"
                                    << "tondo"
                                    << "altro";
        QTest::newRow("line combo") << "cbOrd_1"
                                    << ""
                                    << "altro";
        QTest::newRow("size combo") << "cbOrd_4"
                                    << ""
                                    << "altro";
    }
    void coloriDelFuoco() {
        QFETCH(QString, campo);
        QFETCH(QString, scritto);
        QFETCH(QString, tinta);
        ShowroomProva p;
        p.apri(0);
        VerificaColoriFuoco(p.c(campo), &p.griglia(), scritto, tinta);
        QCOMPARE(p.ambiente.dialoghi.testi().join(" | "), QString());
    }
};

QTEST_MAIN(TestTastiShowroom)
#include "tst_TastiShowroom.moc"
