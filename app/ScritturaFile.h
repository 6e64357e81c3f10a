#pragma once

#include <QByteArray>
#include <QString>

// Writes `byte` as the whole content of the file `percorso`, creating or replacing it: the bytes go
// into a new file beside it, which is renamed into place only when written whole and flushed to the
// disk, so that a failure leaves the previous file (or none) and nothing half written. A new file gets
// from its creation what the system gives a new file in that folder (0666 less the process's umask, or
// what the folder's default ACL says), so it is never more readable while written than once whole. A
// file replaced keeps its permissions: the file beside is readable by its owner alone until it is
// written, then gets the earlier file's access ACL and mode (set-group-ID and sticky bits included),
// and is flushed with them. Where the earlier file has no ACL, the file beside's is taken away only where
// it got one (from the folder's default ACL): a file system without ACLs (FAT, exFAT, many network
// shares), or one that refuses to take an ACL away (a mount with read-only extended attributes), replaces
// a file all the same; not where the entries the folder gave cannot be taken away, nor where it cannot be
// told whether a file has an ACL. The process's umask is never changed. A symbolic link at `percorso` is
// replaced by the file, never followed: what it points to is left as it is. A file that may not be
// written is not replaced, nor is a directory.
// Errore 75 (path/file access error) when the file cannot be written whole, its permissions given and
// its flush to the disk included.
void ScriviFileIntero(const QString& percorso, const QByteArray& byte);
// The same write without the exception: false when the file could not be written whole, with the
// system's reason in `motivo` when given.
bool ScriviFileAccanto(const QString& percorso, const QByteArray& byte, QString* motivo = nullptr);
