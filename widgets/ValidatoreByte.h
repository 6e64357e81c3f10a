#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a text field within a number of bytes of UTF-8, the measure of a server column in the server's
// character set. Text typed or pasted beyond the limit is cut at the last whole character (grapheme)
// that fits: the part that went in before the cursor is shortened, never split, and what was there
// stays. A keystroke that does not fit is refused.
class ValidatoreByte : public QValidator {
    Q_OBJECT

public:
    ValidatoreByte(int limiteByte, QObject* parent = nullptr);

    State validate(QString& testo, int& posizione) const override;

    // Gives `campo` this limit (its own validator, and a character limit that leaves the cut to it).
    static void applica(QLineEdit* campo, int limiteByte);

private:
    int limite_;
};
