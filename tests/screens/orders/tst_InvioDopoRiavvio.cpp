// An order sent exactly once across a restart: a client in a process of its own (the tests' client
// program, with the program's own start-up, login screen and cart screen) sends the cart through the
// tests' relay, which cuts or holds its COMMIT, is ended or killed (SIGKILL), and a new client on the same
// local database starts, settles the order left in flight and presses F10 again.
#include "AmbienteProva.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "InviaOrdine.h"
#include "ProxyProva.h"
#include "RigaProva.h"
#include "ServerProva.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>

using namespace RigheProva;

namespace {

// Optician RSS001 (password "rossi") of warehouse 1 and laboratory 1.
const char* const Ottico = R"SQL(
INSERT INTO lc_magazzini (id, MENU1_VISIBILE) VALUES (1, 'S');
INSERT INTO lc_laboratorio (id, link) VALUES (1, 'https://lab.example/');
INSERT INTO lc_ottici (id, codice_ottico, password, ragione_sociale, esclusivo, pag_online, esente_iva,
                       spesa_trasporto, spesa_contrassegno, magazzino, laboratorio) VALUES
  (1, 'RSS001', 'rossi', 'Ottica Rossi', 1, 'N', 'N', 7.5, 5.99, 1, 1);
)SQL";

// The three lines of the cart.
QList<RigaProva> treRighe() {
    return {{.codice = "L1",
             .categoria = "LAC",
             .quantita = 2,
             .acquisto = "10",
             .totale = "20",
             .descrizione = "LENTE UNO"},
            {.codice = "L2",
             .categoria = "LAC",
             .quantita = 1,
             .acquisto = "12.5",
             .totale = "12.5",
             .descrizione = "LENTE DUE"},
            {.codice = "L3",
             .categoria = "LAC",
             .quantita = 3,
             .acquisto = "4",
             .totale = "12",
             .descrizione = "LENTE TRE"}};
}

// One client program running: commands written to it, its boxes ("DIALOGO ...") read back.
class Cliente {
public:
    explicit Cliente(const QString& cartella) {
        processo_.setProgram(QStringLiteral(PRAXILO_CLIENTE_PROVA));
        processo_.setArguments({cartella});
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start();
    }
    ~Cliente() {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(10000);
        }
    }

    bool avviato() { return processo_.waitForStarted(10000); }
    void scrivi(const QString& comando) {
        processo_.write((comando + "\n").toUtf8());
        processo_.waitForBytesWritten(5000);
    }
    // Runs `comando` and waits for its end (at most `ms`); false when it did not end.
    bool esegui(const QString& comando, int ms = 60000) {
        scrivi(comando);
        return attendi("FATTO " + comando.section(' ', 0, 0), ms);
    }
    // Waits until the program has written the line `riga`.
    bool attendi(const QString& riga, int ms) {
        QElapsedTimer t;
        t.start();
        while (!righe_.contains(riga)) {
            if (t.elapsed() > ms || processo_.state() == QProcess::NotRunning) return false;
            processo_.waitForReadyRead(100);
            while (processo_.canReadLine())
                righe_ << QString::fromUtf8(processo_.readLine()).chopped(1);
        }
        return true;
    }
    // The texts of the boxes shown so far.
    QStringList dialoghi() const {
        QStringList r;
        for (const QString& riga : righe_)
            if (riga.startsWith("DIALOGO ")) r << riga.mid(8);
        return r;
    }
    // SIGKILL: the client ends at once, as when a shop's staff kill a program that seems frozen.
    void uccidi() {
        processo_.kill();
        processo_.waitForFinished(10000);
    }
    bool finisci() {
        scrivi(QStringLiteral("fine"));
        return processo_.waitForFinished(30000) && processo_.exitCode() == 0;
    }

private:
    QProcess processo_;
    QStringList righe_;
};

} // namespace

