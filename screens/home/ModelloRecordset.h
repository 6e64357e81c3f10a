#pragma once

#include "Recordset.h"

#include <QAbstractTableModel>
#include <QMap>

// A read-only table model over a fully fetched recordset: one column per field in field order, one row
// per record; cells show the value's text (Null shows nothing). Headings are the field names unless a
// caption is given.
class ModelloRecordset : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloRecordset(QObject* parent = nullptr);

    // Binds a new recordset (the model shares its rows) and resets the view.
    void collega(const Recordset& rs);
    const Recordset& recordset() const { return rs_; }
    Recordset& recordset() { return rs_; }

    void impostaIntestazione(int colonna, const QString& testo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;

private:
    Recordset rs_;
    QMap<int, QString> intestazioni_;
};
