/*
 * Adds a two-colour gradient and drops the focus mark, leaving all other drawing to the standard
 * delegate. Both methods ask the model for RuoloSecondoColore: when it is valid, paint draws the
 * gradient and initStyleOption, which the base paint calls, removes the background brush that
 * would cover it.
 */
#include "DelegatoGriglia.h"

#include "ModelloGriglia.h"

#include <QLinearGradient>
#include <QPainter>

void DelegatoGriglia::initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opzione, indice);
    opzione->state &= ~QStyle::State_HasFocus;
    // A gradient is painted here, under the cell (the style would paint it from the brush origin).
    if (indice.data(ModelloGriglia::RuoloSecondoColore).isValid()) opzione->backgroundBrush = Qt::NoBrush;
}

void DelegatoGriglia::paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
                            const QModelIndex& indice) const {
    const QVariant secondo = indice.data(ModelloGriglia::RuoloSecondoColore);
    if (secondo.isValid()) {
        QLinearGradient sfumatura(opzione.rect.topLeft(), opzione.rect.bottomLeft());
        sfumatura.setColorAt(0, indice.data(Qt::BackgroundRole).value<QBrush>().color());
        sfumatura.setColorAt(1, secondo.value<QColor>());
        pittore->fillRect(opzione.rect, sfumatura);
    }
    // Has to come last, so that text and selection lie over the gradient.
    QStyledItemDelegate::paint(pittore, opzione, indice);
}
