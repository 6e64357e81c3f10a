// A file written whole through a new file beside it: a new file gets what the system gives a new file in
// its folder (the process's umask, or the folder's default ACL), and is never more readable on its way
// than that; a file replaced keeps the permissions it had, its mode and its own ACL entries (not those a
// new file would get), the file beside its owner's alone until it is written, and is replaced all the
// same where its file system has no ACLs or refuses to take one away (the writer's calls made to answer
// so), unless the file beside got entries of the folder's default ACL; a write that fails (an ACL that
// cannot be read, or once the new file exists the process's file size limit, a flush or a close that
// fails, permissions that cannot be given) leaves the earlier file as it was and nothing beside it; no
// write changes the process's umask, nor calls umask() at all. The permissions are kept also by a process
// that is not root's (which may not keep the set-group-ID bit of a file it writes to): run as root, the test
// runs them once more as the user nobody. The ACLs are seen where the tests' temporary folder has them
// (setfacl, getfacl).
#include "ChiamateFile.h"
#include "Errore.h"
#include "ScritturaFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The calls to umask() made by this process (the tests' own among them) since the count was last set.
std::atomic<int> chiamateUmask{0};

} // namespace

// The system's umask(), counted: every call of the program's own code comes here.
extern "C" mode_t umask(mode_t maschera) noexcept {
    ++chiamateUmask;
    return mode_t(::syscall(SYS_umask, maschera));
}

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

// What the program `programma` writes on `argomenti`; nullopt when it does not run or ends in failure.
std::optional<QByteArray> esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The access ACL of the file, as getfacl tells it (numeric ids, with the entries the mask makes less
// effective); "(non letta)" when getfacl cannot tell it.
QByteArray acl(const QString& percorso) {
    return esegui("getfacl", {"--omit-header", "--numeric", "--absolute-names", "--", percorso})
        .value_or("(non letta)");
}

constexpr const char* senzaAcl =
    "the tests' temporary folder has no ACLs (setfacl fails there), or no setfacl or getfacl is here";

// The process's umask, read without changing it; -1 where the system does not tell it so.
int umaskDelProcesso() {
    QFile stato("/proc/self/status");
    if (!stato.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("Umask:")) return riga.mid(6).trimmed().toInt(nullptr, 8);
    return -1;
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
    Modo,       // the mode cannot be given (EPERM)
    Acl,        // the access ACL can be neither given nor taken away (EIO), the file beside has one
    AclDiPrima, // the earlier file's access ACL cannot be read (EIO)
    AclAccanto, // whether the file beside has an access ACL cannot be read (EIO)
};

// An access ACL that a folder's default ACL gives a new file, in the system's form (version 2, then tag,
// permissions and id of each entry, little-endian): u::rw-, g::---, g:4242:rw-, m::rw-, o::---.
const QByteArray aclEreditata = QByteArray::fromHex("02000000"
                                                    "01000600ffffffff"
                                                    "04000000ffffffff"
                                                    "0800060092100000"
                                                    "10000600ffffffff"
                                                    "20000000ffffffff");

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
    if (guasto == Guasto::Modo)
        c.fchmod = [](int, mode_t) {
            errno = EPERM;
            return -1;
        };
    if (guasto == Guasto::Acl) {
        c.fgetxattr = [](int, const char*, void* valore, size_t quanti) -> ssize_t {
            if (quanti == 0) return aclEreditata.size();
            if (quanti < size_t(aclEreditata.size())) {
                errno = ERANGE;
                return -1;
            }
            std::memcpy(valore, aclEreditata.constData(), size_t(aclEreditata.size()));
            return aclEreditata.size();
        };
        c.fsetxattr = [](int, const char*, const void*, size_t, int) {
            errno = EIO;
            return -1;
        };
        c.fremovexattr = [](int, const char*) {
            errno = EIO;
            return -1;
        };
    }
    if (guasto == Guasto::AclDiPrima)
        c.lgetxattr = [](const char*, const char*, void*, size_t) -> ssize_t {
            errno = EIO;
            return -1;
        };
    if (guasto == Guasto::AclAccanto)
        c.fgetxattr = [](int, const char*, void*, size_t) -> ssize_t {
            errno = EIO;
            return -1;
        };
    return c;
}

