/*
 * Renders an SVG drawing into the widget and turns mouse events into the signals clic and
 * movimento. impostaDisegno loads the renderer and asks for a repaint, and paintEvent works out
 * the drawing's place from the current size each time. The mouse handlers accept their events so
 * that these do not go on to the parent.
 */
#include "ImmagineSvg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

ImmagineSvg::ImmagineSvg(const QString& disegno, QWidget* genitore)
    : QWidget(genitore), svg_(new QSvgRenderer(this)) {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!disegno.isEmpty()) impostaDisegno(disegno);
}

void ImmagineSvg::impostaDisegno(const QString& disegno) {
    disegno_ = disegno;
    svg_->load(disegno);
    update();
}

bool ImmagineSvg::disegnoValido() const {
    return svg_->isValid();
}

void ImmagineSvg::paintEvent(QPaintEvent*) {
    if (!svg_->isValid() || width() <= 0 || height() <= 0) return;
    QSizeF naturale = svg_->viewBoxF().size();
    if (naturale.isEmpty()) naturale = svg_->defaultSize();
    if (naturale.isEmpty()) return;
    // A 100 by 50 drawing in a 200 by 200 widget becomes 200 by 100, placed 50 down.
    const QSizeF dentro = naturale.scaled(size(), Qt::KeepAspectRatio);
    const QRectF area((width() - dentro.width()) / 2, (height() - dentro.height()) / 2, dentro.width(),
                      dentro.height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg_->render(&p, area);
}

void ImmagineSvg::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void ImmagineSvg::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Qt delivers the release here even when the pointer has left, hence the test.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clic();
}

void ImmagineSvg::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit movimento(e->buttons(), e->globalPosition());
}
