#include "ScritturaFile.h"

#include "Errore.h"

#include <QSaveFile>

bool ScriviFileAccanto(const QString& percorso, const QByteArray& byte, QString* motivo) {
    QSaveFile file(percorso);
    if (file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size() && file.commit()) return true;
    if (motivo) *motivo = file.errorString();
    return false;
}

void ScriviFileIntero(const QString& percorso, const QByteArray& byte) {
    if (!ScriviFileAccanto(percorso, byte)) throw Errore(75, "Errore di accesso al percorso/file");
}
