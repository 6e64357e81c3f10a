#pragma once

#include "Dialoghi.h"

#include <QMargins>
#include <optional>

// The dialogs service on Qt's message and input boxes, parented to the active window. A message box
// wraps its text within the screen, also a run of characters without blanks, and shows and copies it as
// given (TestoACapo); it never passes the screen's available area, a text too long for it scrolling
// inside the box.
class DialoghiQt : public Dialoghi {
public:
    // `cornice`: the frame a window manager puts around each box, its top-left where the box is placed,
    // when it is known ahead (a test's); without it, the frame the platform tells for the box.
    explicit DialoghiQt(std::optional<QMargins> cornice = std::nullopt) : cornice_(cornice) {}

    Risposta messaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo) override;
    std::optional<QString> inputBox(const QString& richiesta, const QString& titolo,
                                    const QString& predefinito) override;

private:
    std::optional<QMargins> cornice_;
};
