/*
 * Composes queries on lc_articoli by appending SQL pieces and their values side by side. The
 * pieces are joined as they stand, so callers supply the AND and the blanks, and the order of the
 * calls decides which value meets which "?".
 */
#include "CondizioneArticoli.h"

#include "ClausolaRicerca.h"

namespace {
const QString Tutto = QStringLiteral("TUTTO");
}

CondizioneArticoli CondizioneArticoli::perEsclusivo(int16_t esclusivoOttico) {
    CondizioneArticoli c;
    // The term ends in AND, so another must follow it. Group 1 gets neither text nor parameter.
    if (esclusivoOttico != 1) c.aggiungi(QStringLiteral("ESCLUSIVO = ? AND "), int(esclusivoOttico));
    return c;
}

void CondizioneArticoli::aggiungi(const QString& termine, const QVariant& valore) {
    testo_ += termine;
    parametri_ << valore;
}

void CondizioneArticoli::seCombo(const QString& termine, const QString& valore) {
    if (valore != Tutto) aggiungi(termine, valore);
}

void CondizioneArticoli::seTesto(const QString& termine, const QString& valore) {
    if (!valore.isEmpty()) aggiungi(termine, TestoContiene(valore));
}

SorgenteArticoli CondizioneArticoli::sorgente(const QString& ordine) const {
    return {QStringLiteral("Select * from lc_articoli where ") + testo_ + ordine, parametri_};
}

QString TestoContiene(const QString& testo) {
    return QLatin1Char('%') + TestoPerLike(testo) + QLatin1Char('%');
}

SorgenteArticoli SorgenteFamiglia(const QString& codiceGenere, int16_t esclusivoOttico,
                                  const QString& ordine) {
    // Group 2 gives "ESCLUSIVO = ? AND GENERE = ?" with 2 and the family code; group 1 gives
    // "GENERE = ?" with the code alone.
    CondizioneArticoli c = CondizioneArticoli::perEsclusivo(esclusivoOttico);
    c.aggiungi(QStringLiteral("GENERE = ?"), codiceGenere);
    return c.sorgente(ordine);
}
