#pragma once

class QFocusEvent;
class QWidget;

// The focus colours of the search fields. They are what the control paints: they are held in its palette
// and in a style sheet of its own, which a style sheet of the screen around it cannot override.
// On focus the back colour becomes &HC0E0FF.
void sbOperazioni_su_GotFocus(QWidget* controllo);
// On leaving, the back colour becomes &HEFEFE4 and, when the control's text is an Italian number, its text
// colour black (0) for a number above 0 and red (&HFF) for 0 or less; a text that is no number, or a
// control without text, keeps its text colour. A null control is passed over without a message.
void sbOperazioni_su_LostFocus(QWidget* controllo);

// Whether a focus event of `controllo` moves the focus to or from it, as its GotFocus and LostFocus know
// it: not the opening or closing of a list over it (a combo's own), which leaves it the focus.
bool CambioDiFuoco(const QWidget* controllo, const QFocusEvent& evento);
