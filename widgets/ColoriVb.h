#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

// Colours as the screens name them: 24-bit values 0x00BBGGRR (red in the low byte, blue in the high
// one), written &H... in the original; the top byte is ignored.
namespace ColoriVb {

QColor qt(uint32_t colore);
uint32_t vb(const QColor& colore);

// A control's back colour and text colour, held in its palette: the base and text of input fields
// (line edits, spin boxes, combos, text edits, lists), the button colours of buttons, the window
// colours of any other widget, which then fills its background. Null widgets are left alone (0 read).
void impostaSfondo(QWidget* controllo, uint32_t colore);
uint32_t sfondo(const QWidget* controllo);
void impostaTesto(QWidget* controllo, uint32_t colore);
uint32_t testo(const QWidget* controllo);

} // namespace ColoriVb
