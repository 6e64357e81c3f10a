// The project's programs end cleanly (exit code 0, no signal) when main returns with the session's local
// database, its cart recordset and the server connection still open, as the developers' preview tools
// leave them: the session closes with the application, while Qt's database drivers are still there.
// Each program runs in a process of its own: a program of the test's own that opens them as a catalogue
// preview does and returns, and the tests' client program after its start-up and login. And a program
// whose window is closed while its photo is on its way from a server that stopped answering (the tests'
// relay holding every byte, the session's connection's too) ends within 2 s all the same, its local
// database closed whole and the record of an order in flight kept. And a program whose photo's bytes,
// held up on their way, arrive only after the application has ended (0, 10, 80 and 500 ms after it):
// its fetch wakes while the process ends, touches nothing the end has destroyed (the sanitizer build
// reports nothing), writes no photo, and the program ends cleanly.
#include "AmbienteHome.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "DatabaseLocaleProva.h"
#include "FotoArticolo.h"
#include "Percorsi.h"
#include "ProxyProva.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

const char* const ArgomentoFiglio = "--sessione-aperta";
const char* const ArgomentoFoto = "--foto-in-arrivo";

// Set by ProgrammaConFotoInArrivo (see there): how long the process's very end waits, once every static
// object is gone, after writing "FINE".
std::atomic<int> attesaAllaFineMs{0};

// Runs after every static object of the program and of its libraries has been destroyed (the sanitizer's
// leak check included), before the process exits.
__attribute__((destructor)) void fineDelProcesso() {
    const int ms = attesaAllaFineMs;
    if (ms <= 0) return;
    const char fine[] = "FINE\n";
    if (write(STDOUT_FILENO, fine, sizeof fine - 1) < 0) return;
    usleep(useconds_t(ms) * 1000);
}

// The program of the test's own: the local database at `file`, its cart and the server connection
// opened into the session, then main returns.
int ProgrammaConSessioneAperta(int argc, char** argv) {
    QApplication app(argc, argv);
    Sessione& s = sessione();
    s.Cn = ServerProva::connessione();
    if (Apri_Databas(s.DbLocale, QString::fromLocal8Bit(argv[2]), "SI", "SI") != 1) return 3;
    QString sql = QStringLiteral("Select * from Carrello");
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    return s.RsCarrello.aperto() && s.Cn->aperta() ? 0 : 4;
}

// The window of ProgrammaConFotoInArrivo, until the application has ended.
int FinestraConFotoInArrivo(QApplication& app, char** argv) {
    ImpostaCartellaProgramma(QString::fromLocal8Bit(argv[3]));
    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta", "dblucenta",
                                            ServerProva::passwordServer()),
               {30, 30});
    if (Apri_Databas(s.DbLocale, QString::fromLocal8Bit(argv[2]), "SI", "SI") != 1) return 3;
    QString sql = QStringLiteral("Select * from Carrello");
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);

    QWidget finestra;
    finestra.resize(400, 300);
    auto* foto = new FotoArticolo(&finestra, {10, 10, 320, 240});
    finestra.show();
    QSignalSpy arrivata(foto, &FotoArticolo::rispostaArrivata);
    foto->mostraArticolo(QStringLiteral("foto1.jpg"), QStringLiteral("FOTO1"));
    if (!arrivata.wait(30000) || foto->foto().isNull()) return 5;
    std::cout << "PRONTO" << std::endl;
    std::string riga;
    std::getline(std::cin, riga);
    foto->mostraArticolo(QStringLiteral("foto2.jpg"), QStringLiteral("FOTO2"));
    if (riga.rfind("foto e fine lenta", 0) == 0) attesaAllaFineMs = 800;
    if (riga == "foto e fine lenta, server muto") {
        // On the next line, a login to the same server that lets its time-out pass: the server is then
        // not waited for again for a while.
        std::getline(std::cin, riga);
        ConnessioneServer muto;
        try {
            muto.apri(s.Cn->stringaConnessione(), {1, 1});
        } catch (const Errore&) {
        }
        std::cout << "MUTO" << std::endl;
    }
    QTimer::singleShot(300, &finestra, [&] {
        std::cout << "CHIUDO" << std::endl;
        finestra.close();
    });
    return app.exec();
}

