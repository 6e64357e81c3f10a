#pragma once

#include <QByteArray>
#include <QString>

// A compound file (the container of the Office 97-2003 documents: version 3, 512-byte sectors) that
// holds one stream, named `nomeFlusso` (at most 31 characters), under its root storage. A stream shorter
// than 4096 bytes is padded with zeros to 4096, so that it lives in ordinary sectors (the container then
// needs no mini stream); readers of a workbook stop at its end-of-file record. Streams of any size up to
// the format's 4 GiB are written, the FAT extended through DIFAT sectors past 109 FAT sectors.
QByteArray DocumentoComposto(const QString& nomeFlusso, QByteArray flusso);
