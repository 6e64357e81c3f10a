/*
 * Feeds a table view from a recordset held by value in rs_. Views pull counts, texts and headings
 * on demand, so collega and impostaIntestazione must announce their changes.
 */
#include "ModelloRecordset.h"

ModelloRecordset::ModelloRecordset(QObject* parent) : QAbstractTableModel(parent) {}

void ModelloRecordset::collega(const Recordset& rs) {
    beginResetModel();
    rs_ = rs;
    // Captions are keyed by column number, which means nothing for another recordset, so they must
    // be set again after each collega.
    intestazioni_.clear();
    endResetModel();
}

void ModelloRecordset::impostaIntestazione(int colonna, const QString& testo) {
    intestazioni_[colonna] = testo;
    emit headerDataChanged(Qt::Horizontal, colonna, colonna);
}

int ModelloRecordset::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() || !rs_.aperto() ? 0 : rs_.recordCount();
}

int ModelloRecordset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_.aperto() ? 0 : rs_.fieldCount();
}

QVariant ModelloRecordset::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || ruolo != Qt::DisplayRole) return {};
    return rs_.dati().testo(indice.row(), indice.column());
}

QVariant ModelloRecordset::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole || orientamento != Qt::Horizontal)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    // A caption wins over the field name.
    if (intestazioni_.contains(sezione)) return intestazioni_.value(sezione);
    if (rs_.aperto() && sezione < rs_.fieldCount()) return rs_.fieldName(sezione);
    return {};
}
