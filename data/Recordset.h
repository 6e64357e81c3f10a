#pragma once

#include "TabellaDati.h"
#include "Valuta.h"

#include <QString>
#include <QVariant>
#include <memory>

// A fully fetched result with a current row, as the client-side static cursor gave it: the row count is
// known on open, the cursor moves freely, fields are found by name (without regard to case) or by
// position (0-based). Copies share the rows and keep their own position.
class Recordset {
public:
    Recordset();
    explicit Recordset(std::shared_ptr<const TabellaDati> dati);

    bool aperto() const { return aperto_; }
    void chiudi();

    int recordCount() const { return dati_->righe(); }
    int fieldCount() const { return dati_->colonne(); }
    QString fieldName(int c) const { return dati_->colonna(c).nome; }
    // -1 when the recordset has no such field.
    int fieldIndex(const QString& nome) const { return dati_->indice(nome); }
    bool haCampo(const QString& nome) const { return fieldIndex(nome) >= 0; }

    bool eof() const { return pos_ >= dati_->righe() || dati_->righe() == 0; }
    bool bof() const { return pos_ < 0 || dati_->righe() == 0; }
    void moveFirst() { pos_ = 0; }
    void moveLast() { pos_ = dati_->righe() - 1; }
    void moveNext();
    void movePrevious();
    // 0-based index of the current row; may be -1 (before the first) or recordCount() (after the last).
    int riga() const { return pos_; }
    void vaiA(int riga) { pos_ = riga; }

    // Current row. Errore 3021 with no current row, 3265 for a field that does not exist.
    QVariant value(const QString& campo) const;
    QVariant value(int colonna) const;
    bool isNull(const QString& campo) const;
    // The value as text; Errore 94 (invalid use of Null) when it is Null, as assigning Null to a string did.
    QString text(const QString& campo) const;
    // The value as text, Null giving empty text.
    QString textOrEmpty(const QString& campo) const;
    // The value as currency, exact from the decimal text; Errore 94 on Null, 13 when it is no number.
    Valuta valuta(const QString& campo) const;

    const TabellaDati& dati() const { return *dati_; }
    std::shared_ptr<const TabellaDati> datiCondivisi() const { return dati_; }

private:
    int colonna(const QString& campo) const;
    void controllaRiga() const;

    std::shared_ptr<const TabellaDati> dati_;
    int pos_ = 0;
    bool aperto_ = false;
};
