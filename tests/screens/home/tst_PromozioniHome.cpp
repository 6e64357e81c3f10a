// The home page's promotions, advertising countdown, embedded browser and keep-alive against the real
// server: the promotion list (ten at most, newest first, the exclusivity rule, Null description and
// link), the advertising page at start on each kind of station, the three countdown texts and the
// release at the third tick, Esc and the close control before and after it, a browser whose module is
// missing (said once in the page's place, the home page left usable), and the keep-alive query at every
// fifth tick of its timer, with one report at a time when it fails.
#include "AccessoProva.h"
#include "AmbienteHome.h"
#include "BrowserFinto.h"
#include "BrowserWeb.h"
#include "DatabaseLocaleProva.h"
#include "EtichettaAttiva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmHomePage.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QtTest>

namespace {

bool visibile(const QWidget* w) {
    return w && !w->isHidden();
}

const QString Testo = QStringLiteral("M E S S A G G I O   P U B B L I C I T A R I O");

// `n` visible promotions of group `gruppo`, ids from `primo`, with the link "https://promo.example/<id>".
QString promozioni(int primo, int n, int gruppo) {
    QString sql;
    for (int i = primo; i < primo + n; ++i)
        sql += QString("INSERT INTO lc_promozioni (id, descrizione, link, esclusivo, visibile) VALUES "
                       "(%1, 'Promozione %1', 'https://promo.example/%1', %2, TRUE);\n")
                   .arg(i)
                   .arg(gruppo);
    return sql;
}

// The pixels of the window's rectangle `area` painted in `colore` (0x00BBGGRR, within a few steps), read
// from the window's rendering.
int PixelDelColore(QWidget* finestra, QRect area, uint32_t colore) {
    const QImage immagine = finestra->grab().toImage();
    const QColor atteso(colore & 255, (colore >> 8) & 255, (colore >> 16) & 255);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            if (std::abs(c.red() - atteso.red()) + std::abs(c.green() - atteso.green()) +
                    std::abs(c.blue() - atteso.blue()) <
                24)
                ++n;
        }
    return n;
}

QStringList didascalie(const fmHomePage& h) {
    QStringList r;
    for (EtichettaAttiva* e : h.lbPromo)
        if (visibile(e)) r << e->text();
    return r;
}

} // namespace

class TestPromozioniHome : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteHome> amb;

    void prepara(const QString& righe, const QMap<QString, QString>& connIni = {}) {
        amb = std::make_unique<AmbienteHome>(QString(RigheHomeBase) + righe, connIni);
        QVERIFY2(amb->errore.isEmpty(), qPrintable(amb->errore));
    }
    BrowserFinto* browser() const { return static_cast<BrowserFinto*>(amb->home()->WebBrowser1); }

