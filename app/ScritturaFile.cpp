#include "ScritturaFile.h"

#include "Errore.h"

#include <QSaveFile>

void ScriviFileIntero(const QString& percorso, const QByteArray& byte) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size() || !file.commit())
        throw Errore(75, "Errore di accesso al percorso/file");
}
