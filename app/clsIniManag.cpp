/*
 * Settles the file name once, when it is set, then hands reads and writes to ProfiloPrivato with
 * the stored name and section.
 */
#include "clsIniManag.h"

#include "Percorsi.h"
#include "ProfiloPrivato.h"

void clsIniManag::setNome(const QString& valore) {
    nome_ = valore;
    if (!nome_.contains('.')) nome_ += ".ini";
    // Runs after the extension step: "dati" is already "dati.ini" here.
    if (!nome_.contains('\\') && !nome_.contains('/')) nome_ = CartellaProgramma() + "/" + nome_;
}

int clsIniManag::scrivi(const QString& chiave, const QString& valore) const {
    return ProfiloPrivato::scrivi(nome_, sezione_, chiave, valore);
}

QString clsIniManag::leggi(const QString& chiave, const QString& Default) const {
    return ProfiloPrivato::leggi(nome_, sezione_, chiave, Default, 254);
}
