// The catalogues with a server that stops answering (the tests' relay holds every byte, as a stopped
// server looks to the client): opening a catalogue, searching and switching family each end with the
// report, and the window answers again within twice the command time-out, the catalogue's own data
// control included; once the server answers again, the catalogue works.
#include "Avvio.h"
#include "ProxyProva.h"
#include "ServerProva.h"
#include "frames/MontatureFirmateProva.h"
#include "lenses/ContattologiaProva.h"
#include "showroom/ShowroomProva.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

namespace {

constexpr int TimeOutComando = 3; // seconds

// The catalogue, the session's connection and the catalogue's data control reach the server through
// `proxy`; the command time-out is short, the connection time-out long.
void attraverso(AmbienteProva& ambiente) {
    ambiente.scriviImpostazioni({{"ServerCatalogo", ServerProva::indirizzoProxy()},
                                 {"TimeOutConnessione", "60"},
                                 {"TimeOutComando", QString::number(TimeOutComando)}});
    Sessione& s = sessione();
    s.ServerEffettivo = ServerProva::indirizzoProxy();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta", "dblucenta",
                                            ServerProva::passwordServer()),
               {60, TimeOutComando});
}

void clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What a test does on one catalogue: opens it, searches, switches family.
struct Catalogo {
    DialoghiFinti* dialoghi;
    std::function<QWidget*()> apri;
    std::function<void()> cerca;
    std::function<void()> cambiaFamiglia;
};

enum class Azione { Apertura, Ricerca, CambioFamiglia };

} // namespace

Q_DECLARE_METATYPE(Azione)

class TestCatalogoServerFermo : public QObject {
    Q_OBJECT
    std::unique_ptr<ProxyProva> proxy;

    // The catalogue `nome` in a world of its own, kept alive by `mondo`.
    Catalogo catalogo(const QString& nome, std::shared_ptr<void>& mondo) {
        if (nome == "lenses") {
            auto p = std::make_shared<ContattologiaProva>();
            mondo = p;
            attraverso(p->ambiente);
            return {&p->ambiente.dialoghi, [p] { return static_cast<QWidget*>(&p->apri(2)); },
                    [p] { clic(p->c(QStringLiteral("imgCerca"))); },
                    [p] { clic(p->c(QStringLiteral("imgMenu_1"))); }};
        }
        if (nome == "showroom") {
            auto p = std::make_shared<ShowroomProva>();
            mondo = p;
            attraverso(p->ambiente);
            return {&p->ambiente.dialoghi, [p] { return static_cast<QWidget*>(&p->apri(0)); },
                    [p] { clic(p->c(QStringLiteral("imgCerca"))); },
                    [p] { clic(p->c(QStringLiteral("imgMenu_4"))); }};
        }
        auto p = std::make_shared<MontatureFirmateProva>();
        mondo = p;
        attraverso(p->ambiente);
        return {&p->ambiente.dialoghi, [p] { return static_cast<QWidget*>(&p->apri(0)); },
                [p] { p->cercaOcchiali(QStringLiteral("AURORA SPORT")); },
                [p] { clic(p->c(QStringLiteral("imgMenu_1"))); }};
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(QString::fromUtf8(ArticoliProva) + CatalogoShowroom + ElenchiMontature),
                 QString());
    }
    void init() {
        proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy->inAscolto());
    }
    void cleanup() {
        proxy.reset();
        // The relay's address is waited for again one time-out after it last let a wait pass.
        QTest::qWait(TimeOutComando * 1000 + 200);
    }

    void theWindowAnswersSoonWithTheServerStopped_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Azione>("azione");
        for (const char* nome : {"lenses", "showroom", "frames"}) {
            QTest::addRow("%s, opening", nome) << QString(nome) << Azione::Apertura;
            QTest::addRow("%s, search", nome) << QString(nome) << Azione::Ricerca;
            QTest::addRow("%s, family switch", nome) << QString(nome) << Azione::CambioFamiglia;
        }
    }
    void theWindowAnswersSoonWithTheServerStopped() {
        QFETCH(QString, nome);
        QFETCH(Azione, azione);
        std::shared_ptr<void> mondo;
        const Catalogo c = catalogo(nome, mondo);
        QWidget* schermo = nullptr;
        if (azione != Azione::Apertura) {
            schermo = c.apri();
            QVERIFY(!schermo->isHidden());
            QCOMPARE(c.dialoghi->testi(), QStringList());
        }

        proxy->imposta(ProxyProva::Modo::Blocca);
        QElapsedTimer tempo;
        tempo.start();
        if (azione == Azione::Apertura)
            schermo = c.apri();
        else if (azione == Azione::Ricerca)
            c.cerca();
        else
            c.cambiaFamiglia();
        const qint64 trascorsi = tempo.elapsed();

        // The report of what failed, and nothing but reports.
        const QStringList rapporti = c.dialoghi->testi();
        QVERIFY(!rapporti.isEmpty());
        for (const QString& r : rapporti)
            QVERIFY2(r.startsWith("Errore: ") && r.contains(" in: "), qPrintable(r));
        QVERIFY2(trascorsi < 2 * TimeOutComando * 1000,
                 qPrintable(QString("%1 ms, %2 reports").arg(trascorsi).arg(rapporti.size())));
        // The window answers the next key: Esc takes the optician back to the home page.
        QVERIFY(!schermo->isHidden());
        QWidget* fuoco = schermo->focusWidget();
        QTest::keyClick(fuoco ? fuoco : schermo, Qt::Key_Escape);
        QVERIFY(schermo->isHidden());
    }

    // Once the server answers again (and the time-out since it last let a wait pass is over), the same
    // screen searches again: the connections lost meanwhile, the data control's too, are opened again.
    void theCatalogueWorksAgainOnceTheServerAnswers() {
        std::shared_ptr<void> mondo;
        const Catalogo c = catalogo(QStringLiteral("lenses"), mondo);
        auto* p = static_cast<ContattologiaProva*>(mondo.get());
        c.apri();
        const QStringList codici = p->codici();
        QVERIFY(!codici.isEmpty());
        proxy->imposta(ProxyProva::Modo::Blocca);
        c.cerca();
        QVERIFY(!c.dialoghi->testi().isEmpty());
        QCOMPARE(p->codici(), QStringList());

        proxy->imposta(ProxyProva::Modo::Inoltra);
        QTest::qWait(TimeOutComando * 1000 + 200);
        c.dialoghi->azzera();
        c.cerca();
        QCOMPARE(c.dialoghi->testi(), QStringList());
        QCOMPARE(p->codici(), codici);
    }
};

QTEST_MAIN(TestCatalogoServerFermo)
#include "tst_CatalogoServerFermo.moc"
