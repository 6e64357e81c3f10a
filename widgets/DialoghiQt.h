#pragma once

#include "Dialoghi.h"

// The dialogs service on Qt's message and input boxes, parented to the active window. A message box
// wraps its text within the screen, also a run of characters without blanks, and shows and copies it as
// given (TestoACapo); it never passes the screen's available area, a text too long for it scrolling
// inside the box.
class DialoghiQt : public Dialoghi {
public:
    Risposta messaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo) override;
    std::optional<QString> inputBox(const QString& richiesta, const QString& titolo,
                                    const QString& predefinito) override;
};
