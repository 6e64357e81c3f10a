// The road of one order up to the cart, as an optician walks it: the program starts, the optician logs
// in, the home page's contact-lens tile opens the catalogue, a search finds the toric lens, a double
// click opens its purchase panel, the power stepper, axis and cylinder are picked, F10 adds it; the
// line stands in the local cart and the home page counts its pieces.
#include "AcquistoProva.h"
#include "AmbienteHome.h"
#include "Avvio.h"
#include "BrowserFinto.h"
#include "CampoMascherato.h"
#include "EtichettaAttiva.h"
#include "GrigliaDati.h"
#include "Navigazione.h"
#include "fmContattologia.h"
#include "fmHomePage.h"
#include "fmLogin.h"

#include <QApplication>
#include <QScopeGuard>

namespace {

template <class T> T* finestra(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome) && w->isVisible()) return qobject_cast<T*>(w);
    return nullptr;
}

} // namespace

class TestStradaOrdineLenti : public QObject {
    Q_OBJECT

private slots:
    void dallAvvioAlCarrello() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(RigheHomeBase) + QString::fromUtf8(CatalogoAcquisto)),
                 QString());
        fmHomePage::impostaTimerAutomatici(false);
        BrowserFinto::installa();
        AmbienteProva amb;
        amb.scriviConnIniProva();
        amb.scriviImpostazioni();
        const QString locale = amb.percorso(QStringLiteral("locale.db"));
        QCOMPARE(DatabaseLocaleProva::crea(locale), QString());

        // Start-up and login.
        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        auto* login = finestra<fmLogin>("fmLogin");
        QVERIFY(login);
        login->findChild<QLineEdit*>(QStringLiteral("txUte_0"))->setText(QStringLiteral("RSS001"));
        login->findChild<QLineEdit*>(QStringLiteral("txUte_1"))->setText(QStringLiteral("rossi"));
        QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("butConferma")), Qt::LeftButton);
        QTRY_VERIFY(finestra<fmHomePage>("fmHomePage"));
        fmHomePage* home = finestra<fmHomePage>("fmHomePage");
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        // The advertising countdown runs out.
        for (int i = 0; i < 3; ++i)
            home->Timer2_Timer();
        QCOMPARE(home->lbQtaCarrello->text(), QString("( 0pz )"));

        bool percorso = false;
        AmbienteHome::allaFinestraModale(home, [&](QWidget* w) {
            auto* s = qobject_cast<fmContattologia*>(w);
            QVERIFY(s);
            auto chiudi = qScopeGuard([s] { s->imgBack_Click(); });
            QCOMPARE(s->famiglia(), QString("LENTI A CONTATTO FIRMATO"));
            // Search the model.
            auto* modello = s->findChild<CampoMascherato*>(QStringLiteral("txModello_1"));
            modello->setFocus();
            QTest::keyClicks(modello, QStringLiteral("visioflex"));
            QTest::keyClick(modello, Qt::Key_Return);
            auto* griglia = s->findChild<GrigliaDati*>(QStringLiteral("griDati"));
            QCOMPARE(griglia->rowCount(), 2);
            // Double click on the toric lens.
            const QRect posto =
                griglia->visualRect(griglia->model()->index(0, griglia->indiceColonna("MODELLO") - 1));
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, posto.center());
            QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, posto.center());
            PannelloAcquisto* pannello = s->pannelloAcquisto();
            QVERIFY(pannello->aperto());
            // Pickers: power from +0,00 down to -2,75 with the stepper, axis and cylinder from their lists.
            auto* meno = pannello->findChild<QPushButton*>(QStringLiteral("cmdPotere_1"));
            for (int i = 0; i < 11; ++i)
                QTest::mouseClick(meno, Qt::LeftButton);
            QCOMPARE(pannello->findChild<QLineEdit*>(QStringLiteral("txPotere"))->text(), QString("-2,75"));
            pannello->findChild<CasellaCombinata*>(QStringLiteral("cbAsse"))->selezionaIndice(3);
            pannello->findChild<CasellaCombinata*>(QStringLiteral("cbCilindro"))->selezionaIndice(2);
            auto* piu = pannello->findChild<QPushButton*>(QStringLiteral("cmdPiuMeno_0"));
            QTest::mouseClick(piu, Qt::LeftButton);
            // F10.
            QWidget* fuoco = s->focusWidget();
            QTest::keyClick(fuoco ? fuoco : s, Qt::Key_F10);
            QCOMPARE(amb.dialoghi.testi(), QStringList());
            QCOMPARE(home->lbQtaCarrello->text(), QString("( 2pz )"));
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
        home->close();
    }
};

QTEST_MAIN(TestStradaOrdineLenti)
#include "tst_StradaOrdineLenti.moc"
