/*
 * Encrypts a password for storage and decrypts it again, with a key kept in a separate file.
 * proteggi obtains the key, creating the file if needed, and returns marker plus base64; leggi
 * recognises the marker and reverses the steps, but never creates a key. The key is read from disk
 * on every call and held only in a ChiaveInMemoria, which wipes it on the way out, exceptions
 * included.
 */
#include "ProtezionePassword.h"

#include "Errore.h"

#include <QByteArray>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Chiave = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The key is wiped from memory when it goes out of scope.
struct ChiaveInMemoria {
    Chiave byte{};
    ~ChiaveInMemoria() { sodium_memzero(byte.data(), byte.size()); }
};

// sodium_init may be called repeatedly: it returns 1 when already initialised, so only a negative
// result is a failure.
void inizializzaSodium() {
    if (sodium_init() < 0) throw Errore(ErroreDriver, "Impossibile inizializzare la libreria di cifratura");
}

// Takes the reason from errno at the moment of the call; where no system call has failed, the
// caller must set errno first.
Errore erroreChiave(const QString& percorso, const char* cosa) {
    return Errore(ErroreDriver, QString("File della chiave '%1': %2 (%3)")
                                    .arg(percorso, cosa, QString::fromLocal8Bit(std::strerror(errno))));
}

// Returns false only when the file does not exist, which lets chiaveCreandola make one; other
// failures throw, so an unreadable key is never replaced.
bool leggiChiave(const QString& percorso, ChiaveInMemoria& chiave) {
    const QByteArray nome = QFile::encodeName(percorso);
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return false;
        throw erroreChiave(percorso, "lettura non riuscita");
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)))
        ::fchmod(fd, S_IRUSR | S_IWUSR); // a key left readable by others is closed up again
    ssize_t letti = ::read(fd, chiave.byte.data(), chiave.byte.size());
    unsigned char altro = 0;
    // Tries to read one byte beyond the key: the file must hold exactly 32 bytes, so both 31 and
    // 33 are refused.
    const ssize_t oltre = ::read(fd, &altro, 1);
    ::close(fd);
    if (letti != ssize_t(chiave.byte.size()) || oltre != 0) {
        // A wrong length is not a system error and leaves no errno of its own, so one is set for
        // the message.
        errno = EINVAL;
        throw erroreChiave(percorso, "contenuto non valido");
    }
    return true;
}

// Reads the key, creating the file (owner-only) when there is none. Two processes that create it
// at the same time end up with the same key: the one that loses the race reads the other's file.
void chiaveCreandola(const QString& percorso, ChiaveInMemoria& chiave) {
    if (leggiChiave(percorso, chiave)) return;
    const QByteArray nome = QFile::encodeName(percorso);
    // The key is written under a provisional name and given its final one only when complete, so
    // another process never reads half a key. The process number keeps two processes from sharing
    // the provisional file.
    const QByteArray provvisorio = nome + ".nuova." + QByteArray::number(qint64(::getpid()));
    const int fd =
        ::open(provvisorio.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw erroreChiave(percorso, "creazione non riuscita");
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    crypto_secretbox_keygen(chiave.byte.data());
    // fsync comes before the link, so the final name is not given to data that has yet to reach
    // the disk.
    const bool scritta = ::write(fd, chiave.byte.data(), chiave.byte.size()) == ssize_t(chiave.byte.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    if (!scritta) {
        ::unlink(provvisorio.constData());
        throw erroreChiave(percorso, "scrittura non riuscita");
    }
    // link() fails when the name exists: the key already there wins and ours is dropped.
    const int collegata = ::link(provvisorio.constData(), nome.constData());
    // Saved now because the unlink that follows may change errno.
    const int erroreLink = errno;
    ::unlink(provvisorio.constData());
    if (collegata != 0) {
        if (erroreLink != EEXIST) {
            errno = erroreLink;
            throw erroreChiave(percorso, "creazione non riuscita");
        }
        // The other process's key overwrites the one generated here, which must not be used:
        // nothing protected with it could be opened later.
        if (!leggiChiave(percorso, chiave)) throw erroreChiave(percorso, "lettura non riuscita");
    }
}

Errore erroreLettura() {
    return Errore(ErroreDriver, "La password memorizzata non può essere letta: la chiave del database locale "
                                "manca o non è quella con cui fu protetta");
}

} // namespace

ProtezionePassword::ProtezionePassword(QString percorsoChiave) : percorsoChiave_(std::move(percorsoChiave)) {}

// Doesn't look for the marker: a value already protected would be wrapped twice, and leggi takes
// off only one layer.
QString ProtezionePassword::proteggi(const QString& chiaro) const {
    if (chiaro.isEmpty()) return chiaro;
    inizializzaSodium();
    ChiaveInMemoria chiave;
    chiaveCreandola(percorsoChiave_, chiave);
    QByteArray testo = chiaro.toUtf8();
    // Laid out as 24 bytes of nonce, 16 of authentication code, then the text. A 5-byte password
    // gives 45 bytes, 60 base64 characters and, with the 12 of the marker, 72 stored.
    QByteArray uscita(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + testo.size(),
                      '\0');
    auto* u = reinterpret_cast<unsigned char*>(uscita.data());
    randombytes_buf(u, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(u + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(testo.constData()), size_t(testo.size()), u,
                          chiave.byte.data());
    sodium_memzero(testo.data(), size_t(testo.size()));
    return Marcatore + QString::fromLatin1(uscita.toBase64());
}

QString ProtezionePassword::leggi(const QString& memorizzato) const {
    if (!protetto(memorizzato)) return memorizzato;
    inizializzaSodium();
    // Stops at the first invalid character; the default decoding would skip it and carry on with
    // different bytes.
    const auto decodifica = QByteArray::fromBase64Encoding(memorizzato.mid(Marcatore.size()).toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica) throw erroreLettura();
    const QByteArray& dati = *decodifica;
    // Also guards the subtractions below, which are unsigned and would wrap round on fewer than 40
    // bytes. Exactly 40 is accepted and stands for an empty text.
    if (dati.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw erroreLettura();
    ChiaveInMemoria chiave;
    // A missing key is an error here, since a newly made one could not open the value.
    if (!leggiChiave(percorsoChiave_, chiave)) throw erroreLettura();
    const auto* d = reinterpret_cast<const unsigned char*>(dati.constData());
    const size_t lunghezzaBox = size_t(dati.size()) - crypto_secretbox_NONCEBYTES;
    QByteArray chiaro(qsizetype(lunghezzaBox - crypto_secretbox_MACBYTES), '\0');
    // Checks the authentication code before decrypting. A wrong key and altered data fail alike,
    // so both give the same error.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(chiaro.data()),
                                   d + crypto_secretbox_NONCEBYTES, lunghezzaBox, d, chiave.byte.data()) != 0)
        throw erroreLettura();
    QString risultato = QString::fromUtf8(chiaro);
    sodium_memzero(chiaro.data(), size_t(chiaro.size()));
    return risultato;
}
