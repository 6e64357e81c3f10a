/*
 * Signs and checks updater files with libsodium's detached signatures, and keeps the keys as
 * base64 text. Signing and checking both rebuild the same byte message from program, version and
 * file, so a change to its layout invalidates the signatures already made. Key and signature
 * lengths are tested before libsodium gets the raw pointers, since it reads fixed sizes from them.
 * A bad private key throws, while a bad public key or signature just fails the check.
 */
#include "FirmaAggiornamento.h"

#include "Errore.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Called before each libsodium operation here; sodium_init() returns 1 when already initialised,
// so repeating it is harmless and only a negative result is a failure.
void inizializzaSodium() {
    if (sodium_init() < 0) throw Errore(ErroreDriver, "Impossibile inizializzare la libreria di cifratura");
}

// The length goes in front, high byte first: "client" is preceded by 00 00 00 06. Without it "ab"
// + "c" and "a" + "bc" would be signed as the same bytes.
void aggiungiCampo(QByteArray& m, const QByteArray& campo) {
    const quint32 n = quint32(campo.size());
    const char lunghezza[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    m.append(lunghezza, 4);
    m.append(campo);
}

const unsigned char* u(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

Errore erroreFile(const QString& percorso, const QString& cosa) {
    return Errore(ErroreDriver, QString("File della chiave privata '%1': %2").arg(percorso, cosa));
}

} // namespace

QString FirmaAggiornamento::programmaFirma(const QString& programma) {
    return programma + ".firma";
}

QByteArray FirmaAggiornamento::messaggio(const QString& programma, const QString& versione,
                                         const QByteArray& file) {
    QByteArray m("praxilo-aggiornamento-1");
    // The 12 is three 4-byte lengths. The text sizes count UTF-16 units, so accented text may need
    // more in UTF-8; the array then grows by itself.
    m.reserve(m.size() + 12 + programma.size() + versione.size() + file.size());
    aggiungiCampo(m, programma.toUtf8());
    aggiungiCampo(m, versione.toUtf8());
    aggiungiCampo(m, file);
    return m;
}

FirmaAggiornamento::CoppiaChiavi FirmaAggiornamento::generaCoppia() {
    inizializzaSodium();
    CoppiaChiavi c;
    c.pubblica.resize(crypto_sign_PUBLICKEYBYTES);
    c.privata.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(c.pubblica.data()),
                        reinterpret_cast<unsigned char*>(c.privata.data()));
    return c;
}

QByteArray FirmaAggiornamento::pubblicaDa(const QByteArray& privata) {
    if (privata.size() != BytePrivata) throw Errore(ErroreDriver, "La chiave privata di firma non è valida");
    inizializzaSodium();
    QByteArray pubblica(crypto_sign_PUBLICKEYBYTES, '\0');
    // A libsodium secret key carries its public key inside, so this extracts it and needs no other
    // input.
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(pubblica.data()), u(privata));
    return pubblica;
}

QByteArray FirmaAggiornamento::firma(const QByteArray& privata, const QString& programma,
                                     const QString& versione, const QByteArray& file) {
    if (privata.size() != BytePrivata) throw Errore(ErroreDriver, "La chiave privata di firma non è valida");
    inizializzaSodium();
    const QByteArray m = messaggio(programma, versione, file);
    QByteArray f(crypto_sign_BYTES, '\0');
    // The null pointer declines the signature length, which is always crypto_sign_BYTES for a
    // detached signature.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(f.data()), nullptr, u(m), size_t(m.size()),
                         u(privata));
    return f;
}

bool FirmaAggiornamento::verifica(const QByteArray& pubblica, const QString& programma,
                                  const QString& versione, const QByteArray& file, const QByteArray& firma) {
    if (pubblica.size() != BytePubblica || firma.size() != ByteFirma) return false;
    inizializzaSodium();
    const QByteArray m = messaggio(programma, versione, file);
    return crypto_sign_verify_detached(u(firma), u(m), size_t(m.size()), u(pubblica)) == 0;
}

QByteArray FirmaAggiornamento::leggiChiavePrivata(const QString& percorso) {
    QFile f(percorso);
    if (!f.exists()) throw erroreFile(percorso, "non trovato");
    if (!f.open(QIODevice::ReadOnly)) throw erroreFile(percorso, f.errorString());
    // The base64 of 64 bytes is 88 characters, so 4096 leaves ample room and bounds what is read
    // from a wrong file. Trimming removes the final newline, which the strict decoding below would
    // reject.
    QByteArray testo = f.read(4096).trimmed();
    const auto decodifica = QByteArray::fromBase64Encoding(testo, QByteArray::AbortOnBase64DecodingErrors);
    // Wiped before the result is examined, so this text buffer is cleared on the failing path too.
    sodium_memzero(testo.data(), size_t(testo.size()));
    if (!decodifica || (*decodifica).size() != BytePrivata)
        throw erroreFile(percorso, "contenuto non valido");
    return *decodifica;
}

void FirmaAggiornamento::scriviChiavePrivata(const QString& percorso, const QByteArray& privata) {
    if (privata.size() != BytePrivata) throw Errore(ErroreDriver, "La chiave privata di firma non è valida");
    const QByteArray nome = QFile::encodeName(percorso);
    // O_EXCL makes the creation fail on an existing file, so a key is never overwritten. The mode
    // is given at creation, so the file is at no moment open to other users.
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw erroreFile(percorso, errno == EEXIST ? QString("esiste già")
                                                   : QString::fromLocal8Bit(std::strerror(errno)));
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    QByteArray testo = privata.toBase64() + "\n";
    // A short write counts as a failure, and fsync must succeed too before the key is taken as
    // stored.
    const bool scritta =
        ::write(fd, testo.constData(), size_t(testo.size())) == ssize_t(testo.size()) && ::fsync(fd) == 0;
    sodium_memzero(testo.data(), size_t(testo.size()));
    ::close(fd);
    // Removing the partial file also lets a later attempt with the same path get past O_EXCL.
    if (!scritta) {
        ::unlink(nome.constData());
        throw erroreFile(percorso, "scrittura non riuscita");
    }
}

QByteArray FirmaAggiornamento::chiavePubblicaDaTesto(const QString& base64) {
    const auto decodifica =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The empty result needs no separate test before verifica, which returns false for a key of
    // that length.
    if (!decodifica || (*decodifica).size() != BytePubblica) return {};
    return *decodifica;
}
