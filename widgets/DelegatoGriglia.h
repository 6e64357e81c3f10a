#pragma once

#include <QStyledItemDelegate>

// Paints the grid's cells as the standard delegate does, without the focus frame around the current
// cell: the whole current row is shown as selected instead.
class DelegatoGriglia : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;
};
