/*
 * Builds every path from one folder: the one set by ImpostaCartellaProgramma or, while that is
 * empty, the executable's.
 */
#include "Percorsi.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& cartellaImpostata() {
    static QString c;
    return c;
}
} // namespace

QString CartellaProgramma() {
    if (!cartellaImpostata().isEmpty()) return cartellaImpostata();
    return QCoreApplication::applicationDirPath();
}

void ImpostaCartellaProgramma(const QString& cartella) {
    cartellaImpostata() = cartella;
}

QString PercorsoProgramma(const QString& nome) {
    return CartellaProgramma() + "/" + nome;
}

bool MarcatorePresente(const QString& nome) {
    // The listing keeps each name's real case, which an existence test would ignore on Windows.
    const QStringList voci = QDir(CartellaProgramma()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return voci.contains(nome, Qt::CaseSensitive);
}