// The program of the test's own with a photo box: the local database `argv[2]` and its cart opened into
// the session, the server connection through the tests' relay, the program's folder `argv[3]`. A window
// with a photo box shows the photo FOTO1, then writes "PRONTO" and waits for a line on its standard
// input; then it asks for the photo FOTO2, and 300 ms later writes "CHIUDO" and closes the window, which
// ends the application; main then returns. When the line begins "foto e fine lenta", the process's very
// end, once every static object is gone, writes "FINE" and waits 0.8 s before the process exits: a photo
// that comes meanwhile finds what the end left. When the line is "foto e fine lenta, server muto", it
// waits for a second line after asking for FOTO2, then tries a login of one second's time-out to the same
// server, writes "MUTO", and goes on.
int ProgrammaConFotoInArrivo(int argc, char** argv) {
    QApplication app(argc, argv);
    return FinestraConFotoInArrivo(app, argv);
}

// A JPEG of `w` × `h` in one colour (a few kilobytes), and one of noise, whose bytes are more than the
// tests' relay lets pass before it holds an answer.
QByteArray JpegRosso(int w, int h) {
    QImage immagine(w, h, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "JPG");
    return jpeg;
}
QByteArray JpegDiRumore(int w, int h) {
    QImage immagine(w, h, QImage::Format_RGB32);
    QRandomGenerator caso(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            immagine.setPixel(x, y, caso.generate() | 0xff000000u);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "JPG", 95);
    return jpeg;
}

// ProgrammaConFotoInArrivo in a process of its own, started with an order-in-flight record in its local
// database, the photos FOTO1 (a small one) and FOTO2 (`seconda`) on the server, and the tests' relay
// before it; once `avviato`, its first photo is on show and it waits for the line that asks for the
// second.
struct ConFotoInArrivo {
    AmbienteProva amb;
    QString file = amb.percorso("locale.db");
    ProxyProva proxy{ServerProva::indirizzoProxy(), ServerProva::host()};
    QProcess programma;

    explicit ConFotoInArrivo(const QByteArray& seconda) {
        if (!DatabaseLocaleProva::crea(file, "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga) "
                                             "VALUES (4242, 'RSS001', 1);")
                 .isEmpty())
            return;
        const auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO1', 'foto1.jpg', ?)",
                   {JpegRosso(160, 120)});
        cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES ('FOTO2', 'foto2.jpg', ?)",
                   {seconda});
        if (!proxy.inAscolto()) return;
        programma.start(QCoreApplication::applicationFilePath(), {ArgomentoFoto, file, amb.cartella()});
        pronto_ = programma.waitForStarted(10000) && riga("PRONTO");
    }
    ~ConFotoInArrivo() {
        if (programma.state() != QProcess::NotRunning) {
            programma.kill();
            programma.waitForFinished(10000);
        }
    }
    bool avviato() const { return pronto_; }
    // Reads the program's output up to the line `attesa`; false when it does not come within 30 s.
    bool riga(const QByteArray& attesa) {
        while (programma.canReadLine() || programma.waitForReadyRead(30000))
            if (programma.readLine().trimmed() == attesa) return true;
        return false;
    }
    // The program has ended with exit code 0 and no sanitizer's report (which may come from another
    // thread while the process ends with 0), its local database whole and the record kept.
    void finitoPulito() {
        const QString errori = QString::fromLocal8Bit(programma.readAllStandardError());
        QVERIFY2(!errori.contains("Sanitizer") && !errori.contains("runtime error"), qPrintable(errori));
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), 0);
        QCOMPARE(DatabaseLocaleProva::valore(file, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM InvioInSospeso WHERE numero = 4242"),
                 QString("1"));
    }

private:
    bool pronto_ = false;
};

} // namespace

