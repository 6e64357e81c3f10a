/*
 * Paints a rounded rectangle from stored colours, thickness and radius, each setter storing its
 * value and asking for a repaint.
 */
#include "Forma.h"

#include <QLinearGradient>
#include <QPainter>

Forma::Forma(QWidget* genitore) : QWidget(genitore) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Forma::impostaContorno(const QColor& colore, qreal spessore) {
    contorno_ = colore;
    spessore_ = spessore;
    update();
}

void Forma::impostaRiempimento(const QColor& colore) {
    // Two equal colours are what `paintEvent` takes as a plain fill.
    impostaRiempimento(colore, colore);
}

void Forma::impostaRiempimento(const QColor& alto, const QColor& basso) {
    riempimentoAlto_ = alto;
    riempimentoBasso_ = basso;
    update();
}

void Forma::impostaRaggio(qreal raggio) {
    raggio_ = raggio;
    update();
}

void Forma::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so half the thickness would fall outside the widget and be cut
    // off. An outline of 3 moves the rectangle in by 1.5 on each side.
    const qreal m = spessore_ / 2;
    const QRectF area = QRectF(rect()).adjusted(m, m, -m, -m);
    if (riempimentoAlto_ == riempimentoBasso_) {
        p.setBrush(riempimentoAlto_);
    } else {
        QLinearGradient g(area.topLeft(), area.bottomLeft());
        g.setColorAt(0, riempimentoAlto_);
        g.setColorAt(1, riempimentoBasso_);
        p.setBrush(g);
    }
    // A pen of width 0 would still draw a one-pixel line in Qt, hence NoPen.
    if (spessore_ > 0 && contorno_.alpha() > 0)
        p.setPen(QPen(contorno_, spessore_));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(area, raggio_, raggio_);
}
