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

// The fetch of CallFoto on the connection `cn`, with no report and nothing written, for a thread of its
// own (a connection serves one thread at a time): the photo's bytes, or nothing when no row matches.
// Throws what CallFoto reports.
std::optional<QByteArray> BinarioFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice);

// BinarioFoto, then the bytes written into the file `percorso` as CallFoto writes them (the file is left
// as it was when no row matches).
std::optional<QByteArray> ScaricaFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice, const QString& percorso);
