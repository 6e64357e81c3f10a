/*
 * Lets a screen's handlers see a key before the focused control does, through an event filter on
 * the whole application. The filter narrows the events down to key presses first delivered to the
 * screen's focused control, then offers each one as a key code and, if it types a character, as a
 * character code. What the handlers leave in those codes decides whether the event goes on, is
 * swallowed or is replaced by a copy. The conversions are static and keep no state.
 */
#include "AnteprimaTasti.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

AnteprimaTasti::AnteprimaTasti(QWidget* schermo, GestoreKeyDown keyDown, GestoreKeyPress keyPress)
    : QObject(schermo), schermo_(schermo), keyDown_(std::move(keyDown)), keyPress_(std::move(keyPress)) {
    // Installed on the application, the filter also covers controls added to the screen later, but
    // it sees the events of every other window too, so eventFilter must check the ancestry.
    qApp->installEventFilter(this);
}

AnteprimaTasti::~AnteprimaTasti() {
    if (qApp) qApp->removeEventFilter(this);
}

QWidget* AnteprimaTasti::controlloAttivo() const {
    if (!schermo_) return nullptr;
    QWidget* fuoco = schermo_->window()->focusWidget();
    if (!fuoco || !(fuoco == schermo_ || schermo_->isAncestorOf(fuoco))) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(fuoco->parentWidget());
        combo && static_cast<QWidget*>(combo->lineEdit()) == fuoco)
        return combo;
    return fuoco;
}

QString AnteprimaTasti::tooltipControlloAttivo() const {
    const QWidget* w = controlloAttivo();
    return w ? w->toolTip() : QString();
}

int AnteprimaTasti::codiceTasto(const QKeyEvent& e) {
    const int k = e.key();
    const bool tastierino = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    // The keypad's 7 gives 103, the 7 of the main row 55.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return tastierino ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Asterisk:
        // A 0 skips only the key down handler: an asterisk typed off the keypad still reaches the
        // key press handler as 42.
        return tastierino ? 106 : 0;
    case Qt::Key_Plus:
        return tastierino ? 107 : 187;
    case Qt::Key_Minus:
        return tastierino ? 109 : 189;
    case Qt::Key_Period:
        return tastierino ? 110 : 190;
    case Qt::Key_Slash:
        return tastierino ? 111 : 0;
    case Qt::Key_Comma:
        return 188;
    default:
        return 0;
    }
}

int AnteprimaTasti::statoMaiuscole(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int AnteprimaTasti::codiceCarattere(const QKeyEvent& e) {
    // Ctrl together with Alt is left out below because some platforms report AltGr that way, and
    // the key then types the text it carries.
    const Qt::KeyboardModifiers m = e.modifiers();
    // Ctrl with a letter types the control character 1..26, whatever text the platform gave the event.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return 1 + (e.key() - Qt::Key_A);
    const QString t = e.text();
    if (t.size() != 1) return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 127 || c == 9 || t.at(0).isSurrogate()) return 0; // Delete and Tab type no character
    // Backspace (8), Enter (13) and Esc (27) pass here; 28 to 31 count as no character.
    if (c < 32) return c <= 27 ? c : 0;
    return c;
}

QKeyEvent AnteprimaTasti::conCarattere(const QKeyEvent& e, int keyAscii) {
    const QChar c{char16_t(keyAscii)};
    int tasto = e.key();
    // The key must agree with the new text: a "." turned into "," gets key 44, which is
    // Qt::Key_Comma, and "a" gets 65, Qt::Key_A. Below 32 the event's own key stays.
    if (keyAscii >= 32) tasto = c.toUpper().unicode();
    return QKeyEvent(e.type(), tasto, e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey(),
                     e.nativeModifiers(), QString(c), e.isAutoRepeat(), e.count());
}

bool AnteprimaTasti::eventFilter(QObject* oggetto, QEvent* evento) {
    // While inoltro_ is set, the replaced key passes straight to the control; without it the copy
    // would go through the handlers again.
    if (evento->type() != QEvent::KeyPress || inoltro_ || !schermo_) return false;
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w || !(w == schermo_ || schermo_->isAncestorOf(w))) return false;
    // Only the first delivery, to the control with the focus (or to the window when none has it): the
    // copies that climb to the parents of a control that ignored the key are not new keys.
    QWidget* fuoco = schermo_->window()->focusWidget();
    if (fuoco ? w != fuoco : w != schermo_->window()) return false;

    auto* tasto = static_cast<QKeyEvent*>(evento);
    // Tab moves the focus; the screens never see it.
    if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) return false;
    const QPointer<AnteprimaTasti> vivo(this);
    const QPointer<QWidget> destinatario(w);
    // A handler that closed the screen (or destroyed it, with the preview) has had the last of the key.
    const bool visibile = schermo_->isVisible();
    // The order matters: vivo comes first because schermo_ is a member and cannot be read once the
    // preview is gone. A screen that was already hidden before the handlers ran does not count as
    // closed.
    const auto finito = [&] { return !vivo || !destinatario || (visibile && !schermo_->isVisible()); };

    int keyCode = codiceTasto(*tasto);
    if (keyCode != 0 && keyDown_) {
        keyDown_(keyCode, statoMaiuscole(tasto->modifiers()));
        if (finito()) return true;
        // Only 0 has an effect; another changed value is ignored, since the character below is
        // taken from the event.
        if (keyCode == 0) return true;
    }

    const int originale = codiceCarattere(*tasto);
    if (originale == 0 || !keyPress_) return false;
    int keyAscii = originale;
    keyPress_(keyAscii);
    if (finito()) return true;
    if (keyAscii == 0) return true;
    if (keyAscii == originale) return false;
    QKeyEvent nuovo = conCarattere(*tasto, keyAscii);
    inoltro_ = true;
    QCoreApplication::sendEvent(destinatario, &nuovo);
    // The control may destroy the preview while it handles the copy, so the member is written only
    // if the object still exists.
    if (vivo) inoltro_ = false;
    return true;
}