private slots:
    void cleanup() {
        amb.reset();
        BrowserWeb::impostaModulo({});
    }

    // ---- The list ------------------------------------------------------------------------------------

    void laListaPrendeLeDieciPiuRecenti() {
        prepara(promozioni(1, 12, 3) +
                "INSERT INTO lc_promozioni VALUES (13, 'Nascosta', 'https://x', 3, FALSE);");
        fmHomePage* h = amb->apri("RSS001"); // group 1: every visible promotion
        QStringList attese;
        for (int i = 12; i >= 3; --i)
            attese << QString("- Promozione %1").arg(i);
        QCOMPARE(didascalie(*h), attese);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(h->lbPromo[i]->tag(), QString("https://promo.example/%1").arg(12 - i));
        QCOMPARE(h->lbPromozioni[1]->text(), QString("COMUNICAZIONI"));
        QVERIFY(!visibile(h->picPromo));
        QVERIFY(!visibile(h->lbNessunaPromozione));
    }

    void ogniGruppoVedeLeSue_data() {
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("gruppo 1: tutte")
            << 1 << QStringList{"- Promozione 6", "- Promozione 5", "- Promozione 4",
                                "- Promozione 3", "- Promozione 2", "- Promozione 1"};
        QTest::newRow("gruppo 3") << 3 << QStringList{"- Promozione 4", "- Promozione 3"};
        QTest::newRow("gruppo 0") << 0 << QStringList{"- Promozione 2", "- Promozione 1"};
        QTest::newRow("gruppo senza promozioni") << 7 << QStringList{};
    }
    void ogniGruppoVedeLeSue() {
        QFETCH(int, gruppo);
        QFETCH(QStringList, attese);
        prepara(promozioni(1, 2, 0) + promozioni(3, 2, 3) + promozioni(5, 2, 1) +
                QString("UPDATE lc_ottici SET esclusivo = %1 WHERE codice_ottico = 'BNC002';").arg(gruppo));
        fmHomePage* h = amb->apri("BNC002");
        QCOMPARE(didascalie(*h), attese);
        // With at least one promotion the newest opens as the advertising page.
        QCOMPARE(browser()->indirizzi.size(), attese.isEmpty() ? 0 : 1);
        if (!attese.isEmpty()) QCOMPARE(browser()->indirizzi.first(), h->lbPromo[0]->tag());
    }

    void unaDescrizioneNullDaSoloIlTrattino() {
        prepara("INSERT INTO lc_promozioni VALUES (1, NULL, 'https://promo.example/1', 1, TRUE);");
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(didascalie(*h), QStringList{"- "});
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
    }

    void unLinkNullFermaLaListaESegnala() {
        prepara(promozioni(1, 1, 1) + "INSERT INTO lc_promozioni VALUES (2, 'Senza link', NULL, 1, TRUE);" +
                promozioni(3, 1, 1));
        fmHomePage* h = amb->apri("RSS001");
        // Newest first: 3 is listed, 2 is shown with its caption but keeps its empty tag, 1 never comes.
        QCOMPARE(didascalie(*h), (QStringList{"- Promozione 3", "- Senza link"}));
        QCOMPARE(h->lbPromo[1]->tag(), QString());
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 1);
        QVERIFY(amb->prova.dialoghi.ultimo().startsWith("Errore: 94 - "));
        QVERIFY(amb->prova.dialoghi.ultimo().endsWith(" in: ApriPromozioni"));
        // A label had been filled: the advertising page opens all the same, and the tiles follow.
        QCOMPARE(browser()->indirizzi, QStringList{"https://promo.example/3"});
        QVERIFY(visibile(h->lbCategorie[0]));
    }

    void senzaConnessioneLeTessereSiCaricanoLoStesso() {
        prepara(promozioni(1, 2, 1));
        SimulaAccessoOttico("RSS001");
        sessione().Cn.reset();
        fmHomePage* h = amb->apri({});
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 1);
        QVERIFY(amb->prova.dialoghi.ultimo().endsWith(" in: ApriPromozioni"));
        QVERIFY(didascalie(*h).isEmpty());
        QVERIFY(visibile(h->lbCategorie[0]));
        QVERIFY(visibile(h->picPubblicita));
    }

    // ---- The advertising page and its countdown ------------------------------------------------------

    void laPubblicitaConIlContoAllaRovescia() {
        prepara(promozioni(1, 3, 1));
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(QTest::qWaitForWindowExposed(h));
        // At start: the newest promotion covers the window, locked, with the band above it.
        QVERIFY(h->bloccoPubblicita());
        QCOMPARE(browser()->indirizzi, QStringList{"https://promo.example/3"});
        QVERIFY(visibile(h->WebBrowser1));
        QCOMPARE(h->WebBrowser1->geometry(), QRect(0, 0, 1003, 689));
        QVERIFY(!visibile(h->picEsciBrowser));
        QVERIFY(visibile(h->picPubblicita));
        QCOMPARE(h->lbTesto->text(), Testo);
        QVERIFY(h->Timer2->isActive());
        QCOMPARE(h->Timer2->interval(), 1000);
        QVERIFY(!h->timer_blocco->isActive());

        // Esc during the lock does nothing.
        QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
        QVERIFY(visibile(h->WebBrowser1));

        const QStringList testi{Testo + "  -  3 secondi...", Testo + "  -  2 secondi...",
                                Testo + "  -  1 secondi..."};
        for (int tick = 0; tick < 2; ++tick) {
            h->Timer2_Timer();
            QCOMPARE(h->lbTesto->text(), testi[tick]);
            QCOMPARE(h->tagPubblicita(), QString::number(tick + 1));
            QVERIFY(visibile(h->picPubblicita));
            QVERIFY(h->bloccoPubblicita());
            QVERIFY(!visibile(h->picEsciBrowser));
        }
        // The third tick writes "1 secondi..." and releases the page in the same step.
        h->Timer2_Timer();
        QCOMPARE(h->lbTesto->text(), testi[2]);
        QCOMPARE(h->tagPubblicita(), QString("3"));
        QVERIFY(!h->bloccoPubblicita());
        QVERIFY(!visibile(h->picPubblicita));
        QVERIFY(visibile(h->picEsciBrowser));
        QVERIFY(!h->Timer2->isActive());
        QVERIFY(!h->timer_blocco->isActive());
        // A fourth tick changes nothing.
        h->Timer2_Timer();
        QCOMPARE(h->lbTesto->text(), testi[2]);
        QCOMPARE(h->tagPubblicita(), QString("3"));

        // After the release Esc closes the browser.
        QVERIFY(visibile(h->WebBrowser1));
        QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
        QVERIFY(!visibile(h->WebBrowser1));
        QVERIFY(!visibile(h->picEsciBrowser));
        // Esc with the browser hidden: nothing.
        QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
        QVERIFY(!visibile(h->WebBrowser1));

        // Every promotion click now shows the page with its close control; the control closes it.
        QTest::mouseClick(h->lbPromo[2], Qt::LeftButton);
        QCOMPARE(browser()->indirizzi.last(), QString("https://promo.example/1"));
        QVERIFY(visibile(h->WebBrowser1));
        QVERIFY(visibile(h->picEsciBrowser));
        QTest::mouseClick(h->imgEsciBrowser, Qt::LeftButton);
        QVERIFY(!visibile(h->WebBrowser1));
        QVERIFY(!visibile(h->picEsciBrowser));
    }

    void ilTimerVeroFaIlContoDaSolo() {
        prepara(promozioni(1, 1, 1));
        fmHomePage* h = amb->apri("RSS001");
        fmHomePage::impostaTimerAutomatici(true);
        h->Timer2->setInterval(10);
        QTRY_VERIFY_WITH_TIMEOUT(!h->bloccoPubblicita(), 3000);
        fmHomePage::impostaTimerAutomatici(false);
        QCOMPARE(h->tagPubblicita(), QString("3"));
        QVERIFY(!visibile(h->picPubblicita));
        QVERIFY(!h->Timer2->isActive());
    }

    // A box that stays open while the home page loads runs its own event loop: the countdown must not
    // run out inside it and leave the advertising page locked with no way back.
    void unaFinestraLentaDuranteIlCaricamentoNonConsumaIlConto() {
        prepara(promozioni(1, 1, 1));
        // The local cart table is gone: loading reports it in a box and goes on.
        QCOMPARE(DatabaseLocaleProva::esegui(amb->prova.percorso("locale.db"), "DROP TABLE Carrello"),
                 QString());
        fmHomePage::impostaTimerAutomatici(true);
        bool attesa = false;
        amb->prova.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            if (std::exchange(attesa, true)) return;
            // The box stays open many countdown ticks long (the ticks made short).
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* h = qobject_cast<fmHomePage*>(w)) h->Timer2->setInterval(10);
            QTest::qWait(300);
        };
        fmHomePage* h = amb->apri("RSS001");
        amb->prova.dialoghi.allaComparsa = {};
        QVERIFY(attesa);
        QVERIFY(amb->prova.dialoghi.testi().first().endsWith(" in: Apri_Recordset_con_SQL"));
        QCOMPARE(browser()->indirizzi, QStringList{"https://promo.example/1"});
        // The countdown runs after the load and releases the page.
        QTRY_VERIFY_WITH_TIMEOUT(!h->bloccoPubblicita(), 3000);
        fmHomePage::impostaTimerAutomatici(false);
        QCOMPARE(h->tagPubblicita(), QString("3"));
        QVERIFY(visibile(h->picEsciBrowser));
        QVERIFY(!visibile(h->picPubblicita));
        QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
        QVERIFY(!visibile(h->WebBrowser1));
    }

    void senzaPromozioniLaBandaContaComunque() {
        prepara({});
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(!h->bloccoPubblicita());
        QVERIFY(!visibile(h->WebBrowser1));
        QVERIFY(browser()->indirizzi.isEmpty());
        QVERIFY(visibile(h->picPubblicita));
        for (int i = 0; i < 3; ++i)
            h->Timer2_Timer();
        QVERIFY(!visibile(h->picPubblicita));
        // The close control is shown over the home page; clicking it hides it.
        QVERIFY(visibile(h->picEsciBrowser));
        QTest::mouseClick(h->imgEsciBrowser, Qt::LeftButton);
        QVERIFY(!visibile(h->picEsciBrowser));
    }

    void senzaPubblicitaLaBandaNonConta_data() {
        QTest::addColumn<QString>("sede");
        QTest::addColumn<QString>("ipad");
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("elencate");
        QTest::newRow("sede centrale") << "S"
                                       << "N" << false << false;
        QTest::newRow("chiosco") << "N"
                                 << "S" << false << true;
        QTest::newRow("manutenzione") << "N"
                                      << "N" << true << true;
    }
    void senzaPubblicitaLaBandaNonConta() {
        QFETCH(QString, sede);
        QFETCH(QString, ipad);
        QFETCH(bool, master);
        QFETCH(bool, elencate);
        prepara(promozioni(1, 2, 1), {{"sede", sede}, {"ipad", ipad}});
        sessione().ModalitaMaster = master;
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(didascalie(*h).size(), elencate ? 2 : 0);
        QCOMPARE(visibile(h->lbNessunaPromozione), !elencate);
        QVERIFY(!visibile(h->picPubblicita));
        QVERIFY(!visibile(h->WebBrowser1));
        QVERIFY(browser()->indirizzi.isEmpty());
        QVERIFY(!h->bloccoPubblicita());
        for (int i = 0; i < 5; ++i)
            h->Timer2_Timer();
        QCOMPARE(h->tagPubblicita(), QString("0"));
        QVERIFY(!visibile(h->picEsciBrowser));
        if (elencate) {
            QTest::mouseClick(h->lbPromo[0], Qt::LeftButton);
            QCOMPARE(browser()->indirizzi, QStringList{"https://promo.example/2"});
            QVERIFY(visibile(h->WebBrowser1));
            QVERIFY(visibile(h->picEsciBrowser));
        }
    }

    // ---- A browser that cannot show pages ---------------------------------------------------------

    // The browser module missing: the advertising page and a later promotion click leave nothing over
    // the home page; one notice, painted in the page's place, says so; a click where the optician sees
    // the cart entry, the cart count or a tile opens its screen, during the lock as after it.
    void senzaModuloDelBrowserLaHomeRestaUsabile_data() {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<bool>("dopoIlConto");
        QTest::newRow("carrello, durante il conto") << "lbMenu_3"
                                                    << "fmCarrello" << false;
        QTest::newRow("conteggio del carrello") << "lbQtaCarrello"
                                                << "fmCarrello" << false;
        QTest::newRow("tessera lenti a contatto") << "lbCategorie_2"
                                                  << "fmContattologia" << false;
        QTest::newRow("carrello, dopo il conto") << "lbMenu_3"
                                                 << "fmCarrello" << true;
    }
    void senzaModuloDelBrowserLaHomeRestaUsabile() {
        QFETCH(QString, controllo);
        QFETCH(QString, schermo);
        QFETCH(bool, dopoIlConto);
        prepara(promozioni(1, 2, 1));
        BrowserWeb::installa();
        BrowserWeb::impostaModulo(amb->prova.percorso("libpraxilo_browser.so"));
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QVERIFY(!h->WebBrowser1->mostraPagine());
        QVERIFY(!visibile(h->WebBrowser1));
        if (dopoIlConto) {
            for (int i = 0; i < 3; ++i)
                h->Timer2_Timer();
            QVERIFY(!h->bloccoPubblicita());
            // No close control over "EXIT": there is no page to close.
            QVERIFY(!visibile(h->picEsciBrowser));
            // A promotion asked for again: nothing over the home page.
            QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, h->lbPromo[1]->geometry().center());
            QVERIFY(!visibile(h->WebBrowser1));
            QVERIFY(!visibile(h->picEsciBrowser));
        }

        QString aperto;
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // Through the window, as the pointer does: the control under that point takes the click.
        auto* bersaglio = h->findChild<QWidget*>(controllo);
        QVERIFY(bersaglio);
        QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, bersaglio->geometry().center());
        QTRY_COMPARE_WITH_TIMEOUT(aperto, schermo, 2000);
        QVERIFY(!QApplication::activeModalWidget());

        // One notice, in the page's place, over no other control, painted there in its colour; never a
        // box.
        auto* avviso = h->findChild<EtichettaAttiva*>("lbPagineNonMostrabili");
        QVERIFY(avviso);
        QVERIFY(visibile(avviso));
        QVERIFY(avviso->text().startsWith("Le pagine delle comunicazioni non possono essere mostrate"));
        QVERIFY(h->WebBrowser1->geometry().contains(avviso->geometry()));
        for (QWidget* w : h->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != avviso && w != h->WebBrowser1 && visibile(w))
                QVERIFY2(!w->geometry().intersects(avviso->geometry()), qPrintable(w->objectName()));
        QVERIFY(PixelDelColore(h, avviso->geometry(), avviso->colore()) > 40);
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
    }

    // ---- Keep-alive ----------------------------------------------------------------------------------

    void ilKeepAliveInterrogaAlQuintoEAlDecimoTick() {
        prepara({});
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(h->Timer1->interval(), 60000);
        QVERIFY(h->Timer1->isActive());
        QList<int> interrogazioni;
        for (int tick = 1; tick <= 10; ++tick) {
            const qint64 prima = AmbienteHome::selectEseguite();
            h->Timer1_Timer();
            if (AmbienteHome::selectEseguite() - prima > 0) interrogazioni << tick;
        }
        QCOMPARE(interrogazioni, (QList<int>{5, 10}));
        QCOMPARE(h->ContatoreKeepAlive, int16_t(0));
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
    }

    void senzaConnessioneIlKeepAliveNonInterroga() {
        prepara({});
        fmHomePage* h = amb->apri("RSS001");
        sessione().Connesso = false;
        const qint64 prima = AmbienteHome::selectEseguite();
        for (int tick = 1; tick <= 10; ++tick)
            h->Timer1_Timer();
        QCOMPARE(AmbienteHome::selectEseguite(), prima);
        QCOMPARE(h->ContatoreKeepAlive, int16_t(0));
    }

    void unKeepAliveFallitoSegnalaUnaVoltaERiprova() {
        prepara({});
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE lc_ottici TO lc_ottici_via;"),
                 QString());
        for (int tick = 1; tick <= 4; ++tick)
            h->Timer1_Timer();
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
        // While the report is open the timer keeps ticking: no second box, no query.
        int ticchettiDuranteIlMessaggio = 0;
        amb->prova.dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            if (ticchettiDuranteIlMessaggio++) return;
            for (int i = 0; i < 3; ++i)
                h->Timer1_Timer();
        };
        h->Timer1_Timer();
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 1);
        QVERIFY(amb->prova.dialoghi.ultimo().startsWith("Errore: "));
        QVERIFY(amb->prova.dialoghi.ultimo().endsWith(" in: ConnessioneAttivaMySql"));
        QCOMPARE(h->ContatoreKeepAlive, int16_t(4));
        // The next tick tries again.
        h->Timer1_Timer();
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 2);
        QCOMPARE(h->ContatoreKeepAlive, int16_t(4));
        // Once the server answers, the counting starts over.
        QCOMPARE(ServerProva::eseguiComeAmministratore("RENAME TABLE lc_ottici_via TO lc_ottici;"),
                 QString());
        h->Timer1_Timer();
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 2);
        QCOMPARE(h->ContatoreKeepAlive, int16_t(0));
        QVERIFY(h->isVisible());
    }
};

QTEST_MAIN(TestPromozioniHome)
#include "tst_PromozioniHome.moc"
