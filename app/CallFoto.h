#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class ConnessioneServer;

// Fetches the stored photo of an article into temp_foto.jpg in the program's folder: the `binario` of
// the lc_articoli_foto row whose `codice` and `libero5` equal the arguments (compared as they are,
// blanks kept). True when the file was written (created or replaced, all at once; a symbolic link at
// that name is replaced by the file, never followed). When no row matches the file is left as it was
// and the result is false; a failure (query, Null photo, file) is reported under "CallFoto", leaves the
// file as it was and gives false.
bool CallFoto(const QString& libero5, const QString& codice);

// What CallFotoFinoA found.
struct FotoDelServer {
    enum class Esito {
        Nessuna, // no row matches, or a failure was reported
        Scritta, // fetched and written: `byte`
        Grande,  // larger than the limit: neither fetched nor written
    };
    Esito esito = Esito::Nessuna;
    QByteArray byte;
    qint64 lunghezza = 0; // Scritta and Grande: the photo's size in bytes
};

// CallFoto for a screen about to show the photo, in one query: the same fetch, write and report, the
// bytes handed back too; a photo of more than `limiteByte` bytes, though, is neither fetched nor
// written, only its size is told (Grande), so that the screen fetches it apart (ScaricaFoto).
FotoDelServer CallFotoFinoA(const QString& libero5, const QString& codice, qint64 limiteByte);

// The fetch and write of CallFoto on the connection `cn` into the file `percorso`, with no report, for
// a thread of its own (a connection serves one thread at a time): the photo's bytes, or nothing when no
// row matches (the file is then left as it was). Throws what CallFoto reports.
std::optional<QByteArray> ScaricaFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice, const QString& percorso);
