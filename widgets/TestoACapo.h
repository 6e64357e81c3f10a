#pragma once

#include <QTextEdit>
#include <vector>

class QMimeData;

// A plain text shown as a word-wrapping label shows it, that also wraps a run of characters wider than
// its line (an address, a gateway's text without blanks) between any two of them, where the line ends
// (QTextOption::WrapAtWordBoundaryOrAnywhere): nothing is put into the text for it. Read-only, without
// frame, scroll bars or background of its own, its height following its width (heightForWidth). It takes
// the focus on a click; the text can be selected with the mouse and the keyboard, and what is copied
// (the keyboard's copy, the context menu, a drag) is the selected part of the text exactly as it was
// given, its line breaks included.
class TestoACapo : public QTextEdit {
    Q_OBJECT
public:
    explicit TestoACapo(QWidget* genitore = nullptr);

    // The text as it was given.
    QString text() const { return testo_; }
    void setText(const QString& testo);
    void clear() { setText({}); }

    QSize sizeHint() const override;
    // As wide as the text on one line, but for a long one: about as wide as forty characters.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The text's height when its lines are `larghezza` pixels wide; its width on one line for -1.
    QSizeF misura(qreal larghezza) const;

    QString testo_;
    // Where each position of the document starts in testo_ (one more, testo_'s end, at the back): a CR
    // LF pair is one position, the document's paragraph end.
    std::vector<qsizetype> origine_;
};
