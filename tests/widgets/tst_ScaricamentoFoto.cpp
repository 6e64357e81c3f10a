// The worker of a photo box on the tests' server: a large photo comes back decoded at the size asked,
// whatever its format, so that the screen's thread only shows it; a fetch abandoned has its statement
// ended on the server, also when the connection kept for ending it was lost meanwhile, and a session is
// ended only while the server shows it with its host, never another's that a restarted server gave its
// id; a connection kept ready and lost meanwhile does not cost the next photo; requests made faster than
// their photos come, at a held key's pace or stepped by hand, hold no more than two sessions on the
// server (those ended and still listed, and logins and endings held up in the network, included), open
// few, and the last one's photo comes; a session the box still has counts until it has gone, and once, and
// a fetch done before it could be ended is ended by nobody; a fetch passed over before its statement went
// never sends it, and one passed over on its way answers nothing; a fetch passed over by a later request
// is ended within two sessions, also after a restart of the server that its kept connections sat idle
// across, and on connections opened in the server's first seconds once it has been up the margin; no
// connection the box may keep is closed, and the next photo runs on one it kept.
#include "AmbienteProva.h"
#include "Avvio.h"
#include "ProxyProva.h"
#include "ScaricamentoFoto.h"
#include "ServerProva.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// A picture of `misura` in `formato`, its pixels red with a grain of noise, so that it stays large
// in bytes: more than a photo fetched at once.
QByteArray FotoRossaDiRumore(QSize misura, const char* formato) {
    QImage immagine(misura, QImage::Format_RGB32);
    QRandomGenerator caso(11);
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            riga[x] = qRgb(215 + int(caso.bounded(40)), int(caso.bounded(40)), int(caso.bounded(40)));
    }
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, formato, 95);
    return byte;
}

} // namespace

class TestScaricamentoFoto : public QObject {
    Q_OBJECT

public:
    // What the box still has on the server before its next photo (aSessionCountsUntilItHasLeft).
    enum class Prima {
        AccessoDopoPersa,    // a fetch passed over logging in again, its kept connection lost
        DueAccessi,          // two fetches passed over while logging in
        TerminazioneMancata, // a fetch on its way that its ending could not end
        FinitaInAttesa,      // a fetch abandoned and done before a connection was free to end it
    };
    Q_ENUM(Prima)
    // What the box did before the next photo (theNextPhotoRunsOnAKeptConnection).
    enum class Dopo {
        Foto,          // a photo
        FotoNulla,     // a photo whose bytes are Null: an error not of the connection
        FotoTerminata, // a photo abandoned on its way and ended
    };
    Q_ENUM(Dopo)
    // When the connections the box keeps idle were opened (aFetchPassedOverIsEndedWithinTwoSessions).
    enum class Aperte {
        Prima,           // on the server's run, which was up a while
        PrimaDelRiavvio, // before a restart of the server, which they sat idle across
        AllAvvio,        // in the server's first seconds, younger than EsecuzioneServer::MargineSecondi
    };
    Q_ENUM(Aperte)

private:
    std::unique_ptr<AmbienteProva> ambiente;

    // The answer of `arrivo` to `richiesta`; a default one (numero 0) when none came within a minute.
    static ScaricamentoFoto::Risposta risposta(ScaricamentoFoto& arrivo,
                                               ScaricamentoFoto::Richiesta richiesta) {
        std::optional<ScaricamentoFoto::Risposta> arrivata;
        const auto presa = QObject::connect(&arrivo, &ScaricamentoFoto::arrivata,
                                            [&](const ScaricamentoFoto::Risposta& r) { arrivata = r; });
        arrivo.chiedi(std::move(richiesta));
        const bool venuta = QTest::qWaitFor([&] { return arrivata.has_value(); }, 60000);
        QObject::disconnect(presa);
        return venuta ? *arrivata : ScaricamentoFoto::Risposta{};
    }

    // The request number `numero` of the photo `foto.img` of the article FOTO, kept at 400 × 300 at the
    // most, on a connection string of its own (the tests' server unless told).
    ScaricamentoFoto::Richiesta richiesta(quint64 numero = 7, QString stringa = {}) const {
        ScaricamentoFoto::Richiesta r;
        r.numero = numero;
        r.libero5 = "foto.img";
        r.codice = "FOTO";
        r.file = ambiente->percorso("temp_foto.jpg");
        r.misura = QSize(400, 300);
        r.stringaConnessione = stringa.isEmpty() ? ServerProva::stringaConnessione() : stringa;
        r.timeOut = {60, 60};
        return r;
    }

