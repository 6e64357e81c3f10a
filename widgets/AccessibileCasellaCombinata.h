#pragma once

#include <QAccessibleWidget>

class CasellaCombinata;
class QComboBox;

// What the accessibility tools see of a CasellaCombinata: a combo box whose name is its caption (its
// accessible name, else the text of the label whose buddy it is) and whose value is its text, the same
// whatever the text holds. Qt's own interface names a combo by its text on Linux, so that a reader
// would say "TUTTO" for the field captioned "Categoria". A combo without any caption is named by its
// text, as Qt names it. Its children are Qt's: the list, then the text field.
class AccessibileCasellaCombinata : public QAccessibleWidget {
public:
    explicit AccessibileCasellaCombinata(CasellaCombinata* casella);

    // Makes every CasellaCombinata (and every class derived from it) answer with this interface. Once
    // per process is enough; later calls do nothing.
    static void installa();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* figlio) const override;
    // `x`, `y` in screen coordinates.
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Besides the widget's own, "ShowMenu" and "Press": both open the list, or close it when open.
    QStringList actionNames() const override;
    void doAction(const QString& azione) override;

private:
    QComboBox* casella() const;
};