// The system's calls, but for those that read an ACL (the earlier file's, the file beside's) or give
// one, which answer `lettura`, and the one that takes the file beside's away, which answers `rimozione`
// (errno values; 0: the system's answer), for the life of the object.
class AclDelFileSystem {
public:
    AclDelFileSystem(int lettura, int rimozione) : sostituzione_(chiamate(lettura, rimozione)) {}

private:
    static ChiamateFile chiamate(int lettura, int rimozione) {
        lettura_ = lettura;
        rimozione_ = rimozione;
        ChiamateFile c = ChiamateFile::diSistema();
        if (lettura != 0) {
            c.lgetxattr = [](const char*, const char*, void*, size_t) -> ssize_t {
                errno = lettura_;
                return -1;
            };
            c.fgetxattr = [](int, const char*, void*, size_t) -> ssize_t {
                errno = lettura_;
                return -1;
            };
            c.fsetxattr = [](int, const char*, const void*, size_t, int) {
                errno = lettura_;
                return -1;
            };
        }
        if (rimozione != 0)
            c.fremovexattr = [](int, const char*) {
                errno = rimozione_;
                return -1;
            };
        return c;
    }
    static inline int lettura_ = 0;
    static inline int rimozione_ = 0;
    ChiamateFileDiProva sostituzione_;
};

} // namespace

Q_DECLARE_METATYPE(Guasto)

