// The road of one order, as an optician walks it: the program starts, the optician logs in, the home
// page's contact-lens tile opens the catalogue, a search finds the toric lens, a double click opens its
// purchase panel, the power stepper, axis and cylinder are picked, F10 adds it; the line stands in the
// local cart and the home page counts its pieces. The whole road goes on: a carton of solution from the
// catalogue's own family menu, the cart from the home page's menu with the price-list discount applied
// as it opens, F10 sends, and the order stands on the server while the cart is empty.
#include "AcquistoProva.h"
#include "CampoMascherato.h"
#include "EtichettaAttiva.h"
#include "Recordset.h"
#include "StradaOrdineProva.h"
#include "fmCarrello.h"
#include "fmContattologia.h"

#include <QApplication>
#include <QScopeGuard>

namespace {

template <class T = QWidget> T* figlio(QObject* dove, const QString& nome) {
    return Controllo<T>(dove, nome);
}

// A price-list rule for every customer: 10% off branded contact lenses from 2 pieces.
const char* const RegolaSconto =
    "INSERT INTO lc_prezzario (cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, "
    "Prezzo, Sconto) VALUES ('TUTTI', 'GENERE', 'LAC_FIRMATO', NULL, NULL, 2, 9999, '-', 0, 10);";

} // namespace

class TestStradaOrdineLenti : public QObject {
    Q_OBJECT

    StradaOrdineProva strada;
    std::unique_ptr<AmbienteProva>& amb = strada.amb;
    QString& locale = strada.locale;

    fmHomePage* avviaEAccedi() { return strada.avviaEAccedi(); }

    // On the open catalogue: searches "visioflex", opens the toric lens, picks -2,75, axis and
    // cylinder, two pieces, F10.
    void aggiungiTorica(fmContattologia* s, fmHomePage* home) {
        QCOMPARE(s->famiglia(), QString("LENTI A CONTATTO FIRMATO"));
        auto* modello = figlio<CampoMascherato>(s, "txModello_1");
        modello->setFocus();
        QTest::keyClicks(modello, QStringLiteral("visioflex"));
        QTest::keyClick(modello, Qt::Key_Return);
        auto* griglia = figlio<GrigliaDati>(s, "griDati");
        QCOMPARE(griglia->rowCount(), 2);
        DoppioClicRiga(griglia, 0);
        PannelloAcquisto* pannello = s->pannelloAcquisto();
        QVERIFY(pannello->aperto());
        // Power from +0,00 down to -2,75 with the stepper, axis and cylinder from their lists.
        auto* meno = figlio<QPushButton>(pannello, "cmdPotere_1");
        for (int i = 0; i < 11; ++i)
            QTest::mouseClick(meno, Qt::LeftButton);
        QCOMPARE(figlio<QLineEdit>(pannello, "txPotere")->text(), QString("-2,75"));
        figlio<CasellaCombinata>(pannello, "cbAsse")->selezionaIndice(3);
        figlio<CasellaCombinata>(pannello, "cbCilindro")->selezionaIndice(2);
        QTest::mouseClick(figlio<QPushButton>(pannello, "cmdPiuMeno_0"), Qt::LeftButton);
        Premi(s, Qt::Key_F10);
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 2pz )"));
    }

