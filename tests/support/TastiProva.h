#pragma once

// Keys pressed as the shop presses them: a real key event to the control that has the focus in the
// active window (the window itself when no control has it), so that it goes the way a typed key goes,
// through the screen's key preview to the control and on to its parents.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtTest>

// A key to the focused control; `modificatori` Qt::KeypadModifier for the numeric pad. False when no
// window is active to take it.
inline bool TastoAlFuoco(Qt::Key tasto, Qt::KeyboardModifiers modificatori = {}) {
    QWidget* dove = QApplication::focusWidget();
    if (!dove) dove = QApplication::activeWindow();
    if (!dove) return false;
    QTest::keyClick(dove, tasto, modificatori);
    return true;
}

// The key of a screen's key code (13 Enter, 27 Esc, 121 F10, 122 F11, 107 and 109 the numeric pad's plus
// and minus) pressed on the focused control.
inline bool CodiceAlFuoco(int codice) {
    switch (codice) {
    case 13:
        return TastoAlFuoco(Qt::Key_Return);
    case 27:
        return TastoAlFuoco(Qt::Key_Escape);
    case 121:
        return TastoAlFuoco(Qt::Key_F10);
    case 122:
        return TastoAlFuoco(Qt::Key_F11);
    case 107:
        return TastoAlFuoco(Qt::Key_Plus, Qt::KeypadModifier);
    case 109:
        return TastoAlFuoco(Qt::Key_Minus, Qt::KeypadModifier);
    default:
        qFatal("no key for the code %d", codice);
    }
}

// Gives the focus to `controllo` as the optician's click does; false when it did not take it (hidden,
// disabled, or its window not the active one).
inline bool DaiFuoco(QWidget* controllo) {
    controllo->setFocus(Qt::MouseFocusReason);
    QWidget* fuoco = QApplication::focusWidget();
    return fuoco && (fuoco == controllo || fuoco->focusProxy() == controllo ||
                     controllo->focusProxy() == fuoco || controllo->isAncestorOf(fuoco));
}

// The objectName of the focused control, or of the first named one among its parents ("" for none).
inline QString NomeFuoco() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}