class TestScritturaFile : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    mode_t umaskPrima = 0;
    bool conAcl = false; // the temporary folder's file system has ACLs, and setfacl and getfacl are here

    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    // The earlier file that a write replaces, holding "prima". False when it could not be written.
    static bool filePrima(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("prima") == 5;
    }
    QStringList fileNellaCartella(const QString& dove = {}) const {
        return QDir(dove.isEmpty() ? cartella.path() : dove)
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void initTestCase() {
        QVERIFY(cartella.isValid());
        // A new file gets 0644 from here, so that one that keeps another mode shows it kept it.
        umaskPrima = ::umask(022);
        const QString prova = percorso("prova acl");
        QVERIFY(QFile(prova).open(QIODevice::WriteOnly));
        conAcl =
            esegui("setfacl", {"-m", "u:65534:r--", "--", prova}) && acl(prova).contains("user:65534:r--");
        QVERIFY(QFile::remove(prova));
    }
    void cleanupTestCase() { ::umask(umaskPrima); }
    void cleanup() {
        ::umask(022);
        for (const QString& f : fileNellaCartella())
            QFile::remove(percorso(f));
        for (const QString& d : QDir(cartella.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(percorso(d)).removeRecursively();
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
            QVERIFY(filePrima(file));
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(modo)), 0);
        }

        ModoDuranteLaScrittura durante;
        QVERIFY(ScriviFileAccanto(file, "dopo"));

        QCOMPARE(contenuto(file), QByteArray("dopo"));
        QCOMPARE(int(permessi(file)), atteso);
        // Never more readable on its way than once whole: a new file has its mode from its creation, the
        // file beside one replaced is its owner's alone until written.
        QCOMPARE(int(durante.visto() & ~mode_t(atteso)), 0);
        QCOMPARE(int(durante.visto()), modo != 0 ? 0600 : atteso);
        QCOMPARE(fileNellaCartella(), QStringList{"export.xls"});
    }

    // A new file gets what the system gives any new file in its folder, as one that `touch` creates
    // there: where the folder has a default ACL, that ACL decides (the umask does not apply), the mask
    // included. On its way it is never more readable than that.
    void aNewFileGetsWhatItsFolderGivesANewFile_data() {
        QTest::addColumn<QString>("aclCartella"); // the folder's default ACL (setfacl -d -m); empty: none
        QTest::addColumn<int>("atteso");          // the mode a new file gets there, the umask 022
        QTest::newRow("a private folder") << "u::rw-,g::---,o::---" << 0600;
        QTest::newRow("a shared folder, a named group may write")
            << "u::rwx,g::r-x,g:4242:rw-,m::rwx,o::r-x" << 0664;
        QTest::newRow("no default ACL") << QString() << 0644;
    }
    void aNewFileGetsWhatItsFolderGivesANewFile() {
        QFETCH(QString, aclCartella);
        QFETCH(int, atteso);
        if (!conAcl && !aclCartella.isEmpty()) QSKIP(senzaAcl);
        const QString dentro = percorso("esportazioni");
        QVERIFY(QDir().mkdir(dentro));
        if (!aclCartella.isEmpty()) QVERIFY(esegui("setfacl", {"-d", "-m", aclCartella, "--", dentro}));
        const QString diTouch = dentro + "/di touch.xls";
        QVERIFY(esegui("touch", {"--", diTouch}));
        const QString file = dentro + "/export.xls";

        ModoDuranteLaScrittura durante;
        QVERIFY(ScriviFileAccanto(file, "dopo"));

        QCOMPARE(contenuto(file), QByteArray("dopo"));
        QCOMPARE(int(permessi(diTouch)), atteso);
        QCOMPARE(int(permessi(file)), atteso);
        if (conAcl) {
            QVERIFY(!acl(diTouch).startsWith('('));
            QCOMPARE(acl(file), acl(diTouch));
        }
        QCOMPARE(int(durante.visto() & ~permessi(file)), 0);
        QCOMPARE(fileNellaCartella(dentro), (QStringList{"di touch.xls", "export.xls"}));
    }

    // A file replaced keeps its own access ACL, whatever the folder's default ACL would give a new file:
    // its named entries and its mask, none added where it had none beyond its mode, its set-group-ID bit.
    // The file beside is its owner's alone until written.
    void aReplacedFileKeepsItsAcl_data() {
        QTest::addColumn<QString>("aclFile");     // the earlier file's whole ACL (setfacl --set)
        QTest::addColumn<int>("bitInPiu");        // given to the earlier file after its ACL
        QTest::addColumn<QString>("aclCartella"); // the folder's default ACL, given after the earlier file
        const QString diGruppo = "u::rw-,g::---,g:4242:rw-,m::rw-,o::---";
        QTest::newRow("a named user may read") << "u::rw-,u:65534:r--,g::r--,m::r--,o::---" << 0 << QString();
        QTest::newRow("a named user may read, the folder's default ACL for a group")
            << "u::rw-,u:65534:r--,g::r--,m::r--,o::---" << 0 << diGruppo;
        QTest::newRow("none but its mode, the folder's default ACL for a group")
            << "u::rw-,g::r--,o::---" << 0 << diGruppo;
        QTest::newRow("a named group may write, with the set-group-ID bit")
            << "u::rwx,g::r-x,g:4242:rwx,m::rwx,o::---" << 02000 << QString();
    }
    void aReplacedFileKeepsItsAcl() {
        QFETCH(QString, aclFile);
        QFETCH(int, bitInPiu);
        QFETCH(QString, aclCartella);
        if (!conAcl) QSKIP(senzaAcl);
        const QString dentro = percorso("documenti");
        QVERIFY(QDir().mkdir(dentro));
        const QString file = dentro + "/documento.pdf";
        QVERIFY(filePrima(file));
        QVERIFY(esegui("setfacl", {"--set", aclFile, "--", file}));
        if (bitInPiu != 0)
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), permessi(file) | mode_t(bitInPiu)), 0);
        if (!aclCartella.isEmpty()) QVERIFY(esegui("setfacl", {"-d", "-m", aclCartella, "--", dentro}));
        const QByteArray aclPrima = acl(file);
        const mode_t modoPrima = permessi(file);
        QVERIFY(!aclPrima.startsWith('('));

        ModoDuranteLaScrittura durante;
        QVERIFY(ScriviFileAccanto(file, "dopo"));

        QCOMPARE(contenuto(file), QByteArray("dopo"));
        QCOMPARE(acl(file), aclPrima);
        QCOMPARE(int(permessi(file)), int(modoPrima));
        QCOMPARE(int(durante.visto()), 0600);
        QCOMPARE(fileNellaCartella(dentro), QStringList{"documento.pdf"});
    }

    // A file replaced where its file system takes no ACL away, or has no ACLs: where the file beside got
    // no entry to take away it is written, with the earlier file's mode and ACL; where it got entries of
    // the folder's default ACL that cannot be taken away it is not written (those entries are not the
    // earlier file's), the earlier file left as it was and the system's reason told.
    void aReplacementWhereAclsCannotBeTakenAway_data() {
        QTest::addColumn<QString>("aclCartella"); // the folder's default ACL, given after the earlier file
        QTest::addColumn<int>("lettura");         // what reading or giving an ACL answers; 0: the system's
        QTest::addColumn<int>("rimozione");       // what taking one away answers; 0: the system's
        QTest::addColumn<int>("errore");          // the system's error told; 0: written
        const QString diGruppo = "u::rw-,g::---,g:4242:rw-,m::rw-,o::---";
        QTest::newRow("the removal refused (EACCES), as on a mount with read-only attributes")
            << QString() << 0 << EACCES << 0;
        QTest::newRow("the removal refused (EPERM)") << QString() << 0 << EPERM << 0;
        QTest::newRow("no ACLs: reading and removing answer ENOTSUP") << QString() << ENOTSUP << ENOTSUP << 0;
        QTest::newRow("the folder's default ACL, its removal refused (EACCES)")
            << diGruppo << 0 << EACCES << EACCES;
        QTest::newRow("the folder's default ACL, its removal answers ENOTSUP")
            << diGruppo << 0 << ENOTSUP << ENOTSUP;
    }
    void aReplacementWhereAclsCannotBeTakenAway() {
        QFETCH(QString, aclCartella);
        QFETCH(int, lettura);
        QFETCH(int, rimozione);
        QFETCH(int, errore);
        if (!conAcl && !aclCartella.isEmpty()) QSKIP(senzaAcl);
        const QString dentro = percorso("documenti");
        QVERIFY(QDir().mkdir(dentro));
        const QString file = dentro + "/documento.pdf";
        QVERIFY(filePrima(file));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        if (!aclCartella.isEmpty()) QVERIFY(esegui("setfacl", {"-d", "-m", aclCartella, "--", dentro}));
        const QByteArray aclPrima = acl(file);

        QString motivo;
        bool scritto = false;
        {
            AclDelFileSystem fileSystem(lettura, rimozione);
            scritto = ScriviFileAccanto(file, "dopo", &motivo);
        }

        QCOMPARE(motivo, errore != 0 ? qt_error_string(errore) : QString());
        QCOMPARE(scritto, errore == 0);
        QCOMPARE(contenuto(file), QByteArray(errore != 0 ? "prima" : "dopo"));
        QCOMPARE(int(permessi(file)), 0640);
        if (conAcl) {
            QVERIFY(!aclPrima.startsWith('('));
            QCOMPARE(acl(file), aclPrima);
        }
        QCOMPARE(fileNellaCartella(dentro), QStringList{"documento.pdf"});
    }

    // Files written at once from several threads (the window's and the photos' workers), each of them
    // new: each gets the mode of the process's umask, which no write changes, nor even reads through
    // umask() (which tells it only by changing it).
    void theUmaskIsLeftAlone() {
        ::umask(027);
        chiamateUmask = 0;
        constexpr int fili = 4;
        constexpr int perFilo = 25;
        std::atomic<int> scritti{0};
        std::vector<std::thread> lavori;
        for (int f = 0; f < fili; ++f)
            lavori.emplace_back([this, f, &scritti] {
                for (int i = 0; i < perFilo; ++i)
                    if (ScriviFileAccanto(percorso(QString("foto_%1_%2.jpg").arg(f).arg(i)), "foto"))
                        ++scritti;
            });
        for (std::thread& t : lavori)
            t.join();

        QCOMPARE(chiamateUmask.load(), 0);
        QCOMPARE(scritti.load(), fili * perFilo);
        const int maschera = umaskDelProcesso();
        if (maschera >= 0) QCOMPARE(maschera, 027);
        const QStringList scritte = fileNellaCartella();
        QCOMPARE(scritte.size(), fili * perFilo);
        for (const QString& f : scritte)
            QVERIFY2(permessi(percorso(f)) == 0640, qPrintable(f));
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

    // The write fails after the new file beside exists and holds part or all of the bytes, or where an
    // ACL it must keep or take away cannot be read: the earlier file keeps its content, no new file is
    // left beside it, and the system's reason is told (Errore 75 from the throwing form).
    void aWriteThatFailsLeavesNothingBeside_data() {
        QTest::addColumn<Guasto>("guasto");
        QTest::addColumn<bool>("conFilePrima");
        QTest::addColumn<QString>("aclPrima"); // an entry the earlier file's ACL is given (setfacl -m)
        QTest::addColumn<int>("errore");       // the system's error told
        QTest::newRow("over an earlier file") << Guasto::Dimensione << true << QString() << EFBIG;
        QTest::newRow("no earlier file") << Guasto::Dimensione << false << QString() << EFBIG;
        QTest::newRow("a flush that fails, over an earlier file")
            << Guasto::SuDisco << true << QString() << EIO;
        QTest::newRow("a close that fails, over an earlier file")
            << Guasto::Chiusura << true << QString() << EIO;
        QTest::newRow("a mode that cannot be given, over an earlier file")
            << Guasto::Modo << true << QString() << EPERM;
        QTest::newRow("an ACL that cannot be given, over an earlier file with one")
            << Guasto::Acl << true << QString("u:65534:r--") << EIO;
        QTest::newRow("an ACL that cannot be taken away, over an earlier file without one")
            << Guasto::Acl << true << QString() << EIO;
        QTest::newRow("the earlier file's ACL cannot be read")
            << Guasto::AclDiPrima << true << QString() << EIO;
        QTest::newRow("whether the file beside has an ACL cannot be told, over an earlier file without one")
            << Guasto::AclAccanto << true << QString() << EIO;
    }
    void aWriteThatFailsLeavesNothingBeside() {
        QFETCH(Guasto, guasto);
        QFETCH(bool, conFilePrima);
        QFETCH(QString, aclPrima);
        QFETCH(int, errore);
        if (!conAcl && !aclPrima.isEmpty()) QSKIP(senzaAcl);
        const QString file = percorso("temp_foto.jpg");
        if (conFilePrima) QVERIFY(ScriviFileAccanto(file, "foto di prima"));
        if (!aclPrima.isEmpty()) QVERIFY(esegui("setfacl", {"-m", aclPrima, "--", file}));
        const QByteArray aclDiPrima = acl(file);
        const mode_t modoPrima = permessi(file);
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
        if (conFilePrima) {
            QCOMPARE(contenuto(file), QByteArray("foto di prima"));
            QCOMPARE(int(permessi(file)), int(modoPrima));
            if (conAcl) {
                QVERIFY(!aclDiPrima.startsWith('('));
                QCOMPARE(acl(file), aclDiPrima);
            }
        }
        // Once the limit is gone the same write goes through.
        QVERIFY(ScriviFileAccanto(file, grande));
        QCOMPARE(contenuto(file), grande);
    }
};

QTEST_GUILESS_MAIN(TestScritturaFile)
#include "tst_ScritturaFile.moc"
