// The project's programs end cleanly (exit code 0, no signal) when main returns with the session's local
// database, its cart recordset and the server connection still open, as the developers' preview tools
// leave them: the session closes with the application, while Qt's database drivers are still there.
// Each program runs in a process of its own: a program of the test's own that opens them as a catalogue
// preview does and returns, and the tests' client program after its start-up and login.
#include "AmbienteHome.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "DatabaseLocaleProva.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

namespace {

const char* const ArgomentoFiglio = "--sessione-aperta";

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
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], ArgomentoFiglio) == 0) return ProgrammaConSessioneAperta(argc, argv);
    QApplication app(argc, argv);
    TestFineProgramma prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_FineProgramma.moc"
