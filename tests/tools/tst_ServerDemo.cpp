// The private MariaDB server of tools/mariadb.sh in its two modes, on a data folder and a loopback address
// of the test's own: started as the demo starts it, it flushes its log at every commit, so that a server
// killed in the middle of a shop's sending keeps every order it said was committed; started as the tests'
// run starts it (`veloce`), it does not.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

QString ambiente(const char* nome) {
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(nome));
}

} // namespace

class TestServerDemo : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString host;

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
};

QTEST_GUILESS_MAIN(TestServerDemo)
#include "tst_ServerDemo.moc"
