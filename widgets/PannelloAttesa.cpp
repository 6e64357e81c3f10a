/*
 * Builds a panel of centred labels, stacked in a column or placed at given rectangles, which stays
 * hidden until mostra. A gradient is only remembered when set and is applied at each showing.
 */
#include "PannelloAttesa.h"

#include "RidisegnaOra.h"
#include "Sfumatura.h"

#include <QLabel>
#include <QVBoxLayout>

PannelloAttesa::PannelloAttesa(QWidget* genitore, const QString& nome, Qt::WindowFlags tipo)
    : QFrame(genitore, tipo) {
    setObjectName(nome);
    // An explicit hide keeps the panel from appearing along with its parent.
    hide();
}

QLabel* PannelloAttesa::riga(const QString& nome, const QString& testo) {
    // The layout comes with the first stacked row, so a panel using only rigaIn has none.
    if (!colonna_) {
        colonna_ = new QVBoxLayout(this);
        colonna_->setContentsMargins(16, 22, 16, 18);
        colonna_->setSpacing(8);
    }
    auto* l = new QLabel(testo, this);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    colonna_->addWidget(l);
    return l;
}

QLabel* PannelloAttesa::rigaIn(const QString& nome, const QString& testo, QRect posto, QWidget* dove) {
    auto* l = new QLabel(testo, dove ? dove : this);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(posto);
    return l;
}

void PannelloAttesa::impostaSfumatura(uint32_t da, uint32_t a, QWidget* area) {
    sfumatura_ = std::pair{da, a};
    area_ = area;
}

void PannelloAttesa::mostra() {
    show();
    raise();
    if (sfumatura_) Sfumatura(area_ ? area_ : this, sfumatura_->first, sfumatura_->second, 1);
    RidisegnaOra(this);
}
