// The program's fixed windows on a station whose screen is smaller than their design: a 1920x1080
// display scaled by two, 960x540 of the program's pixels. The home page (1003x690), the catalogues
// opened from its tiles (1024x690) and the head office's login (1240x460) have no frame to drag: each
// lies with its top-left corner, and with it the home page's EXIT and the catalogues' INDIETRO and CERCA,
// within the screen, never at negative coordinates; where a window fits it is placed as specified (a
// shop's login centred 300 twips above the middle, a catalogue at the home page's place).
#include "AmbienteHome.h"
#include "AmbienteProva.h"
#include "Avvio.h"
#include "DatabaseLocaleProva.h"
#include "EtichettaAttiva.h"
#include "Navigazione.h"
#include "OtticiProva.h"
#include "PaginaIniziale.h"
#include "SchermiProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmConfigura.h"
#include "fmContattologia.h"
#include "fmHomePage.h"
#include "fmMontatureFirmate.h"
#include "fmUploadImmagini.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The top-left corner of `w` on the desktop.
QPoint Angolo(const QWidget* w) {
    return w->mapToGlobal(QPoint(0, 0));
}

} // namespace

class TestFinestreSchermoPiccolo : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<AmbienteHome> home;

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

public:
    // The one screen of the station, where every window of the program opens.
    static void initMain() {
        SchermiOffscreen(R"([{"name": "960x540", "x": 0, "y": 0, "width": 960, "height": 540}])");
    }

