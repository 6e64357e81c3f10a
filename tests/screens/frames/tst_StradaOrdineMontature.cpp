// The road of one designer-frames order, as an optician walks it: the program starts, the optician logs
// in, the home page's "Firmato Collezione" tile opens the frames catalogue, a search of a line and a model
// finds the frame, Enter opens its quantity panel, the numeric-pad plus makes two pieces, F10 adds it;
// the catalogue closes, the home page counts the pieces, the cart opens from the home page's menu, F10
// sends, and the order's header and line stand on the server while the cart is empty.
#include "AmbienteHome.h"
#include "Avvio.h"
#include "BrowserFinto.h"
#include "CasellaCombinata.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "EtichettaAttiva.h"
#include "GrigliaDati.h"
#include "MontatureFirmateProva.h"
#include "MontatureProva.h"
#include "Navigazione.h"
#include "PannelloOcchiali.h"
#include "Recordset.h"
#include "StradaOrdineProva.h"
#include "fmHomePage.h"
#include "fmLogin.h"
#include "fmMontatureFirmate.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>

class TestStradaOrdineMontature : public QObject {
    Q_OBJECT

    StradaOrdineProva strada;

private slots:
    void cleanup() { strada.chiudi(); }

    void dallAvvioAllOrdineSulServer() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(RigheHomeBase) + MontatureProva::sql() +
                                     QString::fromUtf8(ElenchiMontature)),
                 QString());
        // The shared rows' photos are no pictures: this road shows frames without photos.
        ServerProva::connessione()->esegui("DELETE FROM lc_articoli_foto");
        fmHomePage* home = strada.avviaEAccedi();
        QVERIFY(home);
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));

        bool catalogo = false;
        AmbienteHome::allaFinestraModale(home, [&](QWidget* w) {
            auto* s = qobject_cast<fmMontatureFirmate*>(w);
            QVERIFY(s);
            auto chiudi = qScopeGuard([s] {
                if (s->isVisible()) s->imgBack_Click();
            });
            QCOMPARE(s->schedaAttiva(), 1);
            Controllo<CasellaCombinata>(s, "cbDati_2")->impostaTesto(QStringLiteral("AURORA"));
            auto* modello = Controllo<QLineEdit>(s, "txDati_2");
            modello->setFocus();
            QTest::keyClicks(modello, QStringLiteral("TONDO 52"));
            QTest::keyClick(modello, Qt::Key_Return);
            QCOMPARE(Controllo<QLabel>(s, "lbArticoliTrovati")->text(), QString("Occhiali trovati: 1"));
            Premi(s, Qt::Key_Return);
            QVERIFY(s->pannelloQuantita()->aperto());
            Premi(s, Qt::Key_Plus, Qt::KeypadModifier);
            Premi(s, Qt::Key_F10);
            QCOMPARE(strada.amb->dialoghi.testi(), QStringList());
            QVERIFY(!s->pannelloQuantita()->aperto());
            QCOMPARE(home->lbQtaCarrello->text(), QString("( 2pz )"));
            // Esc with no panel open: back to the home page.
            Premi(s, Qt::Key_Escape);
            QVERIFY(!s->isVisible());
            catalogo = true;
        });
        QTest::mouseClick(home->lbCategorie[7], Qt::LeftButton);
        QVERIFY(catalogo);
        QCOMPARE(DatabaseLocaleProva::valore(strada.locale,
                                             "select codice || ' ' || Quantita || ' ' || totale_acquisto "
                                             "|| ' ' || Categoria || ' ' || altro1 from Carrello"),
                 QString("8001 2 91.0 MONTFIRM A"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 2pz )"));

        QVERIFY(strada.inviaCarrello(home));

        const auto server = ServerProva::connessione();
        Recordset testa = StradaOrdineProva::testaOrdine();
        QCOMPARE(testa.recordCount(), 1);
        QCOMPARE(QStringList({testa.text("codice_cliente"), testa.text("stato"), testa.text("pezzi")}),
                 QStringList({"RSS001", "DA EVADERE", "2"}));
        Recordset righe =
            server->interroga("SELECT codice_articolo, tot_pezzi, udm, unitario FROM lc_ordine_corpo "
                              "WHERE id_ordine = ? ORDER BY id",
                              {testa.value("id")});
        QCOMPARE(righe.recordCount(), 1);
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("tot_pezzi"), righe.text("udm"),
                              righe.valuta("unitario").testoSql()}),
                 QStringList({"8001", "2", "PZ", "45.5000"}));
        QCOMPARE(DatabaseLocaleProva::valore(strada.locale, "select count(*) from Carrello"), QString("0"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));
    }
};

QTEST_MAIN(TestStradaOrdineMontature)
#include "tst_StradaOrdineMontature.moc"
