#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// A screen's key preview: every key pressed while a control of the screen has the focus reaches the
// screen's own handlers first, then the control.
//   - key down: the key code as the original screens knew it (13 Enter, 27 Esc, 112.. F1.., 121 F10,
//     122 F11, 107 and 109 the keypad's plus and minus, 65..90 letters, 48..57 digits, 96..105 keypad
//     digits, 37..40 arrows, ...) and the shift state (1 Shift, 2 Ctrl, 4 Alt). Setting the code to 0
//     keeps the key from the control. Keys without a code of their own come as 0 and are not handed on.
//   - key press, for a key that types one character: the character's code (KeyAscii: 13 Enter, 8
//     Backspace, 1..26 Ctrl+letter, otherwise the character's own code). A changed code reaches the
//     control as that character; 0 drops it.
// The handlers may close the screen; the key then goes no further. The preview lives as long as the
// screen (it is the screen's child).
class AnteprimaTasti : public QObject {
    Q_OBJECT

public:
    using GestoreKeyDown = std::function<void(int& keyCode, int shift)>;
    using GestoreKeyPress = std::function<void(int& keyAscii)>;

    AnteprimaTasti(QWidget* schermo, GestoreKeyDown keyDown, GestoreKeyPress keyPress);
    ~AnteprimaTasti() override;

    // The screen's control that has the focus (a combo for the text field inside it); null when none.
    QWidget* controlloAttivo() const;
    // The tooltip text of the active control: its input type for the key filter. Empty when none.
    QString tooltipControlloAttivo() const;

    // The key code of a key event, 0 for a key without one.
    static int codiceTasto(const QKeyEvent& evento);
    // The shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
    static int statoMaiuscole(Qt::KeyboardModifiers modificatori);
    // The code of the one character the key types, 0 when it types none (arrows, Delete, ...).
    static int codiceCarattere(const QKeyEvent& evento);
    // The same key event typing the character `keyAscii` instead.
    static QKeyEvent conCarattere(const QKeyEvent& evento, int keyAscii);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QPointer<QWidget> schermo_;
    GestoreKeyDown keyDown_;
    GestoreKeyPress keyPress_;
    bool inoltro_ = false;
};
