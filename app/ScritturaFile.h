#pragma once

#include <QByteArray>
#include <QString>

// Writes `byte` as the whole content of the file `percorso`, creating or replacing it: the bytes go
// into a new file beside it, which is renamed into place only when written whole, so that a failure
// leaves the previous file (or none) and nothing half written. A symbolic link at `percorso` is
// replaced by the file, never followed: what it points to is left as it is. A file already there keeps
// its permissions, and one that may not be written is not replaced. Errore 75 (path/file access error)
// when the file cannot be written.
void ScriviFileIntero(const QString& percorso, const QByteArray& byte);
// The same write without the exception: false when the file could not be written whole, with the
// system's reason in `motivo` when given.
bool ScriviFileAccanto(const QString& percorso, const QByteArray& byte, QString* motivo = nullptr);
