/*
 * Converts between 0x00BBGGRR numbers and QColor, and sets or reads a widget's colours in its
 * palette. genere sorts the widget by class and the two role functions turn that into a palette
 * role, so a colour is read back from the same role it was set in.
 */
#include "ColoriVb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

enum class Genere { Campo, Pulsante, Altro };

Genere genere(const QWidget* w) {
    // qobject_cast also accepts subclasses. QPlainTextEdit does not derive from QTextEdit, so each
    // needs its own test.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return Genere::Campo;
    if (qobject_cast<const QAbstractButton*>(w)) return Genere::Pulsante;
    return Genere::Altro;
}

QPalette::ColorRole ruoloSfondo(const QWidget* w) {
    switch (genere(w)) {
    case Genere::Campo:
        return QPalette::Base;
    case Genere::Pulsante:
        return QPalette::Button;
    case Genere::Altro:
        break;
    }
    return QPalette::Window;
}

QPalette::ColorRole ruoloTesto(const QWidget* w) {
    switch (genere(w)) {
    case Genere::Campo:
        return QPalette::Text;
    case Genere::Pulsante:
        return QPalette::ButtonText;
    case Genere::Altro:
        break;
    }
    return QPalette::WindowText;
}

void imposta(QWidget* w, QPalette::ColorRole ruolo, uint32_t colore) {
    // Works on a copy, so the widget's other roles keep their colours. Given no colour group,
    // setColor changes the role for the active, inactive and disabled states alike.
    QPalette p = w->palette();
    p.setColor(ruolo, ColoriVb::qt(colore));
    w->setPalette(p);
}

} // namespace

QColor ColoriVb::qt(uint32_t colore) {
    // The low byte is red: 0x80C0FF gives red 0xFF, green 0xC0 and blue 0x80.
    return QColor(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
}

uint32_t ColoriVb::vb(const QColor& colore) {
    // The alpha value is dropped: a half-transparent colour reads as its opaque one.
    const QColor c = colore.toRgb();
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

void ColoriVb::impostaSfondo(QWidget* controllo, uint32_t colore) {
    if (!controllo) return;
    const QPalette::ColorRole ruolo = ruoloSfondo(controllo);
    imposta(controllo, ruolo, colore);
    // A plain child widget does not paint its Window colour by itself, so without this flag the
    // parent would show through.
    if (ruolo == QPalette::Window) controllo->setAutoFillBackground(true);
}

uint32_t ColoriVb::sfondo(const QWidget* controllo) {
    return controllo ? vb(controllo->palette().color(ruoloSfondo(controllo))) : 0;
}

void ColoriVb::impostaTesto(QWidget* controllo, uint32_t colore) {
    if (controllo) imposta(controllo, ruoloTesto(controllo), colore);
}

uint32_t ColoriVb::testo(const QWidget* controllo) {
    return controllo ? vb(controllo->palette().color(ruoloTesto(controllo))) : 0;
}
