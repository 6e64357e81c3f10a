/*
 * Moves a row position over a shared, read-only table and reads cells from the row it stands on.
 * Reads by name resolve the column first and check the position second, then leave decoding to the
 * table. The position may rest outside the rows, where reads throw.
 */
#include "Recordset.h"

#include "Errore.h"

Recordset::Recordset() : dati_(std::make_shared<TabellaDati>()) {}

Recordset::Recordset(std::shared_ptr<const TabellaDati> dati) : dati_(std::move(dati)), aperto_(true) {}

// Puts a new empty table in place of the old one instead of emptying it, since copies may share
// those rows; dati_ is not left null, so recordCount() and eof() still work afterwards.
void Recordset::chiudi() {
    dati_ = std::make_shared<TabellaDati>();
    pos_ = 0;
    aperto_ = false;
}

void Recordset::moveNext() {
    if (eof()) throw Errore::nessunRecordCorrente();
    ++pos_;
}

void Recordset::movePrevious() {
    if (bof()) throw Errore::nessunRecordCorrente();
    --pos_;
}

int Recordset::colonna(const QString& campo) const {
    const int c = dati_->indice(campo);
    if (c < 0) throw Errore::elementoNonTrovato(campo);
    return c;
}

void Recordset::controllaRiga() const {
    if (eof() || bof()) throw Errore::nessunRecordCorrente();
}

QVariant Recordset::value(const QString& campo) const {
    const int c = colonna(campo);
    controllaRiga();
    return dati_->valore(pos_, c);
}

QVariant Recordset::value(int c) const {
    if (c < 0 || c >= dati_->colonne()) throw Errore::elementoNonTrovato(QString::number(c));
    controllaRiga();
    return dati_->valore(pos_, c);
}

bool Recordset::isNull(const QString& campo) const {
    const int c = colonna(campo);
    controllaRiga();
    return dati_->nullo(pos_, c);
}

QString Recordset::text(const QString& campo) const {
    const int c = colonna(campo);
    controllaRiga();
    if (dati_->nullo(pos_, c)) throw Errore::usoNonValidoDiNull();
    return dati_->testo(pos_, c);
}

QString Recordset::textOrEmpty(const QString& campo) const {
    const int c = colonna(campo);
    controllaRiga();
    return dati_->testo(pos_, c);
}

Valuta Recordset::valuta(const QString& campo) const {
    const QString t = text(campo);
    // Plain decimals are read exactly; only text that daTestoSql turns down, such as an exponent
    // form, goes through double.
    if (const auto v = Valuta::daTestoSql(t)) return *v;
    bool ok = false;
    const double d = t.toDouble(&ok); // a float column may come as "1.5e-05"
    if (!ok) throw Errore::tipoNonCorrispondente();
    return Valuta::daDouble(d);
}