private slots:
    void cleanup() {
        home.reset();
        OtticiProva::chiudiFinestre();
        fmLogin::impostaAperturaHomePage({});
        amb.reset();
    }

    void loSchermoEPiccolo() { QCOMPARE(area(), QRect(0, 0, 960, 540)); }

    void laPaginaInizialeHaIlSuoAngoloNelloSchermo() {
        home = std::make_unique<AmbienteHome>(RigheHomeBase);
        QVERIFY2(home->errore.isEmpty(), qPrintable(home->errore));
        fmHomePage* h = home->apri("RSS001");
        QCOMPARE(h->size(), QSize(1003, 690));
        QCOMPARE(h->pos(), QPoint(0, 0));
        QVERIFY(area().contains(Angolo(h->lbChiudi[1])));
        QCOMPARE(h->lbChiudi[1]->text(), QString("EXIT"));
    }

    // `posto`: where the home page is when the tile is clicked (as it opened, or dragged by its title);
    // `atteso`: where the catalogue goes.
    void unCatalogoHaIlSuoAngoloNelloSchermo_data() {
        QTest::addColumn<int>("tessera");
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QPoint>("posto");
        QTest::addColumn<QPoint>("atteso");
        for (const auto& [tessera, schermo] :
             {std::pair{2, QString("fmContattologia")}, std::pair{7, QString("fmMontatureFirmate")}}) {
            const QByteArray t = schermo.toUtf8();
            QTest::addRow("%s, the home page as it opened", t.data())
                << tessera << schermo << QPoint(-1, -1) << QPoint(0, 0);
            QTest::addRow("%s, the home page dragged up and left", t.data())
                << tessera << schermo << QPoint(-200, -60) << QPoint(0, 0);
            QTest::addRow("%s, the home page dragged above the screen", t.data())
                << tessera << schermo << QPoint(150, -300) << QPoint(150, 0);
            QTest::addRow("%s, the home page within the screen: at its place", t.data())
                << tessera << schermo << QPoint(120, 40) << QPoint(120, 40);
        }
    }
    void unCatalogoHaIlSuoAngoloNelloSchermo() {
        QFETCH(int, tessera);
        QFETCH(QString, schermo);
        QFETCH(QPoint, posto);
        QFETCH(QPoint, atteso);
        home = std::make_unique<AmbienteHome>(RigheHomeBase);
        QVERIFY2(home->errore.isEmpty(), qPrintable(home->errore));
        fmHomePage* h = home->apri("RSS001");
        if (posto != QPoint(-1, -1)) h->move(posto);
        QString aperto;
        QPoint angolo, indietro, cerca;
        QSize dimensione;
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            angolo = w->pos();
            dimensione = w->size();
            if (QWidget* i = w->findChild<QWidget*>("imgBack")) indietro = Angolo(i);
            if (QWidget* c = w->findChild<QWidget*>("lbCerca")) cerca = Angolo(c);
            if (auto* s = qobject_cast<fmContattologia*>(w)) return s->imgBack_Click();
            if (auto* s = qobject_cast<fmMontatureFirmate*>(w)) return s->imgBack_Click();
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(h->lbCategorie[tessera], Qt::LeftButton);
        QCOMPARE(aperto, schermo);
        QCOMPARE(dimensione, QSize(1024, 690));
        QCOMPARE(angolo, atteso);
        // A catalogue at the screen's left edge shows the top-left corners of INDIETRO and CERCA, at the
        // right end of its header; one that the home page's place takes further right may hide them.
        if (atteso.x() == 0) {
            QVERIFY2(area().contains(indietro),
                     qPrintable(QString("INDIETRO at %1,%2").arg(indietro.x()).arg(indietro.y())));
            QVERIFY2(area().contains(cerca),
                     qPrintable(QString("CERCA at %1,%2").arg(cerca.x()).arg(cerca.y())));
        }
    }

    // The smaller windows the home page opens over itself: the picture upload, centred on it by the
    // program, and the configuration screen (700x600, taller than the screen), which the dialog places.
    // `posto` and `atteso` as above; `atteso` -1: any place on the screen.
    void unaFinestraSopraLaHomeHaIlSuoAngoloNelloSchermo_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QPoint>("posto");
        QTest::addColumn<QPoint>("atteso");
        QTest::newRow("the picture upload: centred on the home page")
            << "fmUploadImmagini" << QPoint(-1, -1) << QPoint(222, 195);
        QTest::newRow("the picture upload, the home page dragged up and left")
            << "fmUploadImmagini" << QPoint(-600, -400) << QPoint(0, 0);
        // Centred on the home page by the dialog itself (to a pixel of its own), and moved up to the top.
        QTest::newRow("the configuration screen") << "fmConfigura" << QPoint(-1, -1) << QPoint(-1, 0);
        QTest::newRow("the configuration screen, the home page dragged up and left")
            << "fmConfigura" << QPoint(-600, -400) << QPoint(0, 0);
    }
    void unaFinestraSopraLaHomeHaIlSuoAngoloNelloSchermo() {
        QFETCH(QString, finestra);
        QFETCH(QPoint, posto);
        QFETCH(QPoint, atteso);
        home = std::make_unique<AmbienteHome>(RigheHomeBase);
        QVERIFY2(home->errore.isEmpty(), qPrintable(home->errore));
        sessione().ModalitaMaster = true;
        fmHomePage* h = home->apri("RSS001");
        if (posto != QPoint(-1, -1)) h->move(posto);
        QPoint angolo(-1000, -1000);
        if (finestra == "fmConfigura") {
            AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
                angolo = w->pos();
                ChiusuraVersoHome();
                qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
            });
            QTest::mouseClick(h->lbMenu[1], Qt::LeftButton);
        } else {
            QTest::mouseClick(h->imgUpload, Qt::LeftButton);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == finestra && w->isVisible()) angolo = w->pos();
        }
        QVERIFY(area().contains(angolo));
        if (atteso.x() >= 0) QCOMPARE(angolo.x(), atteso.x());
        QCOMPARE(angolo.y(), atteso.y());
    }

    // `sede`: conn.ini's key; `atteso`: where the login goes.
    void ilLoginHaIlSuoAngoloNelloSchermo_data() {
        QTest::addColumn<QString>("sede");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QPoint>("atteso");
        QTest::newRow("the head office's, wider than the screen") << "S" << QSize(1240, 460) << QPoint(0, 20);
        QTest::newRow("a shop's, which fits: centred as specified")
            << "N" << QSize(760, 460) << QPoint(100, 20);
    }
    void ilLoginHaIlSuoAngoloNelloSchermo() {
        QFETCH(QString, sede);
        QFETCH(QSize, dimensione);
        QFETCH(QPoint, atteso);
        QCOMPARE(ServerProva::ricrea(OtticiProva::Righe), QString());
        amb = std::make_unique<AmbienteProva>();
        amb->scriviConnIniProva({{"sede", sede}});
        amb->scriviImpostazioni();
        QCOMPARE(DatabaseLocaleProva::crea(amb->percorso("locale.db")), QString());
        fmLogin::impostaAperturaHomePage([] {});
        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        fmLogin* f = OtticiProva::login();
        QVERIFY(f);
        QCOMPARE(f->size(), dimensione);
        QCOMPARE(f->pos(), atteso);
        // The fields a station types into first: the head office's search by name, a shop's code.
        QWidget* primo = OtticiProva::controllo(f, sede == "S" ? "txCerca_0" : "txUte_0");
        QVERIFY(area().contains(Angolo(primo)));
        QCOMPARE(f->focusWidget(), primo);
    }
};

QTEST_MAIN(TestFinestreSchermoPiccolo)
#include "tst_FinestreSchermoPiccolo.moc"
