// The road of one showroom order, as an optician walks it: the program starts, the optician logs in, the
// home page's private-label tile opens the showroom on its frames, a double click opens a pre-mounted
// glass, the power stepper picks +2,50, F10 adds it; the family menu moves to the accessories, a case is
// opened with a double click, its variant chosen, F10 adds it; back on the home page, the cart from its menu,
// F10 sends, and the order's header and lines stand on the server while the cart is empty.
#include "CasellaCombinata.h"
#include "EtichettaAttiva.h"
#include "PannelloShowroom.h"
#include "Recordset.h"
#include "ShowroomProva.h"
#include "StradaOrdineProva.h"

#include <QPushButton>
#include <QScopeGuard>

class TestStradaOrdineShowroom : public QObject {
    Q_OBJECT

    StradaOrdineProva strada;

private slots:
    void cleanup() { strada.chiudi(); }

    void dallAvvioAllOrdineSulServer() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(RigheHomeBase) + QString::fromUtf8(CatalogoShowroom)),
                 QString());
        fmHomePage* home = strada.avviaEAccedi();
        QVERIFY(home);
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));
        AmbienteProva& amb = *strada.amb;

        bool vetrina = false;
        AmbienteHome::allaFinestraModale(
            home,
            [&](QWidget* w) {
                auto* s = qobject_cast<fmShowRoom*>(w);
                QVERIFY(s);
                auto chiudi = qScopeGuard([s] { s->imgBack_Click(); });
                QCOMPARE(s->famiglia(), QString("MONTATURE"));
                auto* griglia = Controllo<GrigliaDati>(s, "griDati");
                const int riga = RigaArticolo(griglia, "P01");
                QVERIFY(riga >= 0);
                DoppioClicRiga(griglia, riga);
                PannelloShowroom* pannello = s->pannelloQuantita();
                QVERIFY(pannello->aperto());
                // +1,00 up three steps of 0,50.
                auto* piu = Controllo<QPushButton>(pannello, "cmdPotere_0");
                for (int i = 0; i < 3; ++i)
                    QTest::mouseClick(piu, Qt::LeftButton);
                QCOMPARE(Controllo<QLineEdit>(pannello, "txPotere")->text(), QString("+2,50"));
                Premi(s, Qt::Key_F10);
                QCOMPARE(amb.dialoghi.testi(), QStringList());
                QCOMPARE(home->lbQtaCarrello->text(), QString("( 1pz )"));
                // The panel stays open for a further power; Esc closes it and the menu answers again.
                Premi(s, Qt::Key_Escape);
                QVERIFY(!pannello->aperto());
                QTest::mouseClick(Controllo(s, "imgMenu_4"), Qt::LeftButton);
                QCOMPARE(s->famiglia(), QString("ACCESSORI"));
                DoppioClicRiga(griglia, RigaArticolo(griglia, "A01"));
                QVERIFY(pannello->aperto());
                Controllo<CasellaCombinata>(pannello, "cbVarianti")->selezionaIndice(1);
                QTest::mouseClick(Controllo<QPushButton>(pannello, "cmdPiuMeno_0"), Qt::LeftButton);
                Premi(s, Qt::Key_F10);
                QCOMPARE(amb.dialoghi.testi(), QStringList());
                QVERIFY(!pannello->aperto());
                QCOMPARE(home->lbQtaCarrello->text(), QString("( 3pz )"));
                vetrina = true;
            },
            // The screen is shown before its first family has loaded.
            [](QWidget* w) {
                auto* griglia = w->findChild<QWidget*>("griDati");
                return griglia && griglia->isVisible();
            });
        QTest::mouseClick(home->lbCategorie[0], Qt::LeftButton);
        QVERIFY(vetrina);
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 3pz )"));

        QVERIFY(strada.inviaCarrello(home));

        const auto server = ServerProva::connessione();
        Recordset testa = StradaOrdineProva::testaOrdine();
        QCOMPARE(testa.recordCount(), 1);
        QCOMPARE(QStringList({testa.text("codice_cliente"), testa.text("stato"), testa.text("pezzi")}),
                 QStringList({"RSS001", "DA EVADERE", "3"}));
        Recordset righe =
            server->interroga("SELECT Genere, codice_articolo, descrizione, Quantita, udm, unitario, "
                              "Totale FROM lc_ordine_corpo WHERE id_ordine = ? ORDER BY id",
                              {testa.value("id")});
        QCOMPARE(righe.recordCount(), 2);
        QCOMPARE(
            QStringList({righe.text("Genere"), righe.text("codice_articolo"), righe.text("descrizione"),
                         righe.text("Quantita"), righe.text("udm"), righe.valuta("unitario").testoSql()}),
            QStringList({"Marchio", "P01", "PREMONTATI READ LETTURA NERO 50 TIPO: Montatura Completa +2,50",
                         "1", "PZ", "7.9000"}));
        righe.moveNext();
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("descrizione"),
                              righe.text("Quantita"), righe.valuta("Totale").testoSql()}),
                 QStringList({"A01", "ACCESSORI:  ASTUCCIO - BLU", "2", "5.0000"}));
        QCOMPARE(DatabaseLocaleProva::valore(strada.locale, "select count(*) from Carrello"), QString("0"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));
    }
};

QTEST_MAIN(TestStradaOrdineShowroom)
#include "tst_StradaOrdineShowroom.moc"
