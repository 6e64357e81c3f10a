#include "ScritturaFile.h"

#include "ChiamateFile.h"
#include "Errore.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process's umask, read without changing it where the system tells it (Linux 4.7 and later); else
// changed for a moment to one that lets no one else read a file made meanwhile, and given back.
mode_t maschera() {
    if (FILE* stato = std::fopen("/proc/self/status", "re")) {
        char riga[256];
        unsigned int letta = 0;
        bool trovata = false;
        while (!trovata && std::fgets(riga, sizeof riga, stato))
            trovata = std::sscanf(riga, "Umask: %o", &letta) == 1;
        std::fclose(stato);
        if (trovata) return mode_t(letta) & 0777;
    }
    const mode_t vera = ::umask(077);
    ::umask(vera);
    return vera;
}

// A file created beside the name, never an existing one nor through a link at its name, readable and
// writable by its owner alone; closed and removed when it is not renamed into place.
class FileAccanto {
public:
    // False with errno set when no new file could be made.
    bool crea(const QByteArray& destinazione) {
        for (int tentativo = 0; tentativo < 100; ++tentativo) {
            nome_ = destinazione + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            fd_ = chiamate_.open(nome_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
    bool daiModo(mode_t modo) { return chiamate_.fchmod(fd_, modo) == 0; }
    // Closes the file, on the disk first, and gives it the name `destinazione`, which then names it
    // whatever it named before (a file, a link). A failed flush or close is a failed write: the system
    // tells a write-back error once, to the first call that asks.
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
    // The mode the file ends with: the earlier file's, or the one the process gives a new file (0666 less
    // its umask). Until it is given the file beside is its owner's alone.
    const mode_t modo = esiste && S_ISREG(prima.st_mode) ? prima.st_mode & 07777 : 0666 & ~maschera();
    FileAccanto nuovo;
    if (!nuovo.crea(destinazione) || !nuovo.scrivi(byte)) return false;
    // The mode is given after the write: a write clears the set-user-ID and set-group-ID bits of the file
    // unless the process may keep them (CAP_FSETID, root's).
    return nuovo.daiModo(modo) && nuovo.rinomina(destinazione);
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
