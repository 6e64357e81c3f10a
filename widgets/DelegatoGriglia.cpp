#include "DelegatoGriglia.h"

void DelegatoGriglia::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opzione, indice);
    opzione->state &= ~QStyle::State_HasFocus;
}