class TestFineProgramma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(RigheHomeBase), QString()); }

    void ilProgrammaFiniscePulito_data() {
        QTest::addColumn<bool>("clienteDiProva");
        QTest::newRow("database locale e connessione aperti") << false;
        QTest::newRow("programma cliente dopo l'accesso") << true;
    }
    void ilProgrammaFiniscePulito() {
        QFETCH(bool, clienteDiProva);
        AmbienteProva amb;
        amb.scriviConnIniProva();
        amb.scriviImpostazioni();
        const QString file = amb.percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());

        QProcess programma;
        programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (clienteDiProva) {
            programma.start(QStringLiteral(PRAXILO_CLIENTE_PROVA), {amb.cartella()});
            QVERIFY(programma.waitForStarted(10000));
            programma.write("avvio\naccedi RSS001 rossi\nfine\n");
        } else {
            programma.start(QCoreApplication::applicationFilePath(), {ArgomentoFiglio, file});
            QVERIFY(programma.waitForStarted(10000));
        }
        programma.closeWriteChannel();
        QVERIFY(programma.waitForFinished(60000));
        const QByteArray uscita = programma.readAllStandardOutput();
        if (clienteDiProva) QVERIFY2(uscita.contains("HOME"), uscita.constData());
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), 0);
    }

    // The window is closed while the photo is on its way and the server answers nothing, to the photo's
    // fetch, to the ending of its statement, to the session's goodbye.
    void chiusaConUnaFotoInArrivoFinisceSubito() {
        ConFotoInArrivo p(JpegRosso(160, 120));
        QVERIFY(p.avviato());
        p.proxy.imposta(ProxyProva::Modo::Blocca);
        p.programma.write("foto\n");
        QVERIFY(p.riga("CHIUDO"));
        QElapsedTimer chiusa;
        chiusa.start();
        const bool finito = p.programma.waitForFinished(10000);
        const qint64 ms = chiusa.elapsed();
        if (!finito) {
            p.programma.kill();
            p.programma.waitForFinished(10000);
        }
        QVERIFY2(finito && ms <= 2000, qPrintable(QString("the program ended %1 ms after its window closed")
                                                      .arg(finito ? QString::number(ms) : "not even 10000")));
        p.finitoPulito();
        p.proxy.imposta(ProxyProva::Modo::Inoltra);
    }

    // The second photo's bytes are held up on their way (its answer held whole at the relay) until `dopoMs`
    // after the program's end, once every static object is gone and while the process has not yet exited:
    // the fetch that then wakes touches nothing the end destroyed (the sanitizer build reports nothing),
    // writes nothing, and the process ends cleanly. Before the end the server has let a login's time-out
    // pass, or not: the fetch that wakes then tells that the server answers again.
    void unaFotoCheArrivaDopoLaFineNonScriveNulla_data() {
        QTest::addColumn<int>("dopoMs");
        QTest::addColumn<bool>("muto");
        for (const int ms : {0, 10, 80, 500}) {
            QTest::newRow(qPrintable(QString("%1 ms").arg(ms))) << ms << false;
            QTest::newRow(qPrintable(QString("%1 ms, the server silent a moment before").arg(ms)))
                << ms << true;
        }
    }
    void unaFotoCheArrivaDopoLaFineNonScriveNulla() {
        QFETCH(int, dopoMs);
        QFETCH(bool, muto);
        ConFotoInArrivo p(JpegDiRumore(400, 300));
        QVERIFY(p.avviato());
        const QString file = p.amb.percorso("temp_foto.jpg");
        QVERIFY(QFile::remove(file));
        p.proxy.imposta(ProxyProva::Modo::TrattieniRisposta);
        p.programma.write(muto ? "foto e fine lenta, server muto\n" : "foto e fine lenta\n");
        QTRY_COMPARE_WITH_TIMEOUT(p.proxy.risposteTrattenute(), 1, 10000);
        if (muto) {
            p.proxy.imposta(ProxyProva::Modo::Blocca);
            p.programma.write("muto\n");
            QVERIFY(p.riga("MUTO"));
            p.proxy.imposta(ProxyProva::Modo::Inoltra);
        }
        QVERIFY(p.riga("FINE"));
        if (dopoMs > 0) QThread::msleep(dopoMs);
        p.proxy.sciogli();
        QVERIFY(p.programma.waitForFinished(60000));
        p.finitoPulito();
        QVERIFY(!QFile::exists(file));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], ArgomentoFiglio) == 0) return ProgrammaConSessioneAperta(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], ArgomentoFoto) == 0) return ProgrammaConFotoInArrivo(argc, argv);
    QApplication app(argc, argv);
    TestFineProgramma prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_FineProgramma.moc"
