/*
 * Presents the combo box to assistive technology as an expandable control with its popup list and,
 * when editable, its text field as children. Once installed, the factory is asked by Qt for an
 * interface whenever a widget needs one, and answers for this combo class alone. The interface
 * keeps no state of its own: each query reads the live widget, so switching editability changes
 * the reported children at once. Child 0 is the list and child 1 the text field, a numbering the
 * child methods must share.
 */
#include "AccessibileCasellaCombinata.h"

#include "CasellaCombinata.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto) {
    // Qt asks again with each base class name in turn, so a subclass is matched when its base is
    // reached; null lets other factories try.
    if (classe != QLatin1String(CasellaCombinata::staticMetaObject.className())) return nullptr;
    auto* casella = qobject_cast<CasellaCombinata*>(oggetto);
    return casella ? new AccessibileCasellaCombinata(casella) : nullptr;
}

} // namespace

AccessibileCasellaCombinata::AccessibileCasellaCombinata(CasellaCombinata* casella)
    : QAccessibleWidget(casella, QAccessible::ComboBox) {}

void AccessibileCasellaCombinata::installa() {
    // The static initialiser runs once, so repeated calls install nothing more.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

QComboBox* AccessibileCasellaCombinata::casella() const {
    return static_cast<QComboBox*>(widget());
}

QString AccessibileCasellaCombinata::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        const QString didascalia = QAccessibleWidget::text(QAccessible::Name);
        // An unnamed combo is announced by its current text instead of by nothing.
        return didascalia.isEmpty() ? text(QAccessible::Value) : didascalia;
    }
    case QAccessible::Value:
        return casella()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibileCasellaCombinata::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = casella()->view()->isVisible();
    // The editable test comes first because a combo that is not editable has no line edit to ask.
    s.editable = casella()->isEditable() && !casella()->lineEdit()->isReadOnly();
    return s;
}

int AccessibileCasellaCombinata::childCount() const {
    return casella()->isEditable() ? 2 : 1;
}

QAccessibleInterface* AccessibileCasellaCombinata::child(int indice) const {
    if (indice == 0) return QAccessible::queryAccessibleInterface(casella()->view());
    if (indice == 1 && casella()->isEditable())
        return QAccessible::queryAccessibleInterface(casella()->lineEdit());
    return nullptr;
}

int AccessibileCasellaCombinata::indexOfChild(const QAccessibleInterface* figlio) const {
    if (!figlio) return -1;
    if (figlio->object() == casella()->view()) return 0;
    if (casella()->isEditable() && figlio->object() == casella()->lineEdit()) return 1;
    return -1;
}

QAccessibleInterface* AccessibileCasellaCombinata::childAt(int x, int y) const {
    QLineEdit* campo = casella()->lineEdit();
    // Qt passes screen coordinates, hence the mapping; points outside the text field yield no
    // child.
    if (campo && campo->isVisible() && campo->rect().contains(campo->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

QAccessibleInterface* AccessibileCasellaCombinata::focusChild() const {
    // The text field never takes the focus itself (the combo is its proxy), but it is where typing goes.
    return casella()->isEditable() ? child(1) : nullptr;
}

QStringList AccessibileCasellaCombinata::actionNames() const {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

void AccessibileCasellaCombinata::doAction(const QString& azione) {
    if (azione != showMenuAction() && azione != pressAction()) {
        QAccessibleWidget::doAction(azione);
        return;
    }
    // Both actions toggle the popup, judged by the same visibility that state() reports as
    // expanded.
    if (casella()->view()->isVisible())
        casella()->hidePopup();
    else
        casella()->showPopup();
}
