// The worker of a photo box on the tests' server: a large photo comes back decoded at the size asked,
// whatever its format, so that the screen's thread only shows it; an answer the asking thread waited for
// comes once; a fetch abandoned has its statement ended on the server; a connection kept ready and lost
// meanwhile does not cost the next photo.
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

    // The sessions of the client's account on the server but the test's own `cn`.
    static QList<qint64> sessioniDelCliente(const ConnessioneServer& cn) {
        Recordset rs = cn.interroga("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = 'dblucenta' "
                                    "AND ID <> CONNECTION_ID() ORDER BY ID");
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

    // A photo come within the wait is the wait's answer; it does not come again as `arrivata`.
    void anAnswerTakenByTheWaitComesOnce() {
        const QByteArray byte = FotoRossaDiRumore({80, 60}, "JPG");
        ServerProva::connessione()->esegui(
            "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)", {byte});
        ScaricamentoFoto arrivo;
        QSignalSpy arrivate(&arrivo, &ScaricamentoFoto::arrivata);
        // A minute: the tests' server answers within it.
        const std::optional<ScaricamentoFoto::Risposta> r = arrivo.chiedi(richiesta(), 60000);
        QVERIFY(r.has_value());
        QCOMPARE(r->numero, quint64(7));
        QVERIFY(r->trovata);
        QCOMPARE(r->foto.size(), QSize(80, 60));
        QTest::qWait(300);
        QCOMPARE(arrivate.count(), 0);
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
        // More bytes than the server's and the relay's buffers hold.
        const QByteArray byte = FotoRossaDiRumore({6000, 4000}, "JPG");
        const auto cn = ServerProva::connessione();
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)",
                   {byte});
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        const QString attraverso = CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta",
                                                                "dblucenta", ServerProva::passwordServer());
        auto arrivo = std::make_unique<ScaricamentoFoto>();
        QSignalSpy arrivate(arrivo.get(), &ScaricamentoFoto::arrivata);
        proxy.imposta(ProxyProva::Modo::TrattieniGrande);
        arrivo->chiedi(richiesta(7, attraverso));
        const auto inCorso = [&] {
            return cn
                ->interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE COMMAND <> 'Sleep' "
                            "AND INFO LIKE 'Select binario from lc_articoli_foto%'")
                .value(0)
                .toLongLong();
        };
        QTRY_VERIFY_WITH_TIMEOUT(proxy.grandiTrattenute() == 1 && inCorso() == 1, 20000);
        if (distrutto)
            arrivo.reset();
        else
            arrivo->abbandona();
        QTRY_COMPARE_WITH_TIMEOUT(inCorso(), 0LL, 10000);
        proxy.imposta(ProxyProva::Modo::Inoltra);
        proxy.sciogli();
        QTest::qWait(300);
        QCOMPARE(arrivate.count(), 0);
        QVERIFY(!QFile::exists(ambiente->percorso("temp_foto.jpg")));
    }

    // The connection kept ready for the next request is lost meanwhile (here its session is ended on the
    // server): the next photo comes all the same, on a new connection, with no error.
    void aConnectionKeptReadyAndLostDoesNotCostTheNextPhoto() {
        const QByteArray byte = FotoRossaDiRumore({80, 60}, "JPG");
        const auto cn = ServerProva::connessione();
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO', 'foto.img', ?)",
                   {byte});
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
