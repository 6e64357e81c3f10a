#include "GrigliaRecordset.h"

#include "ModelloRecordset.h"
#include "Twips.h"

#include <QHeaderView>

GrigliaRecordset::GrigliaRecordset(QWidget* parent)
    : QTableView(parent), modello_(new ModelloRecordset(this)) {
    setModel(modello_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indice) {
        if (!indice.isValid()) return;
        impostaRigaCorrente(indice.row());
        emit DblClick();
    });
}

void GrigliaRecordset::impostaLayout(const QList<Colonna>& colonne) {
    layout_ = colonne;
    applicaLayout();
}

void GrigliaRecordset::collega(const Recordset& rs) {
    modello_->collega(rs);
    modello_->recordset().moveFirst();
    applicaLayout();
    if (modello_->rowCount() > 0) impostaRigaCorrente(0);
}

Recordset& GrigliaRecordset::recordset() {
    const int riga = rigaCorrente();
    if (riga >= 0) modello_->recordset().vaiA(riga);
    return modello_->recordset();
}

int GrigliaRecordset::rigaCorrente() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (modello_->rowCount() > 0 ? 0 : -1);
}

void GrigliaRecordset::impostaRigaCorrente(int riga) {
    if (riga < 0 || riga >= modello_->rowCount()) return;
    int colonna = 0;
    while (colonna < modello_->columnCount() && isColumnHidden(colonna))
        ++colonna;
    setCurrentIndex(modello_->index(riga, colonna < modello_->columnCount() ? colonna : 0));
    modello_->recordset().vaiA(riga);
}

void GrigliaRecordset::applicaLayout() {
    const Recordset& rs = modello_->recordset();
    for (int c = 0; c < modello_->columnCount(); ++c)
        setColumnHidden(c, false);
    for (const Colonna& col : layout_) {
        const int c = rs.fieldIndex(col.campo);
        if (c < 0) continue;
        setColumnHidden(c, col.nascosta);
        if (col.larghezzaTwips >= 0) setColumnWidth(c, PixelDaTwips(col.larghezzaTwips));
        if (!col.intestazione.isEmpty()) modello_->impostaIntestazione(c, col.intestazione);
    }
}
