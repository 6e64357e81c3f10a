#pragma once

#include <QString>

// The protection at rest of the password that the local table `configurazione` keeps: libsodium's
// crypto_secretbox (XSalsa20-Poly1305) with a random nonce per value, stored as the marker
// "praxilo-sb1:" followed by the base64 of nonce and box. The 32-byte key lives in a file of its own
// beside the local database, created on first need, readable and writable by its owner only.
// A stored value without the marker is a clear password from an older file and reads as it is.
class ProtezionePassword {
public:
    static inline const QString Marcatore = QStringLiteral("praxilo-sb1:");

    explicit ProtezionePassword(QString percorsoChiave);

    // The stored form of `chiaro`; empty text stays empty (there is no secret to keep). Creates the
    // key file when there is none. Errore when the key cannot be read or written.
    QString proteggi(const QString& chiaro) const;
    // The clear password from its stored form. Errore when a protected value cannot be opened (the key
    // file is missing or is not the one that protected it, or the value was altered).
    QString leggi(const QString& memorizzato) const;

    static bool protetto(const QString& memorizzato) { return memorizzato.startsWith(Marcatore); }

    const QString& percorsoChiave() const { return percorsoChiave_; }

private:
    QString percorsoChiave_;
};
