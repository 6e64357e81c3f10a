// A file written whole through a new file beside it: a file replaced keeps the permissions it had (not
// those a new file would get from the process's umask), and a write that fails once the new file exists
// (here the process's file size limit) leaves the earlier file as it was and nothing beside it. The
// permissions are kept also by a process that is not root's (which may not keep the set-group-ID bit of
// a file it writes to): run as root, the test runs them once more as the user nobody.
#include "Errore.h"
#include "ScritturaFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t permessi(const QString& percorso) {
    struct stat s {};
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(non letto)");
}

// Holds the process's file size limit at `byte` (writes past it fail with EFBIG instead of a signal)
// for the life of the object.
class LimiteFile {
public:
    explicit LimiteFile(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuovo = prima_;
        nuovo.rlim_cur = byte;
        attivo_ = setrlimit(RLIMIT_FSIZE, &nuovo) == 0;
    }
    ~LimiteFile() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    bool attivo() const { return attivo_; }

private:
    rlimit prima_{};
    void (*segnale_)(int) = SIG_DFL;
    bool attivo_ = false;
};

} // namespace

class TestScritturaFile : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    mode_t umaskPrima = 0;

    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    QStringList fileNellaCartella() const {
        return QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void initTestCase() {
        QVERIFY(cartella.isValid());
        // A new file gets 0644 from here, so that one that keeps another mode shows it kept it.
        umaskPrima = ::umask(022);
    }
    void cleanupTestCase() { ::umask(umaskPrima); }
    void cleanup() {
        for (const QString& f : fileNellaCartella())
            QFile::remove(percorso(f));
    }

    // A file replaced keeps its mode bits, the set-group-ID and sticky bits among them, whatever a new
    // file would get; a new file gets the usual ones.
    void aReplacedFileKeepsItsPermissions_data() {
        QTest::addColumn<int>("modo"); // the file's mode before the write; 0: no file
        QTest::addColumn<int>("atteso");
        QTest::newRow("owner only") << 0600 << 0600;
        QTest::newRow("group may read") << 0640 << 0640;
        QTest::newRow("all may write") << 0666 << 0666;
        QTest::newRow("executable") << 0750 << 0750;
        QTest::newRow("executable with the group's id") << 02755 << 02755;
        QTest::newRow("sticky") << 01755 << 01755;
        QTest::newRow("no file yet") << 0 << 0644;
    }
    void aReplacedFileKeepsItsPermissions() {
        QFETCH(int, modo);
        QFETCH(int, atteso);
        const QString file = percorso("export.xls");
        if (modo != 0) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("prima");
            f.close();
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(modo)), 0);
        }

        QVERIFY(ScriviFileAccanto(file, "dopo"));

        QCOMPARE(contenuto(file), QByteArray("dopo"));
        QCOMPARE(int(permessi(file)), atteso);
        QCOMPARE(fileNellaCartella(), QStringList{"export.xls"});
    }

    // The same, in a process of another user than root's: this test's own, as nobody (setpriv).
    void aReplacedFileKeepsItsPermissionsForAnotherUser() {
        if (::geteuid() != 0) QSKIP("not root: the test above ran as another user already");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty()) QSKIP("no setpriv on this system");
        QProcess altro;
        altro.setProcessChannelMode(QProcess::MergedChannels);
        altro.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                              QCoreApplication::applicationFilePath(), "aReplacedFileKeepsItsPermissions"});
        QVERIFY(altro.waitForFinished(60000));
        const QByteArray uscita = altro.readAll();
        QVERIFY2(altro.exitStatus() == QProcess::NormalExit && altro.exitCode() == 0, uscita.constData());
        QVERIFY2(uscita.contains("executable with the group's id"), uscita.constData());
    }

    // The write fails after the new file beside exists and holds part of the bytes: the earlier file
    // keeps its content, no new file is left beside it, and the reason is told (Errore 75 from the
    // throwing form).
    void aWriteThatFailsLeavesNothingBeside_data() {
        QTest::addColumn<bool>("conFilePrima");
        QTest::newRow("over an earlier file") << true;
        QTest::newRow("no earlier file") << false;
    }
    void aWriteThatFailsLeavesNothingBeside() {
        QFETCH(bool, conFilePrima);
        const QString file = percorso("temp_foto.jpg");
        if (conFilePrima) QVERIFY(ScriviFileAccanto(file, "foto di prima"));
        const QStringList prima = fileNellaCartella();
        const QByteArray grande(256 * 1024, 'x');

        QString motivo;
        int numero = 0;
        {
            LimiteFile limite(64 * 1024);
            QVERIFY(limite.attivo());
            QVERIFY(!ScriviFileAccanto(file, grande, &motivo));
            try {
                ScriviFileIntero(file, grande);
            } catch (const Errore& e) {
                numero = e.numero;
            }
        }

        QVERIFY(!motivo.isEmpty());
        QCOMPARE(numero, 75);
        QCOMPARE(fileNellaCartella(), prima);
        if (conFilePrima) QCOMPARE(contenuto(file), QByteArray("foto di prima"));
        // Once the limit is gone the same write goes through.
        QVERIFY(ScriviFileAccanto(file, grande));
        QCOMPARE(contenuto(file), grande);
    }
};

QTEST_GUILESS_MAIN(TestScritturaFile)
#include "tst_ScritturaFile.moc"
