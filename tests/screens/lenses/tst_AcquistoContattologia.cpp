// The purchase panel inside the lens catalogue, driven by the optician's keys and clicks: the grid's
// double click, Enter and the add label open it for the current article; Enter and F10 add while it is
// open; Esc and its title close it (the action images hidden or shown again); the family menu waits
// while it is open; F11 hides its prices; a solution's add closes it.
#include "ContattologiaProva.h"

#include "AperturaDatabase.h"
#include "CasellaCombinata.h"
#include "DatabaseLocaleProva.h"
#include "PannelloAcquisto.h"

#include <QLabel>
#include <QLineEdit>

class TestAcquistoContattologia : public QObject {
    Q_OBJECT

    static void carrelloLocale(ContattologiaProva& p) {
        const QString file = p.ambiente.percorso(QStringLiteral("locale.db"));
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, QStringLiteral("SI"), QStringLiteral("SI")), 1);
    }
    static qint64 righe() {
        return sessione()
            .DbLocale->interroga(QStringLiteral("SELECT count(*) FROM Carrello"))
            .value(0)
            .toLongLong();
    }
    // A key pressed on the screen: it reaches the focused control through the key preview.
    static void tasto(ContattologiaProva& p, Qt::Key k) {
        QWidget* w = p.schermo->focusWidget();
        QTest::keyClick(w ? w : p.schermo.get(), k);
    }
    static bool mostrato(ContattologiaProva& p, const QString& nome) { return !p.c(nome)->isHidden(); }
    // The row of `codice` made current.
    static void scegli(ContattologiaProva& p, const QString& codice) {
        const int riga = p.codici().indexOf(codice);
        QVERIFY(riga >= 0);
        p.griglia().impostaRecordCorrente(riga);
    }

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(ArticoliProva), QString()); }

    void tastiEPannello() {
        ContattologiaProva p;
        carrelloLocale(p);
        fmContattologia& s = p.apri(0);
        PannelloAcquisto* pannello = s.pannelloAcquisto();
        scegli(p, "L03");
        p.griglia().setFocus();
        // Enter on the grid opens the panel for the current article.
        tasto(p, Qt::Key_Return);
        QVERIFY(pannello->aperto());
        QCOMPARE(pannello->articolo().textOrEmpty("CODICE"), QString("L03"));
        for (const char* n : {"griDati", "ssTab_Principale", "imgCerca", "imgFoto", "imgAggiungiCarrello",
                              "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(!mostrato(p, n), n);
        // The family menu waits while the panel is open.
        s.imgMenu_Click(2);
        QCOMPARE(s.famiglia(), QString("LENTI A CONTATTO FIRMATO"));
        // F10 checks: the axis is missing.
        tasto(p, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.ultimo(), QString("Attezione, asse mancante."));
        QCOMPARE(righe(), 0);
        p.c<CasellaCombinata>("cbAsse")->impostaTesto("100");
        p.c<CasellaCombinata>("cbCilindro")->impostaTesto("-0,75");
        p.c<QLineEdit>("txPotere")->setText("-2,50");
        p.c<QLineEdit>("txQuantita1")->setFocus();
        p.ambiente.dialoghi.azzera();
        tasto(p, Qt::Key_F10);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(righe(), 1);
        QCOMPARE(p.home.quantita, QString("( 1pz )"));
        // Enter adds as well: the same values ask first.
        p.ambiente.dialoghi.rispondi(Dialoghi::Risposta::Si);
        tasto(p, Qt::Key_Return);
        QCOMPARE(righe(), 2);
        QCOMPARE(p.home.quantita, QString("( 2pz )"));
        // Esc closes it: the grid side comes back, the action images stay hidden.
        tasto(p, Qt::Key_Escape);
        QVERIFY(!pannello->aperto());
        QVERIFY(s.isVisible());
        for (const char* n : {"griDati", "ssTab_Principale", "imgCerca"})
            QVERIFY2(mostrato(p, n), n);
        for (const char* n : {"imgAggiungiCarrello", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(!mostrato(p, n), n);
        // F10 with the panel closed does nothing.
        tasto(p, Qt::Key_F10);
        QCOMPARE(righe(), 2);
        // The add label opens it again; its "X" shows the action images.
        s.lbTastiMenu_Click(1);
        QVERIFY(pannello->aperto());
        QCOMPARE(p.c<QLabel>("lbUltimoArticolo")->text(), QString());
        QTest::mouseClick(p.c("lbQuantitaCarrello_1"), Qt::LeftButton);
        QVERIFY(!pannello->aperto());
        for (const char* n : {"griDati", "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(mostrato(p, n), n);
    }

    void doppioClicEConfidenziale() {
        ContattologiaProva p;
        carrelloLocale(p);
        fmContattologia& s = p.apri(2);
        scegli(p, "N01");
        emit p.griglia().dblClick();
        QVERIFY(s.pannelloAcquisto()->aperto());
        QVERIFY(mostrato(p, "lbConfid_0"));
        // F11 while open hides the prices; the next opening keeps them hidden.
        tasto(p, Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        for (const char* n : {"lbConfid_0", "lbConfid_1", "lbConfid_2", "lbTotale", "lbAcquisto1"})
            QVERIFY2(!mostrato(p, n), n);
        tasto(p, Qt::Key_Escape);
        scegli(p, "N02");
        emit p.griglia().dblClick();
        for (const char* n : {"lbConfid_0", "lbConfid_1", "lbConfid_2", "lbTotale"})
            QVERIFY2(!mostrato(p, n), n);
    }

    void unaSoluzioneChiudeIlPannello() {
        ContattologiaProva p;
        carrelloLocale(p);
        fmContattologia& s = p.apri(1);
        scegli(p, "Q01");
        s.imgAggiungiCarrello_Click();
        QVERIFY(s.pannelloAcquisto()->aperto());
        s.lbAggiungi1_Click();
        QCOMPARE(righe(), 1);
        QVERIFY(!s.pannelloAcquisto()->aperto());
        for (const char* n : {"griDati", "imgAggiungiCarrello", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(mostrato(p, n), n);
        // Esc now leaves the screen for the home page.
        tasto(p, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
    }

    // A price below zero is refused as one that is not available; zero is a price.
    void unPrezzoSottoZeroNonEntraNelCarrello_data() {
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<bool>("aggiunto");
        QTest::newRow("-12,50") << "-12.5" << false;
        QTest::newRow("-0,01") << "-0.01" << false;
        QTest::newRow("0") << "0" << true;
    }
    void unPrezzoSottoZeroNonEntraNelCarrello() {
        QFETCH(QString, prezzo);
        QFETCH(bool, aggiunto);
        auto cn = ServerProva::connessione();
        const QVariant prima = cn->interroga("SELECT CONF FROM lc_articoli WHERE CODICE = 'L01'").value(0);
        cn->esegui("UPDATE lc_articoli SET CONF = ? WHERE CODICE = 'L01'", {prezzo});
        ContattologiaProva p;
        carrelloLocale(p);
        fmContattologia& s = p.apri(0);
        cn->esegui("UPDATE lc_articoli SET CONF = ? WHERE CODICE = 'L01'", {prima});
        scegli(p, "L01");
        p.griglia().setFocus();
        tasto(p, Qt::Key_Return);
        QVERIFY(s.pannelloAcquisto()->aperto());
        p.c<QLineEdit>("txPotere")->setText("-1,00");
        p.c<QLineEdit>("txQuantita1")->setFocus();
        tasto(p, Qt::Key_F10);
        if (aggiunto) {
            QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
            QCOMPARE(righe(), 1);
            return;
        }
        QCOMPARE(p.ambiente.dialoghi.testi(),
                 QStringList{"Attenzione, prezzo non disponibile per la quantità scelta: l'articolo non può "
                             "essere aggiunto al carrello."});
        QCOMPARE(righe(), 0);
        QVERIFY(s.pannelloAcquisto()->aperto());
    }
};

QTEST_MAIN(TestAcquistoContattologia)
#include "tst_AcquistoContattologia.moc"
