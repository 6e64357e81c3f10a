/*
 * A label that behaves like a button: a left press released inside it emits clic(), unless the
 * pointer has travelled a drag's distance in between. The handlers share the pressed flag and the
 * press position, set on press and checked on move and release.
 */
#include "EtichettaComando.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

EtichettaComando::EtichettaComando(QWidget* parent) : EtichettaComando(QString(), parent) {}

EtichettaComando::EtichettaComando(const QString& testo, QWidget* parent) : QLabel(testo, parent) {
    setMouseTracking(true);
    // Keeps a text with "<" from being read as markup.
    setTextFormat(Qt::PlainText);
}

void EtichettaComando::impostaDisegno(const QString& disegno, QSize dimensione) {
    QSvgRenderer svg(disegno);
    if (!svg.isValid()) {
        setPixmap(QPixmap());
        return;
    }
    // The pixmap is drawn in device pixels: 48 at a density of 1.5 makes 72, shown again as 48
    // once the ratio is set below.
    const qreal densita = devicePixelRatioF();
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

void EtichettaComando::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        premuto_ = true;
        inizio_ = evento->globalPosition();
    }
    QLabel::mousePressEvent(evento);
}

void EtichettaComando::mouseReleaseEvent(QMouseEvent* evento) {
    const bool eraPremuto = premuto_;
    premuto_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && eraPremuto && rect().contains(evento->position().toPoint()))
        emit clic();
}

// Qt delivers the second press as a double click, so premuto_ stays false and the release after it
// emits no second clic().
void EtichettaComando::mouseDoubleClickEvent(QMouseEvent* evento) {
    QLabel::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) emit doppioClic();
}

void EtichettaComando::mouseMoveEvent(QMouseEvent* evento) {
    if (premuto_ &&
        (evento->globalPosition() - inizio_).manhattanLength() >= QApplication::startDragDistance())
        premuto_ = false;
    emit movimento(evento->buttons(), evento->globalPosition());
    // The move stays here: it never reaches the window behind, whose moves clear the hover effects.
    evento->accept();
}

void EtichettaComando::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    emit entrata();
}
