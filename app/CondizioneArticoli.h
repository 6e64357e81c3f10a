#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

// The record source of a catalogue's article data control: "Select * from lc_articoli where " + a
// condition + an order, with every value of the condition (family code, exclusivity group, the filters'
// texts) bound to its "?" in order.
struct SorgenteArticoli {
    QString sql;
    QVariantList parametri;
};

// A condition on lc_articoli built piece by piece, each value a bound parameter.
class CondizioneArticoli {
public:
    // The exclusivity rule that opens every catalogue condition: "ESCLUSIVO = ? AND " for any group but
    // 1, which sees every article (nothing then).
    static CondizioneArticoli perEsclusivo(int16_t esclusivoOttico);

    // Appends `termine` (SQL text with one "?") and its value.
    void aggiungi(const QString& termine, const QVariant& valore);
    // Appends SQL text without a value.
    void aggiungiTesto(const QString& testo) { testo_ += testo; }
    // A combo filter: applies unless its text is exactly "TUTTO" (an empty text applies and compares
    // with the empty text).
    void seCombo(const QString& termine, const QString& valore);
    // A text filter: applies when the text is not empty, as a contains-search ("%" + text + "%") in
    // which a typed "%" or "_" stays a wildcard and a typed backslash matches itself.
    void seTesto(const QString& termine, const QString& valore);

    const QString& testo() const { return testo_; }
    const QVariantList& parametri() const { return parametri_; }

    // "Select * from lc_articoli where " + the condition + `ordine`.
    SorgenteArticoli sorgente(const QString& ordine) const;

private:
    QString testo_;
    QVariantList parametri_;
};

// "%" + text + "%" with the text made LIKE-safe as seTesto says.
QString TestoContiene(const QString& testo);

// Loading a family: its articles under the exclusivity rule, "GENERE = ?", then `ordine`.
SorgenteArticoli SorgenteFamiglia(const QString& codiceGenere, int16_t esclusivoOttico,
                                  const QString& ordine = QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"));