    // `byte` stored as the photo foto.img of the article FOTO: the test's connection that stored it.
    static std::shared_ptr<ConnessioneServer> memorizzata(const QByteArray& byte) {
        auto cn = ServerProva::connessione();
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)",
                   {byte});
        return cn;
    }
    // The client's connection string through the tests' relay.
    static QString attraversoIlProxy() {
        return CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta", "dblucenta",
                                            ServerProva::passwordServer());
    }

    // A large photo (more bytes than the server's and the relay's buffers hold) asked through the tests'
    // relay, which holds it on its way, the server still sending it: `cn` stored it, `arrivate` records
    // the answers of `arrivo`.
    struct GrandeTrattenuta {
        std::shared_ptr<ConnessioneServer> cn;
        ProxyProva proxy{ServerProva::indirizzoProxy(), ServerProva::host()};
        std::unique_ptr<ScaricamentoFoto> arrivo = std::make_unique<ScaricamentoFoto>();
        QList<ScaricamentoFoto::Risposta> arrivate;
        GrandeTrattenuta() {
            QObject::connect(arrivo.get(), &ScaricamentoFoto::arrivata,
                             [this](const ScaricamentoFoto::Risposta& r) { arrivate << r; });
        }
        GrandeTrattenuta(const GrandeTrattenuta&) = delete;
        GrandeTrattenuta& operator=(const GrandeTrattenuta&) = delete;
    };
    // Asks for the photo of `g`; false when its relay could not listen.
    bool chiediTrattenuta(GrandeTrattenuta& g) const {
        g.cn = memorizzata(FotoRossaDiRumore({6000, 4000}, "JPG"));
        if (!g.proxy.inAscolto()) return false;
        g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        g.arrivo->chiedi(richiesta(7, attraversoIlProxy()));
        return true;
    }
    // The relay of `g` lets the photo go: no answer comes, and nothing is written.
    void nienteDopoIlRilascio(GrandeTrattenuta& g) const {
        g.proxy.imposta(ProxyProva::Modo::Inoltra);
        g.proxy.sciogli();
        QTest::qWait(300);
        QCOMPARE(g.arrivate.count(), 0);
        QVERIFY(!QFile::exists(ambiente->percorso("temp_foto.jpg")));
    }

    // A small photo stored as `libero5` of the article FOTO: its bytes.
    static QByteArray piccola(const ConnessioneServer& cn, const QString& libero5) {
        const QByteArray byte = FotoRossaDiRumore({80, 60}, "JPG");
        cn.esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', ?, ?)",
                  {libero5, byte});
        return byte;
    }
    // The request `numero` of the photo `libero5` through the tests' relay.
    ScaricamentoFoto::Richiesta attraverso(quint64 numero, const QString& libero5) const {
        ScaricamentoFoto::Richiesta r = richiesta(numero, attraversoIlProxy());
        r.libero5 = libero5;
        return r;
    }

    // The server's session `id` with its host, as the process list shows it, on the run of `cn` (id 0 when
    // it is not there).
    static ConnessioneServer::SessioneSulServer sessione(const ConnessioneServer& cn, qint64 id) {
        const Recordset rs =
            cn.interroga("SELECT ID, HOST FROM information_schema.PROCESSLIST WHERE ID = ?", {id});
        if (rs.eof()) return {};
        return {rs.value(0).toLongLong(), rs.textOrEmpty("HOST"), cn.sessioneSulServer().esecuzione};
    }

    // The most sessions of the client's account that the server listed at once (logins under way
    // included) while it lived, but those of the test's own named in `escluse`: counted from a thread of
    // the test's own, on a connection of its own, as often as the server answers.
    class MassimoSessioni {
    public:
        explicit MassimoSessioni(QList<qint64> escluse) : conta_(ServerProva::connessione()) {
            sql_ = "SELECT count(*) FROM information_schema.PROCESSLIST WHERE USER IN ('dblucenta', "
                   "'unauthenticated user') AND ID <> CONNECTION_ID()";
            for (const qint64 id : escluse)
                sql_ += QString(" AND ID <> %1").arg(id);
            filo_ = std::thread([this] {
                while (!fine_) {
                    massimo_ = std::max(massimo_.load(), int(conta_->interroga(sql_).value(0).toLongLong()));
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        ~MassimoSessioni() { ferma(); }
        int ferma() {
            fine_ = true;
            if (filo_.joinable()) filo_.join();
            return massimo_;
        }
        int massimo() const { return massimo_; }

    private:
        std::shared_ptr<ConnessioneServer> conta_;
        QString sql_;
        std::atomic<bool> fine_{false};
        std::atomic<int> massimo_{0};
        std::thread filo_;
    };
    static qint64 attivoDaSecondi(const ConnessioneServer& cn) {
        return cn.interroga("SHOW GLOBAL STATUS LIKE 'Uptime'").value(1).toLongLong();
    }
    static qint64 connessioniAperte(const ConnessioneServer& cn) {
        return cn.interroga("SHOW GLOBAL STATUS LIKE 'Connections'").value(1).toLongLong();
    }

    // The sessions of the client's account on the server but the test's own `cn` (and those named in
    // `altreDelTest`): those of the command `comando` if given, those of any other command for "!" and
    // a command.
    static QList<qint64> sessioniDelCliente(const ConnessioneServer& cn, const QString& comando = {},
                                            QList<qint64> altreDelTest = {}) {
        QString sql = "SELECT ID FROM information_schema.PROCESSLIST WHERE USER = 'dblucenta' AND ID <> "
                      "CONNECTION_ID()";
        for (const qint64 id : altreDelTest)
            sql += QString(" AND ID <> %1").arg(id);
        if (comando.startsWith('!'))
            sql += " AND COMMAND <> '" + comando.mid(1) + "'";
        else if (!comando.isEmpty())
            sql += " AND COMMAND = '" + comando + "'";
        Recordset rs = cn.interroga(sql + " ORDER BY ID");
        QList<qint64> id;
        for (; !rs.eof(); rs.moveNext())
            id << rs.value(0).toLongLong();
        return id;
    }

    // The sessions on the server whose statement is a photo's fetch.
    static QList<qint64> sessioniDellaFoto(const ConnessioneServer& cn) {
        Recordset rs = cn.interroga("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE "
                                    "'Select binario from lc_articoli_foto%' ORDER BY ID");
        QList<qint64> id;
        for (; !rs.eof(); rs.moveNext())
            id << rs.value(0).toLongLong();
        return id;
    }

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(), QString()); }
    void init() { ambiente = std::make_unique<AmbienteProva>(); }
    void cleanup() {
        ServerProva::connessione()->esegui("DELETE FROM lc_articoli_foto");
        ambiente.reset();
    }

    void aLargePhotoComesDecodedWhateverItsFormat_data() {
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<QSize>("misura");
        QTest::newRow("JPEG") << QByteArray("JPG") << QSize(3200, 2400);
        QTest::newRow("PNG") << QByteArray("PNG") << QSize(1600, 1200);
        QTest::newRow("BMP") << QByteArray("BMP") << QSize(1600, 1200);
    }
    void aLargePhotoComesDecodedWhateverItsFormat() {
        QFETCH(QByteArray, formato);
        QFETCH(QSize, misura);
        const QByteArray byte = FotoRossaDiRumore(misura, formato.constData());
        ServerProva::connessione()->esegui(
            "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)", {byte});
        ScaricamentoFoto arrivo;
        const ScaricamentoFoto::Risposta r = risposta(arrivo, richiesta());
        QCOMPARE(r.numero, quint64(7));
        QVERIFY(!r.errore);
        QVERIFY(r.trovata);
        QCOMPARE(r.foto.size(), misura.scaled(400, 300, Qt::KeepAspectRatio));
        QVERIFY(r.foto.pixelColor(200, 150).red() > 200);
        QFile scritto(ambiente->percorso("temp_foto.jpg"));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), byte);
    }

    // The photo on its way (the server still sending it, the relay holding it) is no longer wanted, with
    // no request after it: its statement is ended on the server all the same, and no answer comes.
    void aFetchAbandonedHasItsStatementEnded_data() {
        QTest::addColumn<bool>("distrutto");
        QTest::newRow("abandoned") << false;
        QTest::newRow("its object destroyed") << true;
    }
    void aFetchAbandonedHasItsStatementEnded() {
        QFETCH(bool, distrutto);
        GrandeTrattenuta g;
        QVERIFY(chiediTrattenuta(g));
        const auto inCorso = [&] {
            return g.cn
                ->interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE COMMAND <> 'Sleep' "
                            "AND INFO LIKE 'Select binario from lc_articoli_foto%'")
                .value(0)
                .toLongLong();
        };
        QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == 1 && inCorso() == 1, 20000);
        if (distrutto)
            g.arrivo.reset();
        else
            g.arrivo->abbandona();
        QTRY_COMPARE_WITH_TIMEOUT(inCorso(), 0LL, 10000);
        nienteDopoIlRilascio(g);
    }

    // A large photo on its way (the server sending it, the relay holding it) has the box's second
    // connection kept beside it, for ending it; that one is lost (here its session is ended on the
    // server) when the fetch is abandoned: the statement is ended all the same, from a new connection, and
    // once the box is gone the server keeps none of its sessions.
    void aStatementWaitingToBeEndedIsEndedWhenTheKeptConnectionIsLost() {
        GrandeTrattenuta g;
        QVERIFY(chiediTrattenuta(g));
        const auto& cn = g.cn;
        QTRY_VERIFY_WITH_TIMEOUT(
            g.proxy.grandiTrattenute() == 1 && sessioniDelCliente(*cn, "!Sleep").size() == 1, 20000);
        const qint64 fetch = sessioniDelCliente(*cn, "!Sleep").first();
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn, "Sleep").size(), 1, 10000);
        cn->terminaSessione(sessione(*cn, sessioniDelCliente(*cn, "Sleep").first()));
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>{fetch}, 10000);

        g.arrivo->abbandona();
        QTRY_VERIFY_WITH_TIMEOUT(!sessioniDelCliente(*cn).contains(fetch), 10000);
        g.arrivo.reset();
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>(), 10000);
        nienteDopoIlRilascio(g);
    }

    // A server started again numbers its sessions anew, and gives the ids of the box's sessions to others
    // (here sessions of the test's own, as another shop's or the program's own would be): abandoning the
    // fetch then ends none of them. The fetch is held up in the network across the restart, its connection
    // not yet known lost; or it had found its kept connection lost and was logging in again, held up in
    // the network, when it was abandoned.
    void aSessionGivenTheSameIdAfterARestartIsNeverEnded_data() {
        QTest::addColumn<bool>("inViaggio");
        QTest::newRow("a fetch held up across the restart") << true;
        QTest::newRow("a kept connection lost, its new login held up") << false;
    }
    void aSessionGivenTheSameIdAfterARestartIsNeverEnded() {
        QFETCH(bool, inViaggio);
        // Started again first, so that the ids are few, and the next start gives them again soon.
        QCOMPARE(ServerProva::riavvia(), QString());
        GrandeTrattenuta g;
        if (inViaggio) {
            QVERIFY(chiediTrattenuta(g));
            QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == 1, 20000);
        } else {
            g.cn = ServerProva::connessione();
            piccola(*g.cn, "foto2.img");
            QVERIFY(g.proxy.inAscolto());
            g.arrivo->chiedi(attraverso(1, "foto2.img"));
            QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
            QVERIFY(g.arrivate.first().trovata);
            g.arrivate.clear();
            QVERIFY(QFile::remove(ambiente->percorso("temp_foto.jpg")));
        }
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        QList<qint64> delBox;
        QTRY_VERIFY_WITH_TIMEOUT(!(delBox = sessioniDelCliente(*g.cn)).isEmpty(), 10000);

        QCOMPARE(ServerProva::riavvia(), QString());
        // Sessions of the test's own, until each id of the box's is given again (those given before the
        // first of the test's are the server's own).
        std::vector<std::shared_ptr<ConnessioneServer>> altre;
        for (int i = 0; i < 200; ++i) {
            auto c = ServerProva::connessione();
            const qint64 id = c->sessioneSulServer().id;
            if (delBox.contains(id)) altre.push_back(c);
            if (id >= delBox.last()) break;
        }
        QVERIFY2(!altre.empty(), qPrintable(QString("the box's sessions %1").arg(delBox.last())));

        if (!inViaggio) {
            // The kept connection is found lost by the next request, whose new login is held up.
            g.proxy.imposta(ProxyProva::Modo::TrattieniNuova);
            g.arrivo->chiedi(attraverso(2, "foto2.img"));
            QTRY_COMPARE_WITH_TIMEOUT(g.proxy.nuoveTrattenute(), 1, 20000);
        }
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        g.arrivo->abbandona();
        QTest::qWait(1000);
        for (const auto& c : altre) {
            QCOMPARE(c->interroga("SELECT 1").value(0).toInt(), 1);
            QCOMPARE(c->riaperture(), 0);
        }
        nienteDopoIlRilascio(g);
    }

    // The ending of an abandoned fetch held up in the network (its KILL held at the relay): the box
    // holds its two sessions, the fetch's, still on the server, and the ending's, and opens none for the
    // request after it, which runs once the ending has got through and the fetch's session has left the
    // server. The box's first fetch; or one after a fetch abandoned and ended, whose thread (its
    // connection held at the relay) is done only after its ending has counted it off.
    void anEndingHeldUpTakesNoThirdSession_data() {
        QTest::addColumn<bool>("dopoUnaTerminata");
        QTest::newRow("the first fetch") << false;
        QTest::newRow("after a fetch ended, done after its ending") << true;
    }
    void anEndingHeldUpTakesNoThirdSession() {
        QFETCH(bool, dopoUnaTerminata);
        GrandeTrattenuta g;
        QVERIFY(chiediTrattenuta(g));
        const QByteArray seconda = piccola(*g.cn, "foto2.img");
        quint64 numero = 7;
        if (dopoUnaTerminata) {
            QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == 1 && sessioniDelCliente(*g.cn).size() == 2,
                                     20000);
            const qint64 fetch = sessioniDelCliente(*g.cn, "!Sleep").first();
            g.arrivo->abbandona();
            QTRY_VERIFY_WITH_TIMEOUT(!sessioniDelCliente(*g.cn).contains(fetch), 10000);
            // Its turn comes once the ending has counted the fetch off.
            g.arrivo->chiedi(attraverso(++numero, "foto2.img"));
            QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
            g.arrivate.clear();
            const int chiuse = g.proxy.chiuse();
            g.proxy.sciogli();
            QTRY_COMPARE_WITH_TIMEOUT(g.proxy.chiuse(), chiuse + 1, 10000);
            g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
            g.arrivo->chiedi(attraverso(++numero, "foto.img"));
        }
        // The fetch on its way, and the box's second connection kept ready beside it.
        QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == (dopoUnaTerminata ? 2 : 1) &&
                                     sessioniDelCliente(*g.cn).size() == 2,
                                 20000);
        MassimoSessioni sessioni({g.cn->sessioneSulServer().id});
        const qint64 primaAperte = connessioniAperte(*g.cn);
        g.proxy.trattieniComando("KILL");
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        g.arrivo->chiedi(attraverso(++numero, "foto2.img"));
        QTRY_COMPARE_WITH_TIMEOUT(g.proxy.comandiTrattenuti(), 1, 10000);
        QTest::qWait(500);
        QCOMPARE(g.arrivate.count(), 0);
        QCOMPARE(connessioniAperte(*g.cn) - primaAperte, 0);
        QVERIFY2(sessioni.massimo() <= ScaricamentoFoto::MassimoConnessioni,
                 qPrintable(QString::number(sessioni.massimo())));

        g.proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 30000);
        QCOMPARE(g.arrivate.first().numero, numero);
        QVERIFY(g.arrivate.first().trovata);
        QCOMPARE(g.arrivate.first().foto.size(), QSize(80, 60));
        QFile scritto(ambiente->percorso("temp_foto.jpg"));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), seconda);
        const int massimo = sessioni.ferma();
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
        QCOMPARE(connessioniAperte(*g.cn) - primaAperte, 0);
    }

    // A large photo on its way (the server sending it, the relay holding it) is passed over by a request
    // after a pause, itself for a large photo held on its way, while the box keeps the two connections of
    // a first photo idle: the fetch passed over is ended on the server (its session leaves the process
    // list while the relay still holds it), the later photo comes, and the box never holds more than two
    // sessions there, the one opened beside the later photo included. Also when the server was started
    // again while those connections sat idle: the fetch and its ending each find theirs lost only as they
    // use it, and the ending's, opened again, ends the fetch all the same. Also when those connections
    // were opened in the server's first seconds, and the server has been up the margin since: the run the
    // fetch's session is recorded on is read again, so that it can be ended.
    void aFetchPassedOverIsEndedWithinTwoSessions_data() {
        QTest::addColumn<Aperte>("aperte");
        QTest::newRow("its connections kept idle") << Aperte::Prima;
        QTest::newRow("its connections kept idle across a restart of the server") << Aperte::PrimaDelRiavvio;
        QTest::newRow("its connections opened in the server's first seconds") << Aperte::AllAvvio;
    }
    void aFetchPassedOverIsEndedWithinTwoSessions() {
        QFETCH(Aperte, aperte);
        const auto orologioVero = qScopeGuard([&] {
            if (aperte != Aperte::AllAvvio) return;
            // Its own clock again, and up for the margin, as the tests after this one expect it.
            ServerProva::riavvia();
            const auto dopo = ServerProva::connessione();
            const bool adulto = QTest::qWaitFor(
                [&] { return attivoDaSecondi(*dopo) >= EsecuzioneServer::MargineSecondi; }, 10000);
            if (!adulto) qWarning("the server not up the margin 10 s after its restart");
        });
        if (aperte == Aperte::AllAvvio)
            // Its clock at a tenth of the pace: an uptime of 0 for its first ten seconds.
            QCOMPARE(ServerProva::riavvia(false, QDateTime::currentSecsSinceEpoch()), QString());
        GrandeTrattenuta g;
        QVERIFY(chiediTrattenuta(g));
        const auto& cn = g.cn;
        // The first photo takes longer than a held key's pace: the box keeps its connection and the one
        // opened beside it.
        QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == 1 && sessioniDelCliente(*cn).size() == 2,
                                 20000);
        if (aperte == Aperte::AllAvvio) {
            const qint64 attivo = attivoDaSecondi(*cn);
            QVERIFY2(attivo < EsecuzioneServer::MargineSecondi,
                     qPrintable(QString("both opened with the server up %1 s").arg(attivo)));
        }
        g.proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 30000);
        QVERIFY(g.arrivate.first().trovata);
        QTRY_VERIFY_WITH_TIMEOUT(
            sessioniDelCliente(*cn, "!Sleep").isEmpty() && sessioniDelCliente(*cn).size() == 2, 10000);
        if (aperte == Aperte::PrimaDelRiavvio) QCOMPARE(ServerProva::riavvia(), QString());
        if (aperte != Aperte::Prima)
            // Up for the margin past which a later run reads another start: the session the fetch runs on
            // now is known on its run (a session of a server just started is never ended). At a tenth of
            // the pace, twenty seconds from the start.
            QTRY_VERIFY_WITH_TIMEOUT(attivoDaSecondi(*cn) >= EsecuzioneServer::MargineSecondi, 60000);
        MassimoSessioni sessioni({cn->sessioneSulServer().id});

        g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        g.arrivo->chiedi(attraverso(8, "foto.img"));
        QList<qint64> fetch;
        QTRY_VERIFY_WITH_TIMEOUT(
            g.proxy.grandiTrattenute() == 2 && (fetch = sessioniDellaFoto(*cn)).size() == 1, 20000);
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        g.arrivo->chiedi(attraverso(9, "foto.img"));
        // The later photo on its way, held, the time for a second connection beside it passing.
        QTRY_COMPARE_WITH_TIMEOUT(g.proxy.grandiTrattenute(), 3, 20000);
        // Ended while the relay still holds what it was sending, however long the ending takes here.
        QTRY_VERIFY2_WITH_TIMEOUT(!sessioniDelCliente(*cn).contains(fetch.first()),
                                  "the fetch passed over still on the server", 10000);
        QVERIFY2(sessioni.massimo() <= ScaricamentoFoto::MassimoConnessioni,
                 qPrintable(QString("%1 sessions at most").arg(sessioni.massimo())));

        g.proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 2, 30000);
        QCOMPARE(g.arrivate.last().numero, quint64(9));
        QVERIFY(g.arrivate.last().trovata && !g.arrivate.last().errore);
        QTest::qWait(300);
        QCOMPARE(g.arrivate.count(), 2);
        const int massimo = sessioni.ferma();
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
    }

    // What the box still has on the server, in a row's own way, when its next photo comes: a large one,
    // held on its way, the time for a second connection beside it passing. A fetch passed over while
    // logging in (also again, its kept connection found lost) counts as one of the two until its login is
    // done, and a fetch its ending could not end until it is done: the photo runs on a connection the box
    // keeps idle, or on one it opens when it keeps none, and none is opened beside it. A fetch abandoned
    // and done before a connection was free to end it is ended by nobody: nothing is asked of the server
    // to end it, its connection kept for the next photo. The photo comes; those passed over answer nothing.
    void aSessionCountsUntilItHasLeft_data() {
        QTest::addColumn<Prima>("prima");
        QTest::newRow("a kept connection lost, the new login held up, passed over")
            << Prima::AccessoDopoPersa;
        QTest::newRow("two fetches passed over while logging in") << Prima::DueAccessi;
        QTest::newRow("a fetch its ending could not end") << Prima::TerminazioneMancata;
        QTest::newRow("a fetch abandoned and done before it could be ended") << Prima::FinitaInAttesa;
    }
    void aSessionCountsUntilItHasLeft() {
        QFETCH(Prima, prima);
        const auto cn = ServerProva::connessione();
        piccola(*cn, "foto1.img");
        piccola(*cn, "foto2.img");
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto3.img', ?)",
                   {FotoRossaDiRumore({6000, 4000}, "JPG")});
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        // The box asks the server's process list for its own session once logged in, and for a session
        // it ends.
        proxy.osserva("PROCESSLIST");
        ScaricamentoFoto arrivo;
        QList<ScaricamentoFoto::Risposta> venute;
        connect(&arrivo, &ScaricamentoFoto::arrivata,
                [&](const ScaricamentoFoto::Risposta& r) { venute << r; });
        quint64 numero = 0;
        QList<quint64> attese; // the requests that answer
        int daAprire = 0;      // connections the photo opens: one when the box keeps none idle
        const auto chiedi = [&](const char* libero5) { arrivo.chiedi(attraverso(++numero, libero5)); };
        const auto pausa = [] { QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs); };
        const auto inCorso = [&] {
            return cn
                ->interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE "
                            "INFO LIKE 'Select binario from lc_articoli_foto%'")
                .value(0)
                .toLongLong();
        };

        switch (prima) {
        case Prima::AccessoDopoPersa:
            // The connections kept after a first photo are lost; the next fetch finds its own lost, and
            // logs in again, held up; a request after a pause passes it over, and runs on the other.
            chiedi("foto1.img");
            attese << numero;
            QTRY_COMPARE_WITH_TIMEOUT(venute.count(), 1, 20000);
            pausa();
            QTRY_VERIFY_WITH_TIMEOUT(sessioniDelCliente(*cn, "!Sleep").isEmpty(), 10000);
            for (const qint64 id : sessioniDelCliente(*cn))
                cn->terminaSessione(sessione(*cn, id));
            QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>(), 10000);
            proxy.imposta(ProxyProva::Modo::TrattieniNuova);
            chiedi("foto1.img");
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 1, 10000);
            pausa();
            chiedi("foto2.img");
            attese << numero;
            QTRY_COMPARE_WITH_TIMEOUT(venute.count(), 2, 20000);
            break;
        case Prima::DueAccessi:
            proxy.imposta(ProxyProva::Modo::TrattieniNuova);
            chiedi("foto1.img");
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 1, 10000);
            // No second connection can be opened beside it: the request after a pause logs in too.
            proxy.rifiutaNuove(true);
            QTRY_COMPARE_WITH_TIMEOUT(proxy.chiuse(), 1, 10000);
            proxy.rifiutaNuove(false);
            proxy.imposta(ProxyProva::Modo::TrattieniNuova);
            chiedi("foto2.img");
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 2, 10000);
            pausa();
            arrivo.abbandona();
            proxy.sciogli();
            break;
        case Prima::TerminazioneMancata: {
            proxy.imposta(ProxyProva::Modo::TrattieniGrande);
            chiedi("foto3.img");
            QTRY_VERIFY_WITH_TIMEOUT(proxy.grandiTrattenute() == 1 && sessioniDelCliente(*cn).size() == 2,
                                     20000);
            // The connection kept beside it is lost, and no new one is to be had.
            const int chiuse = proxy.chiuse();
            cn->terminaSessione(sessione(*cn, sessioniDelCliente(*cn, "Sleep").first()));
            QTRY_COMPARE_WITH_TIMEOUT(proxy.chiuse(), chiuse + 1, 10000);
            proxy.rifiutaNuove(true);
            arrivo.abbandona();
            QTRY_COMPARE_WITH_TIMEOUT(proxy.chiuse(), chiuse + 2, 10000);
            proxy.rifiutaNuove(false);
            QCOMPARE(inCorso(), 1LL);
            daAprire = 1;
            break;
        }
        case Prima::FinitaInAttesa: {
            // A fetch passed over while logging in holds one of the two; the other one's statement waits
            // for the table, and is abandoned meanwhile.
            proxy.imposta(ProxyProva::Modo::TrattieniNuova);
            chiedi("foto1.img");
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 1, 10000);
            cn->esegui("LOCK TABLES lc_articoli_foto WRITE");
            pausa();
            chiedi("foto2.img");
            QTRY_COMPARE_WITH_TIMEOUT(inCorso(), 1LL, 10000);
            pausa();
            arrivo.abbandona();
            const int chieste = proxy.osservati();
            cn->esegui("UNLOCK TABLES");
            QTRY_COMPARE_WITH_TIMEOUT(inCorso(), 0LL, 10000);
            QTest::qWait(300);
            QCOMPARE(proxy.osservati(), chieste);
            break;
        }
        }

        // A login held up in the network is on no list the tests' account can read: the connections the
        // server accepted count it.
        MassimoSessioni sessioni({cn->sessioneSulServer().id});
        const qint64 primaAperte = connessioniAperte(*cn);
        const int grandi = proxy.grandiTrattenute();
        proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        chiedi("foto3.img");
        attese << numero;
        QTRY_COMPARE_WITH_TIMEOUT(proxy.grandiTrattenute(), grandi + 1, 20000);
        QTest::qWait(5 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        QVERIFY2(sessioni.massimo() <= ScaricamentoFoto::MassimoConnessioni,
                 qPrintable(QString::number(sessioni.massimo())));
        QCOMPARE(connessioniAperte(*cn) - primaAperte, qint64(daAprire));
        proxy.sciogli();
        QTRY_VERIFY_WITH_TIMEOUT(!venute.isEmpty() && venute.last().numero == numero, 30000);
        QTest::qWait(300);
        const int massimo = sessioni.ferma();
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
        QList<quint64> numeri;
        for (const ScaricamentoFoto::Risposta& r : venute) {
            numeri << r.numero;
            QVERIFY(r.trovata && !r.errore);
        }
        QCOMPARE(numeri, attese);
    }

    // A fetch whose login is held up in the network is passed over, after a pause or at a held key's
    // pace: once its login gets through it sends no statement (the relay sees none for its photo) and
    // answers nothing. Meanwhile its session counts as one of the box's two: the request after a pause
    // runs on the other, and no third is opened beside that one while it is on its way.
    void aFetchPassedOverBeforeItsStatementNeverSendsIt_data() {
        QTest::addColumn<bool>("ritmoDiTasto");
        QTest::newRow("after a pause") << false;
        QTest::newRow("at a held key's pace") << true;
    }
    void aFetchPassedOverBeforeItsStatementNeverSendsIt() {
        QFETCH(bool, ritmoDiTasto);
        const auto cn = ServerProva::connessione();
        piccola(*cn, "foto1.img");
        const QByteArray seconda = piccola(*cn, "foto2.img");
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto3.img', ?)",
                   {FotoRossaDiRumore({6000, 4000}, "JPG")});
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        proxy.osserva("foto1.img");
        ScaricamentoFoto arrivo;
        QList<ScaricamentoFoto::Risposta> venute;
        connect(&arrivo, &ScaricamentoFoto::arrivata,
                [&](const ScaricamentoFoto::Risposta& r) { venute << r; });
        MassimoSessioni sessioni({cn->sessioneSulServer().id});
        const qint64 primaAperte = connessioniAperte(*cn);

        proxy.imposta(ProxyProva::Modo::TrattieniNuova);
        arrivo.chiedi(attraverso(1, "foto1.img"));
        quint64 numero = 2;
        if (!ritmoDiTasto) {
            QTRY_COMPARE_WITH_TIMEOUT(proxy.nuoveTrattenute(), 1, 10000);
            QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
            // A large photo, held on its way: the time for a second connection beside it passes.
            proxy.imposta(ProxyProva::Modo::TrattieniGrande);
            arrivo.chiedi(attraverso(numero, "foto3.img"));
            QTRY_COMPARE_WITH_TIMEOUT(proxy.grandiTrattenute(), 1, 20000);
            QTest::qWait(5 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
            QCOMPARE(connessioniAperte(*cn) - primaAperte, 2);
            QVERIFY2(sessioni.massimo() <= ScaricamentoFoto::MassimoConnessioni,
                     qPrintable(QString::number(sessioni.massimo())));
            proxy.sciogli();
        } else {
            // The key held until the login has got through and an answer came.
            bool sciolta = false;
            for (int premute = 0; venute.isEmpty() && premute < 300; ++premute) {
                QTest::qWait(30);
                if (!venute.isEmpty()) break;
                if (!sciolta && proxy.nuoveTrattenute() == 1 && premute >= 3) {
                    proxy.sciogli();
                    sciolta = true;
                }
                arrivo.chiedi(attraverso(++numero, "foto2.img"));
            }
            QVERIFY(sciolta);
        }
        // An answer posted just before the next press may come too (the box's user drops it by its number).
        QTRY_VERIFY_WITH_TIMEOUT(!venute.isEmpty() && venute.last().numero == numero, 30000);
        QTest::qWait(300);
        QCOMPARE(venute.last().numero, numero);
        for (const ScaricamentoFoto::Risposta& r : venute) {
            QVERIFY(r.numero >= 2);
            QVERIFY(r.trovata && !r.errore);
        }
        QCOMPARE(proxy.osservati(), 0);
        if (ritmoDiTasto) {
            QFile scritto(ambiente->percorso("temp_foto.jpg"));
            QVERIFY(scritto.open(QIODevice::ReadOnly));
            QCOMPARE(scritto.readAll(), seconda);
        }
        const int massimo = sessioni.ferma();
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
    }

    // A large photo on its way (held up in the network after its first megabyte) is passed over at a held
    // key's pace by small ones, and let go while the key is still held: it comes whole, and is neither
    // answered nor written; the request the key stopped at is the only answer.
    void aFetchPassedOverOnItsWayAnswersNothing() {
        GrandeTrattenuta g;
        g.cn = memorizzata(FotoRossaDiRumore({6000, 4000}, "JPG"));
        const QByteArray seconda = piccola(*g.cn, "foto2.img");
        QVERIFY(g.proxy.inAscolto());
        // A first photo, so that the box keeps a connection ready and the large photo's statement goes
        // at once.
        g.arrivo->chiedi(attraverso(1, "foto2.img"));
        QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
        g.arrivate.clear();
        QVERIFY(QFile::remove(ambiente->percorso("temp_foto.jpg")));
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);

        g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        g.arrivo->chiedi(attraverso(2, "foto.img"));
        quint64 numero = 2;
        bool sciolta = false;
        for (int premute = 0; g.arrivate.isEmpty() && premute < 300; ++premute) {
            QTest::qWait(30);
            if (!g.arrivate.isEmpty()) break;
            if (!sciolta && g.proxy.grandiTrattenute() == 1) {
                g.proxy.sciogli();
                sciolta = true;
            }
            g.arrivo->chiedi(attraverso(++numero, "foto2.img"));
        }
        QVERIFY(sciolta);
        // An answer posted just before the next press may come too (the box's user drops it by its number).
        QTRY_VERIFY_WITH_TIMEOUT(!g.arrivate.isEmpty() && g.arrivate.last().numero == numero, 30000);
        QTest::qWait(300);
        QCOMPARE(g.arrivate.last().numero, numero);
        for (const ScaricamentoFoto::Risposta& r : g.arrivate) {
            QVERIFY(r.numero > 2);
            QVERIFY(r.trovata && !r.errore);
            QCOMPARE(r.foto.size(), QSize(80, 60));
        }
        QFile scritto(ambiente->percorso("temp_foto.jpg"));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), seconda);
    }

    // Row changes faster than their photos come, each (or each but every third, a row without a photo,
    // which abandons the photo on its way) a request for a large photo: thirty 30 ms apart, as a held key
    // makes them, or sixteen stepped by hand, 80 and 150 ms apart, over photos so large that a session
    // ended while it sends one stays on the server's process list a while. The box never holds more than
    // two sessions on the server, those ended and still listed included, opens a few connections in all
    // (not one a row), and the last request's photo comes, after no other answer.
    void requestsFasterThanTheirPhotosHoldTwoConnectionsAtMost_data() {
        QTest::addColumn<bool>("senzaFoto");
        QTest::addColumn<int>("passoMs");
        QTest::addColumn<int>("richieste");
        QTest::addColumn<bool>("grandissima"); // an uncompressed picture of 4000 x 3000 (36 MB)
        QTest::newRow("every row with a photo") << false << 30 << 30 << false;
        QTest::newRow("every third row without one") << true << 30 << 30 << false;
        QTest::newRow("stepped by hand, 80 ms apart") << false << 80 << 16 << true;
        QTest::newRow("stepped by hand, 150 ms apart") << false << 150 << 16 << true;
    }
    void requestsFasterThanTheirPhotosHoldTwoConnectionsAtMost() {
        QFETCH(bool, senzaFoto);
        QFETCH(int, passoMs);
        QFETCH(int, richieste);
        QFETCH(bool, grandissima);
        const QByteArray byte =
            grandissima ? FotoRossaDiRumore({4000, 3000}, "BMP") : FotoRossaDiRumore({4000, 3000}, "JPG");
        // Three rows' photos in turn: stored once each.
        const auto nome = [](int i) { return QString("foto%1.img").arg((i - 1) % 3 + 1); };
        const auto cn = ServerProva::connessione();
        for (int i = 1; i <= 3; ++i)
            cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', ?, ?)",
                       {nome(i), byte});
        MassimoSessioni sessioni({cn->sessioneSulServer().id});
        const qint64 primaAperte = connessioniAperte(*cn);

        ScaricamentoFoto arrivo;
        QList<quint64> venute;
        std::optional<ScaricamentoFoto::Risposta> ultima;
        connect(&arrivo, &ScaricamentoFoto::arrivata, [&](const ScaricamentoFoto::Risposta& r) {
            venute << r.numero;
            if (r.numero == quint64(richieste)) ultima = r;
        });
        for (int i = 1; i <= richieste; ++i) {
            if (senzaFoto && i % 3 == 1) {
                arrivo.abbandona();
                QTest::qWait(passoMs);
                continue;
            }
            ScaricamentoFoto::Richiesta r = richiesta(quint64(i));
            r.libero5 = nome(i);
            arrivo.chiedi(r);
            QTest::qWait(passoMs);
        }
        const bool venuta = QTest::qWaitFor([&] { return ultima.has_value(); }, 60000);
        QTest::qWait(300);
        const int massimo = sessioni.ferma();
        QVERIFY(venuta);
        QVERIFY2(!ultima->errore, qPrintable(ultima->errore ? ultima->errore->descrizione : QString()));
        QVERIFY(ultima->trovata);
        QCOMPARE(ultima->foto.size(), QSize(400, 300));
        QCOMPARE(venute.last(), quint64(richieste));
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
        // At a held key's pace rows cost no connection each; stepped by hand, a row whose photo is
        // ended on its way costs the one the photo came on.
        const qint64 aperte = connessioniAperte(*cn) - primaAperte;
        const int massimeAperte = passoMs < ScaricamentoFoto::AttesaPrimaDiTerminareMs ? 4 : richieste + 1;
        QVERIFY2(aperte <= massimeAperte, qPrintable(QString("%1 connections opened").arg(aperte)));
    }

    // The connections kept ready for the next request are lost meanwhile (here their sessions are ended on
    // the server): the next photo comes all the same, on a new connection, with no error. The box keeps
    // one, or two when the first photo took longer than a held key's pace to come (a busy machine).
    void aConnectionKeptReadyAndLostDoesNotCostTheNextPhoto() {
        const QByteArray byte = FotoRossaDiRumore({80, 60}, "JPG");
        const auto cn = memorizzata(byte);
        ScaricamentoFoto arrivo;
        const ScaricamentoFoto::Risposta prima = risposta(arrivo, richiesta(1));
        QVERIFY(prima.trovata && !prima.errore);
        // The second one, if any, is opened beside the fetch: it may still be logging in.
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        QTRY_VERIFY_WITH_TIMEOUT(sessioniDelCliente(*cn, "!Sleep").isEmpty(), 10000);
        const QList<qint64> pronte = sessioniDelCliente(*cn);
        QVERIFY2(!pronte.isEmpty() && pronte.size() <= ScaricamentoFoto::MassimoConnessioni,
                 qPrintable(QString::number(pronte.size())));
        for (const qint64 id : pronte)
            cn->terminaSessione(sessione(*cn, id));
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>(), 10000);
        const ScaricamentoFoto::Risposta seconda = risposta(arrivo, richiesta(2));
        QCOMPARE(seconda.numero, quint64(2));
        QVERIFY2(!seconda.errore, qPrintable(seconda.errore ? seconda.errore->descrizione : QString()));
        QVERIFY(seconda.trovata);
        QCOMPARE(seconda.foto.size(), QSize(80, 60));
    }

    // The box closes no connection it may keep: the session a photo ran on stays on the server once it
    // has come, after a photo and after a photo whose error is not the connection's (its bytes Null);
    // after a photo abandoned on its way (the relay holding it), the connection kept beside it ends it
    // with no login and stays. The next photo then runs on a session the box kept. A photo's session is
    // seen while its statement waits for the table, locked by the test.
    void theNextPhotoRunsOnAKeptConnection_data() {
        QTest::addColumn<Dopo>("dopo");
        QTest::newRow("after a photo") << Dopo::Foto;
        QTest::newRow("after a photo whose bytes are Null") << Dopo::FotoNulla;
        QTest::newRow("after a photo abandoned and ended") << Dopo::FotoTerminata;
    }
    void theNextPhotoRunsOnAKeptConnection() {
        QFETCH(Dopo, dopo);
        GrandeTrattenuta g;
        g.cn = ServerProva::connessione();
        const auto& cn = g.cn;
        piccola(*cn, "foto2.img");
        QVERIFY(g.proxy.inAscolto());
        // The photo `libero5` asked as request `numero`: the session its statement runs on (0 when none
        // or more than one was seen).
        const auto sessioneDellaFoto = [&](quint64 numero, const char* libero5) -> qint64 {
            cn->esegui("LOCK TABLES lc_articoli_foto WRITE");
            g.arrivo->chiedi(attraverso(numero, libero5));
            QList<qint64> foto;
            const bool vista =
                QTest::qWaitFor([&] { return !(foto = sessioniDellaFoto(*cn)).isEmpty(); }, 10000);
            cn->esegui("UNLOCK TABLES");
            return vista && foto.size() == 1 ? foto.first() : 0;
        };
        qint64 daTenere = 0; // the session the box keeps before the next photo
        switch (dopo) {
        case Dopo::Foto:
            daTenere = sessioneDellaFoto(1, "foto2.img");
            QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
            QVERIFY(g.arrivate.first().trovata && !g.arrivate.first().errore);
            break;
        case Dopo::FotoNulla:
            cn->esegui(
                "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'nulla.img', NULL)");
            daTenere = sessioneDellaFoto(1, "nulla.img");
            QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
            QVERIFY(g.arrivate.first().errore);
            break;
        case Dopo::FotoTerminata: {
            cn->esegui(
                "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)",
                {FotoRossaDiRumore({6000, 4000}, "JPG")});
            g.proxy.imposta(ProxyProva::Modo::TrattieniGrande);
            g.arrivo->chiedi(attraverso(1, "foto.img"));
            QTRY_VERIFY_WITH_TIMEOUT(g.proxy.grandiTrattenute() == 1 &&
                                         sessioniDelCliente(*cn, "Sleep").size() == 1 &&
                                         sessioniDelCliente(*cn).size() == 2,
                                     20000);
            const qint64 fetch = sessioniDelCliente(*cn, "!Sleep").first();
            daTenere = sessioniDelCliente(*cn, "Sleep").first();
            const qint64 primaAperte = connessioniAperte(*cn);
            g.arrivo->abbandona();
            QTRY_VERIFY_WITH_TIMEOUT(!sessioniDelCliente(*cn).contains(fetch), 10000);
            QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
            QCOMPARE(connessioniAperte(*cn) - primaAperte, 0);
            break;
        }
        }
        QVERIFY(daTenere > 0);
        g.arrivate.clear();
        // What the box keeps, a second connection opened beside a photo slower than a held key's pace
        // included.
        QTest::qWait(2 * ScaricamentoFoto::AttesaPrimaDiTerminareMs);
        QList<qint64> tenute;
        QTRY_VERIFY_WITH_TIMEOUT(sessioniDelCliente(*cn, "!Sleep").isEmpty() &&
                                     (tenute = sessioniDelCliente(*cn)).contains(daTenere),
                                 10000);
        const qint64 seguente = sessioneDellaFoto(2, "foto2.img");
        const auto ids = [](const QList<qint64>& id) {
            QStringList testo;
            for (const qint64 i : id)
                testo << QString::number(i);
            return testo.join(' ');
        };
        QVERIFY2(
            tenute.contains(seguente),
            qPrintable(
                QString("the next photo on session %1, the box kept %2").arg(seguente).arg(ids(tenute))));
        QTRY_COMPARE_WITH_TIMEOUT(g.arrivate.count(), 1, 20000);
        QCOMPARE(g.arrivate.first().numero, quint64(2));
        QVERIFY(g.arrivate.first().trovata && !g.arrivate.first().errore);
        QCOMPARE(g.arrivate.first().foto.size(), QSize(80, 60));
        g.proxy.sciogli();
    }
};

QTEST_MAIN(TestScaricamentoFoto)
#include "tst_ScaricamentoFoto.moc"