class TestInvioDopoRiavvio : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<ProxyProva> proxy;
    std::shared_ptr<ConnessioneServer> server;
    QString file;

    qint64 conta(const QString& tabella) {
        return server->interroga("SELECT count(*) FROM " + tabella).value(0).toLongLong();
    }
    qint64 righeCarrello() {
        return DatabaseLocaleProva::valore(file, "SELECT count(*) FROM Carrello").toLongLong();
    }
    qint64 recordInSospeso() {
        return DatabaseLocaleProva::valore(file, "SELECT count(*) FROM InvioInSospeso").toLongLong();
    }
    qint64 numeroSulServer() {
        return server->interroga("SELECT max(id) FROM lc_ordine_testa").value(0).toLongLong();
    }
    // A client started and logged in as RSS001, its cart screen not yet opened.
    std::unique_ptr<Cliente> cliente() {
        auto c = std::make_unique<Cliente>(amb->cartella());
        if (!c->avviato() || !c->esegui("avvio") || !c->esegui("accedi RSS001 rossi")) return {};
        return c;
    }
    QString testo(const char* modello, qint64 numero) { return QString::fromUtf8(modello).arg(numero); }
    bool inizia(const QStringList& dialoghi, const QString& inizio) {
        return std::any_of(dialoghi.begin(), dialoghi.end(),
                           [&](const QString& d) { return d.startsWith(inizio); });
    }
    // The order on the server, once, with the three lines of the cart.
    void unOrdineConLeTreRighe() {
        QCOMPARE(conta("lc_ordine_testa"), 1);
        Recordset righe =
            server->interroga("SELECT codice_articolo, Quantita FROM lc_ordine_corpo ORDER BY id");
        QStringList r;
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            r << righe.text("codice_articolo") + "x" + righe.text("Quantita");
        QCOMPARE(r, QStringList({"L1x2", "L2x1", "L3x3"}));
    }
    // The client started again on the same local database: its start-up says that the order `numero`
    // stands and takes its lines out of the cart, and F10 then finds the cart empty.
    void ilNuovoClienteTrovaLOrdineRegistrato(qint64 numero) {
        auto nuovo = cliente();
        QVERIFY(nuovo);
        QCOMPARE(nuovo->dialoghi(), QStringList{testo(MessaggiInvio::RigheTolte, numero)});
        QCOMPARE(righeCarrello(), 0);
        QCOMPARE(recordInSospeso(), 0);
        QVERIFY(nuovo->esegui("invia"));
        QCOMPARE(nuovo->dialoghi().last(), QString::fromUtf8(MessaggiInvio::CarrelloVuoto));
        QVERIFY(nuovo->finisci());
        unOrdineConLeTreRighe();
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(Ottico), QString());
        server = ServerProva::connessione();
    }
    void init() {
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "DELETE FROM lc_ordine_corpo; DELETE FROM lc_ordine_testa;"),
                 QString());
        amb = std::make_unique<AmbienteProva>();
        file = amb->percorso("locale.db");
        amb->scriviConnIniProva({{"server", ServerProva::indirizzoProxy()}});
        amb->scriviImpostazioni({{"TimeOutConnessione", "10"}, {"TimeOutComando", "30"}});
        QCOMPARE(DatabaseLocaleProva::crea(file, inserimenti(treRighe())), QString());
        proxy = std::make_unique<ProxyProva>(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy->inAscolto());
    }
    void cleanup() {
        proxy.reset();
        amb.reset();
    }

    // The answer to the COMMIT is cut and the server cannot be asked: the client says that the outcome
    // is unknown and is ended; the next start asks the server, which holds the order.
    void aCutAnswerNotYetAskedIsSettledAtTheNextStart() {
        auto primo = cliente();
        QVERIFY(primo);
        proxy->imposta(ProxyProva::Modo::TagliaDopoCommit);
        proxy->rifiutaNuove(true);
        QVERIFY(primo->esegui("invia"));
        const qint64 numero = numeroSulServer();
        QVERIFY(numero > 0);
        QCOMPARE(primo->dialoghi().size(), 2);
        QVERIFY2(primo->dialoghi().last().startsWith(
                     testo(MessaggiInvio::EsitoIncerto, numero).section('(', 0, 0)),
                 qPrintable(primo->dialoghi().last()));
        QVERIFY(primo->finisci());
        QCOMPARE(righeCarrello(), 3);

        proxy->rifiutaNuove(false);
        ilNuovoClienteTrovaLOrdineRegistrato(numero);
    }

    // The client is killed while its COMMIT is held up in the network. The COMMIT reaches the server
    // before the restart: the order stands, and the new client takes its lines out of the cart. The
    // COMMIT still held at the restart: the new client ends the session it travels on, so that it can
    // never commit, finds no order, keeps the lines and sends them once.
    void aClientKilledWhileItsCommitIsOnTheWire_data() {
        QTest::addColumn<bool>("arriva");
        QTest::newRow("the server commits it") << true;
        QTest::newRow("it is still held at the restart") << false;
    }
    void aClientKilledWhileItsCommitIsOnTheWire() {
        QFETCH(bool, arriva);
        auto primo = cliente();
        QVERIFY(primo);
        proxy->imposta(ProxyProva::Modo::TrattieniCommit);
        primo->scrivi("invia");
        QTRY_COMPARE_WITH_TIMEOUT(proxy->commitTrattenuti(), 1, 60000);
        primo->uccidi();
        QCOMPARE(righeCarrello(), 3);

        if (arriva) {
            proxy->sciogli();
            QTRY_COMPARE_WITH_TIMEOUT(conta("lc_ordine_testa"), 1, 20000);
            ilNuovoClienteTrovaLOrdineRegistrato(numeroSulServer());
            return;
        }
        const qint64 inViaggio =
            DatabaseLocaleProva::valore(file, "SELECT max(numero) FROM InvioInSospeso").toLongLong();
        QVERIFY(inViaggio > 0);
        auto nuovo = cliente();
        QVERIFY(nuovo);
        // The shop learns that the order it was told might stand did not, and that its lines go next.
        QCOMPARE(nuovo->dialoghi(), QStringList{testo(MessaggiInvio::NonRegistratoProssimoInvio, inViaggio)});
        QCOMPARE(recordInSospeso(), 0);
        QCOMPARE(righeCarrello(), 3);
        QVERIFY(nuovo->esegui("invia"));
        const qint64 nuovoNumero = numeroSulServer();
        QCOMPARE(nuovo->dialoghi(),
                 QStringList({testo(MessaggiInvio::NonRegistratoProssimoInvio, inViaggio),
                              QString::fromUtf8(MessaggiInvio::Domanda),
                              QString::fromUtf8(MessaggiInvio::Trasmesso) + QString::number(nuovoNumero)}));
        QVERIFY(nuovo->finisci());
        // The COMMIT held up arrives late, to a session the server has ended.
        proxy->sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(proxy->commitSciolti(), 1, 15000);
        unOrdineConLeTreRighe();
        QCOMPARE(righeCarrello(), 0);
    }

    // The server committed, then the local removal failed (another program held the local database):
    // that client says that the order is registered; after a restart the lines leave the cart and are
    // not sent again.
    void aRemovalRefusedAfterTheCommitIsSettledAtTheNextStart() {
        auto primo = cliente();
        QVERIFY(primo);
        proxy->imposta(ProxyProva::Modo::TrattieniCommit);
        primo->scrivi("invia");
        QTRY_COMPARE_WITH_TIMEOUT(proxy->commitTrattenuti(), 1, 60000);
        DatabaseLocale altroProgramma;
        altroProgramma.apri(file);
        altroProgramma.esegui("BEGIN");
        QCOMPARE(altroProgramma.interroga("SELECT count(*) FROM Carrello").value(0).toLongLong(), 3);
        proxy->sciogli();
        QVERIFY(primo->attendi("FATTO invia", 60000));
        altroProgramma.esegui("ROLLBACK");
        altroProgramma.chiudi();
        QCOMPARE(conta("lc_ordine_testa"), 1);
        const qint64 numero = numeroSulServer();
        QVERIFY2(inizia(primo->dialoghi(),
                        testo(MessaggiInvio::RegistratoCarrelloNonSvuotato, numero).section('(', 0, 0)),
                 qPrintable(primo->dialoghi().join(" | ")));
        QVERIFY(primo->finisci());
        QCOMPARE(righeCarrello(), 3);

        ilNuovoClienteTrovaLOrdineRegistrato(numero);
    }
};

QTEST_GUILESS_MAIN(TestInvioDopoRiavvio)
#include "tst_InvioDopoRiavvio.moc"
