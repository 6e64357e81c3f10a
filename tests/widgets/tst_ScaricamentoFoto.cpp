// The worker of a photo box on the tests' server: a large photo comes back decoded at the size asked,
// whatever its format, so that the screen's thread only shows it; a fetch abandoned has its statement
// ended on the server, also when the connection kept for ending it was lost meanwhile; a connection kept
// ready and lost meanwhile does not cost the next photo; requests made faster than their photos come
// hold no more than two connections on the server, open few, and the last one's photo comes.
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
        QSignalSpy arrivate{arrivo.get(), &ScaricamentoFoto::arrivata};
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
        cn->terminaSessione({sessioniDelCliente(*cn, "Sleep").first(), {}});
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>{fetch}, 10000);

        g.arrivo->abbandona();
        QTRY_VERIFY_WITH_TIMEOUT(!sessioniDelCliente(*cn).contains(fetch), 10000);
        g.arrivo.reset();
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>(), 10000);
        nienteDopoIlRilascio(g);
    }

    // Thirty row changes 30 ms apart, each (or each but every third, a row without a photo, which
    // abandons the photo on its way) a request for a large photo that takes longer than that to come, as
    // a held key makes them: the box never holds more than two sessions on the server, opens a few
    // connections in all (not one a row), and the last request's photo comes, after no other answer.
    void requestsFasterThanTheirPhotosHoldTwoConnectionsAtMost_data() {
        QTest::addColumn<bool>("senzaFoto");
        QTest::newRow("every row with a photo") << false;
        QTest::newRow("every third row without one") << true;
    }
    void requestsFasterThanTheirPhotosHoldTwoConnectionsAtMost() {
        QFETCH(bool, senzaFoto);
        const QByteArray byte = FotoRossaDiRumore({4000, 3000}, "JPG");
        const auto cn = ServerProva::connessione();
        const int richieste = 30;
        for (int i = 1; i <= richieste; ++i)
            cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', ?, ?)",
                       {QString("foto%1.img").arg(i), byte});
        const auto connessioniAperte = [&] {
            return cn->interroga("SHOW GLOBAL STATUS LIKE 'Connections'").value(1).toLongLong();
        };
        // The sessions of the box, counted from a thread of the test's own, on a connection of its own.
        const auto conta = ServerProva::connessione();
        std::atomic<bool> fine{false};
        std::atomic<int> massimo{0};
        const qint64 idTest = cn->sessioneSulServer().id;
        const qint64 primaAperte = connessioniAperte();
        std::thread contatore([&] {
            while (!fine) {
                const int n = int(sessioniDelCliente(*conta, {}, {idTest}).size());
                massimo = std::max(massimo.load(), n);
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });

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
                QTest::qWait(30);
                continue;
            }
            ScaricamentoFoto::Richiesta r = richiesta(quint64(i));
            r.libero5 = QString("foto%1.img").arg(i);
            arrivo.chiedi(r);
            QTest::qWait(30);
        }
        const bool venuta = QTest::qWaitFor([&] { return ultima.has_value(); }, 60000);
        QTest::qWait(300);
        fine = true;
        contatore.join();
        QVERIFY(venuta);
        QVERIFY2(!ultima->errore, qPrintable(ultima->errore ? ultima->errore->descrizione : QString()));
        QVERIFY(ultima->trovata);
        QCOMPARE(ultima->foto.size(), QSize(400, 300));
        QCOMPARE(venute.last(), quint64(richieste));
        QVERIFY2(massimo <= ScaricamentoFoto::MassimoConnessioni, qPrintable(QString::number(massimo)));
        const qint64 aperte = connessioniAperte() - primaAperte;
        QVERIFY2(aperte <= 4, qPrintable(QString("%1 connections opened").arg(aperte)));
    }

    // The connection kept ready for the next request is lost meanwhile (here its session is ended on the
    // server): the next photo comes all the same, on a new connection, with no error.
    void aConnectionKeptReadyAndLostDoesNotCostTheNextPhoto() {
        const QByteArray byte = FotoRossaDiRumore({80, 60}, "JPG");
        const auto cn = memorizzata(byte);
        ScaricamentoFoto arrivo;
        const ScaricamentoFoto::Risposta prima = risposta(arrivo, richiesta(1));
        QVERIFY(prima.trovata && !prima.errore);
        const QList<qint64> pronte = sessioniDelCliente(*cn);
        QCOMPARE(pronte.size(), 1);
        cn->terminaSessione({pronte.first(), {}});
        QTRY_COMPARE_WITH_TIMEOUT(sessioniDelCliente(*cn), QList<qint64>(), 10000);
        const ScaricamentoFoto::Risposta seconda = risposta(arrivo, richiesta(2));
        QCOMPARE(seconda.numero, quint64(2));
        QVERIFY2(!seconda.errore, qPrintable(seconda.errore ? seconda.errore->descrizione : QString()));
        QVERIFY(seconda.trovata);
        QCOMPARE(seconda.foto.size(), QSize(80, 60));
    }
};

QTEST_MAIN(TestScaricamentoFoto)
#include "tst_ScaricamentoFoto.moc"
