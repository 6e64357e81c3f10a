// The private MariaDB server of tools/mariadb.sh in its two modes, on a data folder and a loopback address
// of the test's own: started as the demo starts it, it flushes its log at every commit, so that a server
// killed in the middle of a shop's sending keeps every order it said was committed; started as the tests'
// run starts it (`veloce`), it does not. And the demo's data on it, as tools/demo.sh loads them: the logins
// the client and the README name, and a photo file drawn for every photo row.
#include "AccessoOttico.h"
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "Errore.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace {

QString ambiente(const char* nome) {
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(nome));
}

QString sorgente(const QString& percorso) {
    return ambiente("PRAXILO_SOURCE_DIR") + "/" + percorso;
}

// The text of the source file `percorso`.
QString testoSorgente(const QString& percorso) {
    QFile f(sorgente(percorso));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestServerDemo : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString host;
    bool demoCaricata = false;

    // Runs tools/mariadb.sh with `argomenti`; its error output when it fails.
    QString script(const QStringList& argomenti) {
        QProcess p;
        p.start(ambiente("PRAXILO_SOURCE_DIR") + "/tools/mariadb.sh", argomenti);
        if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return "mariadb.sh " + argomenti.join(' ') + ": " + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QString avvia(const QString& modo = {}) {
        QStringList argomenti{"start", cartella.path(), host};
        if (!modo.isEmpty()) argomenti << modo;
        return script(argomenti);
    }
    // What the server answers to `sql`, through its socket, as tab-separated text.
    QString chiedi(const QString& sql) {
        QProcess p;
        p.start("mariadb",
                {"--no-defaults", "--socket=" + cartella.path() + "/sock", "-uroot", "-N", "-B", "-e", sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    }
    // The demo's rows on the running server, as tools/demo.sh loads them (the published version apart,
    // which the script signs as it loads it); its error output when the load fails.
    QString caricaDemo() {
        const QString avvio = avvia();
        if (!avvio.isEmpty()) return avvio;
        QStringList argomenti{"load", cartella.path()};
        for (const char* file :
             {"db/demo.sql", "db/demo-foto.sql", "db/demo-firmati.sql", "db/demo-storico.sql"})
            argomenti << sorgente(QString::fromLatin1(file));
        return script(argomenti);
    }
    // A connection of the client's account to the server, through the client's own connection string.
    std::unique_ptr<ConnessioneServer> connessione() {
        qputenv("ODBCSYSINI", QFile::encodeName(cartella.path() + "/odbc"));
        const QSettings impostazioni(cartella.path() + "/impostazioni.ini", QSettings::IniFormat);
        auto cn = std::make_unique<ConnessioneServer>();
        cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta",
                                              impostazioni.value("impostazioni/PasswordServer").toString()),
                 {30, 60});
        return cn;
    }
    // The server ends at once, as a machine that loses power: nothing it kept in memory reaches the disk.
    void uccidi() {
        QFile f(cartella.path() + "/pid");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(f.readAll().trimmed().toLongLong());
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 20000);
    }

private slots:
    void initTestCase() {
        QVERIFY(cartella.isValid());
        // An address of this run's own, apart from the tests' server and its neighbours.
        host = "127.0.4." + ambiente("PRAXILO_TEST_HOST").section('.', 3, 3);
        QVERIFY2(host != "127.0.4.", "PRAXILO_TEST_HOST not set");
    }
    void cleanupTestCase() { script({"stop", cartella.path()}); }

    // As the demo starts it: every commit is on disk when it is answered; killed after 300 orders, each
    // committed on its own, and started again, the server holds all 300.
    void theDemosServerKeepsEveryCommitWhenKilled() {
        QCOMPARE(avvia(), QString());
        QCOMPARE(chiedi("SELECT @@innodb_flush_log_at_trx_commit, @@innodb_doublewrite"), QString("1\t1"));
        QCOMPARE(
            chiedi("CREATE DATABASE prova; CREATE TABLE prova.ordini (id INT AUTO_INCREMENT PRIMARY KEY, "
                   "n INT) ENGINE=InnoDB"),
            QString());
        QStringList inserimenti;
        for (int i = 1; i <= 300; ++i)
            inserimenti << QString("INSERT INTO prova.ordini (n) VALUES (%1);").arg(i);
        QCOMPARE(chiedi(inserimenti.join(' ')), QString());
        uccidi();

        QCOMPARE(avvia(), QString());
        QCOMPARE(chiedi("SELECT count(*), max(id) FROM prova.ordini"), QString("300\t300"));
        // The next number is a new one: none of the committed orders' numbers is given again.
        QCOMPARE(chiedi("INSERT INTO prova.ordini (n) VALUES (0); SELECT LAST_INSERT_ID()"), QString("301"));
    }

    // As the tests' run starts it: commits are answered before they are on disk.
    void theTestsServerCommitsWithoutFlushing() {
        QCOMPARE(script({"stop", cartella.path()}), QString());
        QCOMPARE(avvia("veloce"), QString());
        QCOMPARE(chiedi("SELECT @@innodb_flush_log_at_trx_commit, @@innodb_doublewrite"), QString("0\t0"));
        QFile modo(cartella.path() + "/modo");
        QVERIFY(modo.open(QIODevice::ReadOnly));
        QCOMPARE(modo.readAll().trimmed(), QByteArray("veloce"));
    }

    // Every login the demo offers logs in on the demo's data as the login screen reads it: the README's,
    // MAST (the credentials the demo's maintenance station fills in, CredenzialiMaster of the settings
    // tools/demo.sh writes), and KAVO (the trial optician that the configuration screen's hint names, which
    // its import reads as well).
    void everyLoginOfTheDemoLogsInOnItsData_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("ragioneSociale");
        const QRegularExpressionMatch master =
            QRegularExpression("^CredenzialiMaster=(\\S+)$", QRegularExpression::MultilineOption)
                .match(testoSorgente("tools/demo.sh"));
        QVERIFY(master.hasMatch());
        QTest::newRow("the maintenance station's")
            << master.captured(1) << master.captured(1) << "Lucenta - postazione di manutenzione";
        QTest::newRow("the configuration screen's trial") << "KAVO"
                                                          << "KAVO"
                                                          << "Ottica Dimostrativa";
        QTest::newRow("Ottica Rossi") << "RSS001"
                                      << "rossi"
                                      << "Ottica Rossi s.n.c.";
        QTest::newRow("Ottica Bianchi") << "BNC002"
                                        << "bianchi"
                                        << "Ottica Bianchi";
        QTest::newRow("Centro Ottico Verdi") << "VRD003"
                                             << "verdi"
                                             << "Centro Ottico Verdi";
        QTest::newRow("Ottica Gialli") << "GLL004"
                                       << "gialli"
                                       << "Ottica Gialli & Figli";
    }
    void everyLoginOfTheDemoLogsInOnItsData() {
        QFETCH(QString, codice);
        QFETCH(QString, password);
        QFETCH(QString, ragioneSociale);
        if (!demoCaricata) {
            QCOMPARE(caricaDemo(), QString());
            demoCaricata = true;
        }
        std::optional<AccessoOttico> accesso;
        std::optional<DatiConfigurazione> dati;
        try {
            const std::unique_ptr<ConnessioneServer> cn = connessione();
            accesso = LeggiAccessoOttico(*cn, codice, password);
            dati = LeggiDatiOttico(*cn, codice, password);
        } catch (const Errore& e) {
            // A value the login needs is missing (Errore 94 for a Null, ...): the login screen reports it.
            QFAIL(qPrintable(QString("Errore %1: %2").arg(e.numero).arg(e.descrizione)));
        }
        QVERIFY(accesso);
        QCOMPARE(accesso->CodiceCliente, codice);
        QCOMPARE(accesso->RagioneSociale, ragioneSociale);
        QVERIFY(accesso->LinkLaboratorio); // no message about a laboratory the demo lacks
        QVERIFY(dati);
        QCOMPARE(dati->ragione_sociale, ragioneSociale);
    }

    // The demo's img/ folder, drawn by tools/foto_demo/cartella_img.sh from the demo's data: a file for
    // every photo row that names one, but LQ-CRKIT.jpg, missing on purpose, so that the picture upload
    // names that one alone.
    void theDemosPhotoFolderHoldsAFileForEveryPhotoRowButOne() {
        if (!demoCaricata) {
            QCOMPARE(caricaDemo(), QString());
            demoCaricata = true;
        }
        // A stand-in for the drawing program: empty files under the names it is given.
        const QString disegno = cartella.path() + "/disegna.sh";
        {
            QFile f(disegno);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nd=$1; shift; mkdir -p \"$d\" && for n; do : > \"$d/$n\"; done\n");
        }
        QVERIFY(QFile::setPermissions(disegno, QFile::permissions(disegno) | QFileDevice::ExeOwner));
        const QString img = cartella.path() + "/img";
        QProcess p;
        p.start(sorgente("tools/foto_demo/cartella_img.sh"), {cartella.path(), img, disegno});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAllStandardError().constData());

        const QStringList righe =
            chiedi("USE dblucenta; SELECT libero5 FROM lc_articoli_foto WHERE libero5 <> '' ORDER BY id")
                .split('\n');
        QStringList mancanti;
        for (const QString& nome : righe)
            if (!QFile::exists(img + "/" + nome)) mancanti << nome;
        QCOMPARE(mancanti.join(", "), QString("LQ-CRKIT.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestServerDemo)
#include "tst_ServerDemo.moc"
