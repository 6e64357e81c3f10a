#pragma once

#include <QByteArray>
#include <QString>

// Writes `byte` as the whole content of the file `percorso`, creating or replacing it: the bytes go
// into a new file beside it, which is renamed into place only when written whole, so that a failure
// leaves the previous file (or none) and nothing half written. The new file may be read by its owner
// alone until it is whole; it then gets its permissions: those of a file already there, or those the
// process gives a new file. A symbolic link at `percorso` is replaced by the file, never followed: what
// it points to is left as it is. A file that may not be written is not replaced, nor is a directory.
// Errore 75 (path/file access error) when the file cannot be written whole, its flush to the disk
// included.
void ScriviFileIntero(const QString& percorso, const QByteArray& byte);
// The same write without the exception: false when the file could not be written whole, with the
// system's reason in `motivo` when given.
bool ScriviFileAccanto(const QString& percorso, const QByteArray& byte, QString* motivo = nullptr);
