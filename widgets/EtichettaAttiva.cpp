/*
 * Draws either as an ordinary QLabel (caption or fixed-size pixmap) or, once the one-argument
 * `impostaDisegno` has created `svg_`, by rendering that drawing in `paintEvent`. The renderer is
 * never removed, so from then on neither caption nor pixmap is painted, even after an empty path.
 * The mouse handlers share `premuto_`: a left press sets it, a long move clears it, and the
 * release consumes it to decide on `clic`.
 */
#include "EtichettaAttiva.h"

#include "ColoriVb.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

EtichettaAttiva::EtichettaAttiva(const QString& testo, QWidget* genitore) : QLabel(testo, genitore) {
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void EtichettaAttiva::impostaTesto(const QString& testo) {
    setText(testo);
    emit testoCambiato(testo);
}

void EtichettaAttiva::impostaDisegno(const QString& disegno, QSize dimensione) {
    QSvgRenderer svg(disegno);
    if (!svg.isValid()) {
        setPixmap(QPixmap());
        return;
    }
    const qreal densita = devicePixelRatioF();
    // The pixmap is made in device pixels: 24 x 24 at a density of 1.5 gives 36 x 36. The ratio is
    // set only after drawing, so the painter fills all 36 and the label still lays it out as 24.
    QPixmap immagine(dimensione * densita);
    immagine.fill(Qt::transparent);
    {
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    immagine.setDevicePixelRatio(densita);
    setPixmap(immagine);
    setAlignment(Qt::AlignCenter);
}

void EtichettaAttiva::impostaDisegno(const QString& disegno) {
    disegno_ = disegno;
    // Made once as a child of the label, then reloaded for each new drawing.
    if (!svg_) svg_ = new QSvgRenderer(this);
    svg_->load(disegno);
    setAttribute(Qt::WA_TranslucentBackground);
    update();
}

bool EtichettaAttiva::disegnoValido() const {
    return svg_ && svg_->isValid();
}

void EtichettaAttiva::paintEvent(QPaintEvent* e) {
    if (!svg_) {
        QLabel::paintEvent(e);
        return;
    }
    if (!svg_->isValid() || width() <= 0 || height() <= 0) return;
    QSizeF naturale = svg_->viewBoxF().size();
    // A drawing without a usable view box falls back on its default size; with neither there are
    // no proportions to keep and nothing is painted.
    if (naturale.isEmpty()) naturale = svg_->defaultSize();
    if (naturale.isEmpty()) return;
    // A 20 x 10 drawing in a 100 x 80 label becomes 100 x 50, with 15 pixels left above and below.
    const QSizeF dentro = naturale.scaled(size(), Qt::KeepAspectRatio);
    const QRectF area((width() - dentro.width()) / 2, (height() - dentro.height()) / 2, dentro.width(),
                      dentro.height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg_->render(&p, area);
}

void EtichettaAttiva::impostaColore(uint32_t colore) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColoriVb::qt(colore));
    setPalette(p);
}

uint32_t EtichettaAttiva::colore() const {
    return ColoriVb::vb(palette().color(QPalette::WindowText));
}

void EtichettaAttiva::impostaGrassetto(bool grassetto) {
    QFont f = font();
    f.setBold(grassetto);
    setFont(f);
}

void EtichettaAttiva::impostaSottolineato(bool sottolineato) {
    QFont f = font();
    f.setUnderline(sottolineato);
    setFont(f);
}

void EtichettaAttiva::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) {
        premuto_ = true;
        inizio_ = e->globalPosition();
    }
}

void EtichettaAttiva::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    // Cleared before the signal goes out, so a handler finds the press already finished.
    const bool clicPossibile = premuto_;
    premuto_ = false;
    if (clicPossibile && rect().contains(e->position().toPoint())) emit clic();
}

void EtichettaAttiva::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    // Qt delivers the second press of a double click here instead of to `mousePressEvent`.
    // `premuto_` therefore stays false and the release that follows raises no second `clic`.
    if (e->button() == Qt::LeftButton) emit doppioClic();
}

void EtichettaAttiva::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // Horizontal and vertical travel are added: with a drag distance of 10, a move of 6 and 5
    // gives 11 and cancels the click. Coming back does not restore it.
    if (premuto_ && (e->globalPosition() - inizio_).manhattanLength() > QApplication::startDragDistance())
        premuto_ = false;
    emit movimento(e->buttons(), e->globalPosition());
}

void EtichettaAttiva::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    emit entrata();
}
