#include "ScritturaFile.h"

#include "ChiamateFile.h"
#include "Errore.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The extended attribute that holds a file's access ACL, in the system's own form, the same for every
// file system that has ACLs: absent where a file has no entry beyond its mode bits.
constexpr const char* aclAccesso = "system.posix_acl_access";

// The access ACL of the file `percorso` itself (not of what a link there points to), in the system's
// form: empty when it has no entry beyond its mode bits or its file system no ACLs; nullopt with errno
// set when it cannot be read.
std::optional<QByteArray> aclDi(const QByteArray& percorso) {
    const ChiamateFile& chiamate = ChiamateFile::correnti();
    for (;;) {
        ssize_t quanti = chiamate.lgetxattr(percorso.constData(), aclAccesso, nullptr, 0);
        if (quanti >= 0) {
            QByteArray acl(qsizetype(quanti), Qt::Uninitialized);
            quanti = chiamate.lgetxattr(percorso.constData(), aclAccesso, acl.data(), size_t(acl.size()));
            if (quanti >= 0) return acl.left(qsizetype(quanti));
        }
        if (errno == ENODATA || errno == ENOTSUP) return QByteArray();
        // ERANGE: the ACL grew between the two reads.
        if (errno != ERANGE) return std::nullopt;
    }
}

// A file created beside the name, never an existing one nor through a link at its name; closed and
// removed when it is not renamed into place.
class FileAccanto {
public:
    // Creates it with the open mode `modo`, less what the process's umask or the folder's default ACL
    // takes from a new file. False with errno set when no new file could be made.
    bool crea(const QByteArray& destinazione, mode_t modo) {
        for (int tentativo = 0; tentativo < 100; ++tentativo) {
            nome_ = destinazione + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            fd_ = chiamate_.open(nome_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
            if (fd_ >= 0) return true;
            if (errno != EEXIST) break;
        }
        nome_.clear();
        return false;
    }
    bool scrivi(const QByteArray& byte) {
        const char* da = byte.constData();
        qint64 resto = byte.size();
        while (resto > 0) {
            const ssize_t scritti = chiamate_.write(fd_, da, size_t(resto));
            if (scritti < 0 && errno == EINTR) continue;
            if (scritti == 0) errno = EIO;
            if (scritti <= 0) return false;
            da += scritti;
            resto -= scritti;
        }
        return true;
    }
    // Gives it the access ACL `acl` (the system's form; empty: no entry beyond the mode bits, so none of
    // the folder's default ACL either), then the mode `modo` (07777 bits), which sets the bits that the
    // ACL leaves alone (set-user-ID, set-group-ID, sticky). An ACL is taken away only where the file has
    // one, which only the folder's default ACL gives it, and one that cannot be taken away is a failure
    // (its entries are not the earlier file's); elsewhere nothing is asked of a file system that has no
    // ACLs or refuses to take one away (a mount with read-only extended attributes).
    bool daiPermessi(const QByteArray& acl, mode_t modo) {
        if (acl.isEmpty()) {
            const std::optional<bool> conAcl = haAcl();
            if (!conAcl || (*conAcl && chiamate_.fremovexattr(fd_, aclAccesso) != 0)) return false;
        } else if (chiamate_.fsetxattr(fd_, aclAccesso, acl.constData(), size_t(acl.size()), 0) != 0) {
            return false;
        }
        return chiamate_.fchmod(fd_, modo) == 0;
    }
    // Closes the file, on the disk first (its content with its permissions), and gives it the name
    // `destinazione`, which then names it whatever it named before (a file, a link). A failed flush or
    // close is a failed write: the system tells a write-back error once, to the first call that asks.
    bool rinomina(const QByteArray& destinazione) {
        if (chiamate_.fsync(fd_) != 0) return false;
        const int chiuso = chiamate_.close(fd_);
        fd_ = -1;
        if (chiuso != 0 || chiamate_.rename(nome_.constData(), destinazione.constData()) != 0) return false;
        nome_.clear();
        return true;
    }
    ~FileAccanto() {
        const int errore = errno;
        if (fd_ >= 0) chiamate_.close(fd_);
        if (!nome_.isEmpty()) ::unlink(nome_.constData());
        errno = errore;
    }

private:
    // Whether it has an access ACL; false too where its file system has no ACLs, nullopt with errno set
    // when that cannot be told.
    std::optional<bool> haAcl() const {
        if (chiamate_.fgetxattr(fd_, aclAccesso, nullptr, 0) >= 0) return true;
        if (errno == ENODATA || errno == ENOTSUP) return false;
        return std::nullopt;
    }

    const ChiamateFile& chiamate_ = ChiamateFile::correnti();
    QByteArray nome_;
    int fd_ = -1;
};

// The write of ScriviFileAccanto; false with errno set.
bool scriviAccanto(const QByteArray& destinazione, const QByteArray& byte) {
    if (destinazione.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    // A file already there keeps its permissions, and one that may not be written is not replaced; a
    // link is replaced by the new file, whatever it points to.
    struct stat prima {};
    const bool esiste = ::lstat(destinazione.constData(), &prima) == 0;
    if (esiste && S_ISREG(prima.st_mode) && ::access(destinazione.constData(), W_OK) != 0) return false;
    if (esiste && S_ISDIR(prima.st_mode)) {
        errno = EISDIR;
        return false;
    }
    const bool sostituisce = esiste && S_ISREG(prima.st_mode);
    std::optional<QByteArray> acl;
    if (sostituisce && !(acl = aclDi(destinazione))) return false;
    // A new file is created with what the system gives a new file in the folder (0666 less the umask,
    // or as the folder's default ACL says), which it keeps: never more readable while it is written than
    // once whole. One that replaces a file is its owner's alone until it is written, then gets the
    // earlier file's ACL and mode: after the last write, which clears the set-user-ID and set-group-ID
    // bits unless the process may keep them (CAP_FSETID, root's), and before the flush, which takes them
    // to the disk with the content before the file takes the name.
    FileAccanto nuovo;
    if (!nuovo.crea(destinazione, sostituisce ? 0600 : 0666) || !nuovo.scrivi(byte)) return false;
    if (sostituisce && !nuovo.daiPermessi(*acl, prima.st_mode & 07777)) return false;
    return nuovo.rinomina(destinazione);
}

} // namespace

bool ScriviFileAccanto(const QString& percorso, const QByteArray& byte, QString* motivo) {
    if (scriviAccanto(QFile::encodeName(percorso), byte)) return true;
    if (motivo) *motivo = qt_error_string(errno);
    return false;
}

void ScriviFileIntero(const QString& percorso, const QByteArray& byte) {
    if (!ScriviFileAccanto(percorso, byte)) throw Errore(75, "Errore di accesso al percorso/file");
}
