/*
 * Builds a caption as a QLabel that `genitore`, when given, owns and deletes; its colour goes
 * through a style sheet as #rrggbb, and showing it is left to the caller.
 */
#include "Didascalia.h"

#include "ColoriVb.h"

#include <QLabel>

QLabel* NuovaDidascalia(QWidget* genitore, const QString& nome, const QString& testo, QRect posto,
                        const QFont& carattere, uint32_t colore, Qt::Alignment allineamento) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(posto);
    l->setFont(carattere);
    l->setAlignment(allineamento);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(colore).name()));
    return l;
}
