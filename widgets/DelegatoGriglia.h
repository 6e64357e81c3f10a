#pragma once

#include <QStyledItemDelegate>

// Paints the grid's cells as the standard delegate does, without the focus frame around the current
// cell (the whole current row is shown as selected instead), and with a row's two background colours
// as a vertical gradient over each cell.
class DelegatoGriglia : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
               const QModelIndex& indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override;
};
