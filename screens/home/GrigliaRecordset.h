#pragma once

#include "Recordset.h"

#include <QList>
#include <QTableView>

class ModelloRecordset;

// A read-only list bound to a fully fetched recordset: one column per field in field order, no
// record-selector column, whole rows selected. The layout is kept by field name and applied again at
// every binding (hidden columns, widths in twips, captions). The current row of the list is the
// recordset's current record. A double click on a row makes it current and raises DblClick.
class GrigliaRecordset : public QTableView {
    Q_OBJECT
public:
    struct Colonna {
        QString campo;
        bool nascosta = false;
        int larghezzaTwips = -1; // -1 keeps the width the view chose
        QString intestazione;    // empty keeps the field name
    };

    explicit GrigliaRecordset(QWidget* parent = nullptr);

    void impostaLayout(const QList<Colonna>& colonne);
    // Binds (or rebinds) the list to `rs`; the first record becomes current.
    void collega(const Recordset& rs);

    // The bound recordset, positioned on the current row.
    Recordset& recordset();
    // 0-based data row of the current record, -1 when there is none.
    int rigaCorrente() const;
    void impostaRigaCorrente(int riga);

signals:
    void DblClick();

private:
    void applicaLayout();

    ModelloRecordset* modello_;
    QList<Colonna> layout_;
};
