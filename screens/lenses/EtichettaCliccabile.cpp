/*
 * Turns a label's raw mouse events into the signals clic, doppioClic and movimento. A left press
 * arms premuto_, a move beyond the drag distance disarms it, and the release emits clic if it is
 * still armed.
 */
#include "EtichettaCliccabile.h"

#include <QApplication>
#include <QMouseEvent>

EtichettaCliccabile::EtichettaCliccabile(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
}

EtichettaCliccabile::EtichettaCliccabile(const QString& testo, QWidget* parent) : QLabel(testo, parent) {
    setMouseTracking(true);
}

void EtichettaCliccabile::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        premuto_ = true;
        inizio_ = evento->globalPosition();
    }
    QLabel::mousePressEvent(evento);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* evento) {
    // Disarmed before the signal, so a slot finds no press pending.
    const bool eraPremuto = premuto_;
    premuto_ = false;
    QLabel::mouseReleaseEvent(evento);
    // A click is a press and a release of the left button over the label.
    if (eraPremuto && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit clic();
}

void EtichettaCliccabile::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The default handler forwards to mousePressEvent, so the second release clicks too: clic,
    // doppioClic, clic.
    QLabel::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) emit doppioClic();
}

void EtichettaCliccabile::mouseMoveEvent(QMouseEvent* evento) {
    QLabel::mouseMoveEvent(evento);
    // Moving back near the press point does not arm it again.
    if (premuto_ && (evento->globalPosition() - inizio_).manhattanLength() > QApplication::startDragDistance())
        premuto_ = false;
    emit movimento(evento->buttons(), evento->globalPosition());
}
