#pragma once

#include <QByteArray>
#include <QString>

// The Ed25519 signature (libsodium crypto_sign) of a published updater. The maintenance station signs,
// with the distributor's private key, the program key, the version text and the updater's bytes; each
// client checks the signature against the public key of its installation before it writes the file.
//
// Where the signature lives: lc_versioni keeps its three columns; the signature of the row whose
// `programma` is P is the row whose `programma` is P + ".firma" (so "client.firma" for "client"), with
// the 64 signature bytes in `file_binario` and the signed version text in `versione`.
//
// What is signed: "praxilo-aggiornamento-1", then the program key, the version text (both UTF-8) and the
// file, each preceded by its length as 4 bytes, most significant first; so no two different triples give
// the same message.
//
// Key files: the private key is a text file, readable by its owner only, holding the base64 of the
// 64-byte libsodium secret key; the public key is given as the base64 of its 32 bytes.
namespace FirmaAggiornamento {

inline constexpr int BytePubblica = 32;
inline constexpr int BytePrivata = 64;
inline constexpr int ByteFirma = 64;

// The `programma` of the row that holds the signature of the row `programma`.
QString programmaFirma(const QString& programma);

QByteArray messaggio(const QString& programma, const QString& versione, const QByteArray& file);

struct CoppiaChiavi {
    QByteArray pubblica; // 32 bytes
    QByteArray privata;  // 64 bytes
};
CoppiaChiavi generaCoppia();
// The public half of a 64-byte private key.
QByteArray pubblicaDa(const QByteArray& privata);

// The 64-byte signature. Errore when the key is not a 64-byte private key.
QByteArray firma(const QByteArray& privata, const QString& programma, const QString& versione,
                 const QByteArray& file);
// True only for a 64-byte signature made by the private half of the 32-byte `pubblica` over exactly
// these three values; any other key or signature length is False.
bool verifica(const QByteArray& pubblica, const QString& programma, const QString& versione,
              const QByteArray& file, const QByteArray& firma);

// The private key of a key file. Errore when the file is missing, unreadable or holds no valid key.
QByteArray leggiChiavePrivata(const QString& percorso);
// Writes a new key file readable and writable by its owner only; Errore when the file exists already
// or cannot be written.
void scriviChiavePrivata(const QString& percorso, const QByteArray& privata);
// The 32 bytes of a base64 public key; empty when the text is not the base64 of 32 bytes.
QByteArray chiavePubblicaDaTesto(const QString& base64);

} // namespace FirmaAggiornamento