private slots:
    void cleanup() { strada.chiudi(); }

    void dallAvvioAlCarrello() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(RigheHomeBase) + QString::fromUtf8(CatalogoAcquisto)),
                 QString());
        fmHomePage* home = avviaEAccedi();
        QVERIFY(home);
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));

        bool percorso = false;
        AmbienteHome::allaFinestraModale(home, [&](QWidget* w) {
            auto* s = qobject_cast<fmContattologia*>(w);
            QVERIFY(s);
            auto chiudi = qScopeGuard([s] { s->imgBack_Click(); });
            aggiungiTorica(s, home);
            percorso = true;
        });
        QTest::mouseClick(home->lbCategorie[2], Qt::LeftButton);
        QVERIFY(percorso);

        // The line in the cart, and the count on the home page after the catalogue has closed.
        QCOMPARE(DatabaseLocaleProva::valore(locale, "select count(*) from Carrello"), QString("1"));
        QCOMPARE(
            DatabaseLocaleProva::valore(locale, "select codice || ' ' || Quantita || ' ' || udm || ' ' || "
                                                "totale_acquisto || ' ' || descrizione from Carrello"),
            QString("T1 2 PZ 57.8 LAC FIRMATO:  VISIOFLEX TORICA RB: 8,70 Pot. -2,75 Cil: -1,25 - Ax: 180 "
                    "Diam: 14,50 -> CONFEZIONE"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 2pz )"));
    }

    void dallAvvioAllOrdineSulServer() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(RigheHomeBase) + QString::fromUtf8(CatalogoAcquisto) +
                                     QString::fromUtf8(RegolaSconto)),
                 QString());
        fmHomePage* home = avviaEAccedi();
        QVERIFY(home);

        // Two articles: the toric lens, then a carton of solution through the catalogue's family menu.
        bool catalogo = false;
        AmbienteHome::allaFinestraModale(home, [&](QWidget* w) {
            auto* s = qobject_cast<fmContattologia*>(w);
            QVERIFY(s);
            auto chiudi = qScopeGuard([s] { s->imgBack_Click(); });
            aggiungiTorica(s, home);
            // The panel stays open after an add, for the next power; Esc closes it, the menu answers again.
            Premi(s, Qt::Key_Escape);
            QVERIFY(!s->pannelloAcquisto()->aperto());
            QTest::mouseClick(figlio(s, "imgMenu_2"), Qt::LeftButton);
            QCOMPARE(s->famiglia(), QString("LIQUIDI FIRMATO"));
            auto* griglia = figlio<GrigliaDati>(s, "griDati");
            const int riga = RigaArticolo(griglia, "Q1");
            QVERIFY(riga >= 0);
            DoppioClicRiga(griglia, riga);
            PannelloAcquisto* pannello = s->pannelloAcquisto();
            QVERIFY(pannello->aperto());
            QTest::mouseClick(figlio<QRadioButton>(pannello, "optUM_1"), Qt::LeftButton);
            Premi(s, Qt::Key_F10);
            QCOMPARE(amb->dialoghi.testi(), QStringList());
            QCOMPARE(home->lbQtaCarrello->text(), QString("( 3pz )"));
            catalogo = true;
        });
        QTest::mouseClick(home->lbCategorie[2], Qt::LeftButton);
        QVERIFY(catalogo);

        // The cart from the home page's menu: the rule runs as it opens, so the line stands discounted when
        // F10 sends after the question.
        const auto scontata = [&](fmCarrello*) {
            QCOMPARE(DatabaseLocaleProva::valore(locale,
                                                 "select acquisto_variaz || ' ' || "
                                                 "totale_acquisto_variaz from Carrello where codice = 'T1'"),
                     QString("26.01 52.02"));
        };
        QVERIFY(strada.inviaCarrello(home, scontata));

        // The order on the server, the cart empty, the count back to nothing.
        const auto server = ServerProva::connessione();
        Recordset testa = StradaOrdineProva::testaOrdine();
        QCOMPARE(testa.recordCount(), 1);
        QCOMPARE(QStringList({testa.text("codice_cliente"), testa.text("stato"), testa.text("pezzi")}),
                 QStringList({"RSS001", "DA EVADERE", "3"}));
        Recordset righe = server->interroga("SELECT codice_articolo, tot_pezzi, udm, unitario FROM "
                                            "lc_ordine_corpo WHERE id_ordine = ? ORDER BY id",
                                            {testa.value("id")});
        QCOMPARE(righe.recordCount(), 2);
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("tot_pezzi"), righe.text("udm"),
                              righe.valuta("unitario").testoSql()}),
                 QStringList({"T1", "2", "PZ", "26.0100"}));
        righe.moveNext();
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("tot_pezzi"), righe.text("udm")}),
                 QStringList({"Q1", "12", "CARTONE"}));
        const QStringList testi = amb->dialoghi.testi();
        QVERIFY(testi.size() >= 2);
        QVERIFY(testi.last().contains(testa.text("id")));
        QCOMPARE(DatabaseLocaleProva::valore(locale, "select count(*) from Carrello"), QString("0"));
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));
    }
};

QTEST_MAIN(TestStradaOrdineLenti)
#include "tst_StradaOrdineLenti.moc"
