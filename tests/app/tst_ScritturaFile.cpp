// A file written whole through a new file beside it: the new file is its owner's alone until it is
// written whole; a file replaced then keeps the permissions it had (not those a new file would get from
// the process's umask), a new one gets those; a write that fails once the new file exists (the process's
// file size limit, a flush or a close that fails) leaves the earlier file as it was and nothing beside
// it. The permissions are kept also by a process that is not root's (which may not keep the set-group-ID
// bit of a file it writes to): run as root, the test runs them once more as the user nobody.
#include "ChiamateFile.h"
#include "Errore.h"
#include "ScritturaFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <optional>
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

// The widest mode the file beside had from its creation to its last write, seen through the calls of
// the write made while the object lives.
class ModoDuranteLaScrittura {
public:
    ModoDuranteLaScrittura() : sostituzione_(chiamate()) { visto_ = 0; }
    mode_t visto() const { return visto_; }

private:
    static void guarda(int fd) {
        struct stat s {};
        if (::fstat(fd, &s) == 0) visto_ |= s.st_mode & 07777;
    }
    static ChiamateFile chiamate() {
        ChiamateFile c = ChiamateFile::diSistema();
        c.open = [](const char* percorso, int flag, mode_t modo) {
            const int fd = ChiamateFile::diSistema().open(percorso, flag, modo);
            if (fd >= 0) guarda(fd);
            return fd;
        };
        c.write = [](int fd, const void* byte, size_t quanti) {
            guarda(fd);
            return ChiamateFile::diSistema().write(fd, byte, quanti);
        };
        return c;
    }
    static inline mode_t visto_ = 0;
    ChiamateFileDiProva sostituzione_;
};

// What makes a write fail once the file beside exists.
enum class Guasto {
    Dimensione, // the process's file size limit, past which a write fails (EFBIG)
    SuDisco,    // the flush to the disk reports a write-back error (EIO)
    Chiusura,   // the close reports it (EIO), the file closed all the same
};

// The system's calls, but for the one that `guasto` makes fail.
ChiamateFile chiamateConGuasto(Guasto guasto) {
    ChiamateFile c = ChiamateFile::diSistema();
    if (guasto == Guasto::SuDisco)
        c.fsync = [](int) {
            errno = EIO;
            return -1;
        };
    if (guasto == Guasto::Chiusura)
        c.close = [](int fd) {
            ChiamateFile::diSistema().close(fd);
            errno = EIO;
            return -1;
        };
    return c;
}

} // namespace

Q_DECLARE_METATYPE(Guasto)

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
        ::umask(022);
        for (const QString& f : fileNellaCartella())
            QFile::remove(percorso(f));
    }

    // While it is written the file beside may be read by its owner alone. Then a file replaced keeps its
    // mode bits, the set-group-ID and sticky bits among them, whatever a new file would get; a new file
    // gets those of the process's umask.
    void aReplacedFileKeepsItsPermissions_data() {
        QTest::addColumn<int>("modo");     // the file's mode before the write; 0: no file
        QTest::addColumn<int>("maschera"); // the process's umask
        QTest::addColumn<int>("atteso");
        QTest::newRow("owner only") << 0600 << 022 << 0600;
        QTest::newRow("group may read") << 0640 << 022 << 0640;
        QTest::newRow("all may write") << 0666 << 022 << 0666;
        QTest::newRow("executable") << 0750 << 022 << 0750;
        QTest::newRow("executable with the group's id") << 02755 << 022 << 02755;
        QTest::newRow("sticky") << 01755 << 022 << 01755;
        QTest::newRow("no file yet") << 0 << 022 << 0644;
        QTest::newRow("no file yet, the group may write") << 0 << 002 << 0664;
        QTest::newRow("no file yet, owner only") << 0 << 077 << 0600;
    }
    void aReplacedFileKeepsItsPermissions() {
        QFETCH(int, modo);
        QFETCH(int, maschera);
        QFETCH(int, atteso);
        ::umask(mode_t(maschera));
        const QString file = percorso("export.xls");
        if (modo != 0) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("prima");
            f.close();
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(modo)), 0);
        }

        ModoDuranteLaScrittura durante;
        QVERIFY(ScriviFileAccanto(file, "dopo"));

        QCOMPARE(int(durante.visto()), 0600);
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

    // The write fails after the new file beside exists and holds part or all of the bytes: the earlier
    // file keeps its content, no new file is left beside it, and the system's reason is told (Errore 75
    // from the throwing form).
    void aWriteThatFailsLeavesNothingBeside_data() {
        QTest::addColumn<Guasto>("guasto");
        QTest::addColumn<bool>("conFilePrima");
        QTest::addColumn<int>("errore"); // the system's error told
        QTest::newRow("over an earlier file") << Guasto::Dimensione << true << EFBIG;
        QTest::newRow("no earlier file") << Guasto::Dimensione << false << EFBIG;
        QTest::newRow("a flush that fails, over an earlier file") << Guasto::SuDisco << true << EIO;
        QTest::newRow("a close that fails, over an earlier file") << Guasto::Chiusura << true << EIO;
    }
    void aWriteThatFailsLeavesNothingBeside() {
        QFETCH(Guasto, guasto);
        QFETCH(bool, conFilePrima);
        QFETCH(int, errore);
        const QString file = percorso("temp_foto.jpg");
        if (conFilePrima) QVERIFY(ScriviFileAccanto(file, "foto di prima"));
        const QStringList prima = fileNellaCartella();
        const QByteArray grande(256 * 1024, 'x');

        QString motivo;
        int numero = 0;
        {
            std::optional<LimiteFile> limite;
            std::optional<ChiamateFileDiProva> chiamate;
            if (guasto == Guasto::Dimensione) {
                limite.emplace(64 * 1024);
                QVERIFY(limite->attivo());
            } else {
                chiamate.emplace(chiamateConGuasto(guasto));
            }
            QVERIFY(!ScriviFileAccanto(file, grande, &motivo));
            try {
                ScriviFileIntero(file, grande);
            } catch (const Errore& e) {
                numero = e.numero;
            }
        }

        QCOMPARE(motivo, qt_error_string(errore));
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
