/*
 * Shows a plain text through a QTextEdit while keeping the given string beside it. setText fills
 * the document and a table from document positions to offsets in that string; copying goes back
 * through the table, so both must change together. The size functions all measure a copy of the
 * document, laid out at the width in question.
 */
#include "TestoACapo.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The widest a long text asks to be at the least, in average characters.
constexpr int CaratteriMinimi = 40;

} // namespace

TestoACapo::TestoACapo(QWidget* genitore) : QTextEdit(genitore) {
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
    // Even an empty text leaves one entry in origine_, which the clamp in
    // createMimeDataFromSelection needs.
    setText({});
}

void TestoACapo::setText(const QString& testo) {
    testo_ = testo;
    origine_.clear();
    // For "a\r\nb" the entries are 0, 1, 3 and, after the loop, 4: the LF gets none because the
    // document counts the pair as one position.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        origine_.push_back(i);
        if (testo[i] == QLatin1Char('\r') && i + 1 < testo.size() && testo[i + 1] == QLatin1Char('\n')) ++i;
    }
    origine_.push_back(testo.size());
    setPlainText(testo);
    updateGeometry();
}

QSizeF TestoACapo::misura(qreal larghezza) const {
    // Measuring sets a text width, so it is done on a clone and the displayed document keeps its
    // layout.
    const std::unique_ptr<QTextDocument> copia(document()->clone());
    copia->setDefaultFont(font());
    QTextOption opzione = copia->defaultTextOption();
    opzione.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copia->setDefaultTextOption(opzione);
    copia->setTextWidth(larghezza);
    return copia->size();
}

QSize TestoACapo::sizeHint() const {
    const int largo = int(std::ceil(misura(-1).width()));
    return {largo, heightForWidth(largo)};
}

QSize TestoACapo::minimumSizeHint() const {
    const int largo =
        std::min(int(std::ceil(misura(-1).width())), fontMetrics().averageCharWidth() * CaratteriMinimi);
    return {largo, heightForWidth(largo)};
}

int TestoACapo::heightForWidth(int larghezza) const {
    const QMargins margini = contentsMargins();
    // At least 1, since a negative width would mean "no wrapping" to misura.
    const int interno = std::max(1, larghezza - margini.left() - margini.right());
    return int(std::ceil(misura(interno).height())) + margini.top() + margini.bottom();
}

QMimeData* TestoACapo::createMimeDataFromSelection() const {
    const QTextCursor cursore = textCursor();
    const auto originale = [this](int posizione) {
        return origine_[size_t(std::clamp<qsizetype>(posizione, 0, qsizetype(origine_.size()) - 1))];
    };
    // With "a\r\nb", selecting document positions 1 to 2 copies offsets 1 to 3, the whole CR LF.
    const qsizetype da = originale(cursore.selectionStart());
    const qsizetype a = originale(cursore.selectionEnd());
    auto* dati = new QMimeData;
    dati->setText(testo_.mid(da, a - da));
    return dati;
}
