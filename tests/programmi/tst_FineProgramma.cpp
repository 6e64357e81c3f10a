// The project's programs end cleanly (exit code 0, no signal) when main returns with the session's local
// database, its cart recordset and the server connection still open, as the developers' preview tools
// leave them: the session closes with the application, while Qt's database drivers are still there.
// Each program runs in a process of its own: a program of the test's own that opens them as a catalogue
// preview does and returns, and the tests' client program after its start-up and login. And a program
// whose window is closed while its photo is on its way from a server that stopped answering (the tests'
// relay holding every byte, the session's connection's too) ends within 2 s all the same, its local
// database closed whole and the record of an order in flight kept.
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
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <iostream>
#include <string>

namespace {

const char* const ArgomentoFiglio = "--sessione-aperta";
const char* const ArgomentoFoto = "--foto-in-arrivo";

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

// The program of the test's own with a photo box: the local database `argv[2]` and its cart opened into
// the session, the server connection through the tests' relay, the program's folder `argv[3]`. A window
// with a photo box shows the photo FOTO1, then writes "PRONTO" and waits for a line on its standard
// input; then it asks for the photo FOTO2, and 300 ms later writes "CHIUDO" and closes the window, which
// ends the application; main then returns.
int ProgrammaConFotoInArrivo(int argc, char** argv) {
    QApplication app(argc, argv);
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
    QTimer::singleShot(300, &finestra, [&] {
        std::cout << "CHIUDO" << std::endl;
        finestra.close();
    });
    return app.exec();
}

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
        AmbienteProva amb;
        const QString file = amb.percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file,
                                           "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga) "
                                           "VALUES (4242, 'RSS001', 1);"),
                 QString());
        const auto cn = ServerProva::connessione();
        cn->esegui("DELETE FROM lc_articoli_foto");
        for (const char* codice : {"FOTO1", "FOTO2"}) {
            QImage immagine(160, 120, QImage::Format_RGB32);
            immagine.fill(Qt::red);
            QByteArray jpeg;
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            immagine.save(&b, "JPG");
            cn->esegui("INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)",
                       {QString(codice), QString(codice).toLower() + ".jpg", jpeg});
        }
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());

        QProcess programma;
        programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programma.start(QCoreApplication::applicationFilePath(), {ArgomentoFoto, file, amb.cartella()});
        QVERIFY(programma.waitForStarted(10000));
        const auto riga = [&](const QByteArray& attesa) {
            while (programma.canReadLine() || programma.waitForReadyRead(30000))
                if (programma.readLine().trimmed() == attesa) return true;
            return false;
        };
        QVERIFY(riga("PRONTO"));
        proxy.imposta(ProxyProva::Modo::Blocca);
        programma.write("foto\n");
        QVERIFY(riga("CHIUDO"));
        QElapsedTimer chiusa;
        chiusa.start();
        const bool finito = programma.waitForFinished(10000);
        const qint64 ms = chiusa.elapsed();
        if (!finito) {
            programma.kill();
            programma.waitForFinished(10000);
        }
        QVERIFY2(finito && ms <= 2000, qPrintable(QString("the program ended %1 ms after its window closed")
                                                      .arg(finito ? QString::number(ms) : "not even 10000")));
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), 0);
        QCOMPARE(DatabaseLocaleProva::valore(file, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM InvioInSospeso WHERE numero = 4242"),
                 QString("1"));
        proxy.imposta(ProxyProva::Modo::Inoltra);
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
