/*
 * Moves a panel either through the window system or, failing that, through an event filter on the
 * application. The filter object exists only while such a drag runs and is held in one global
 * pointer, so there is at most one drag at a time; starting another ends it. All of this belongs
 * to the GUI thread.
 */
#include "TrascinaFinestra.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// One drag that follows the pointer through the application's mouse events until the left button is
// released.
class Trascinamento : public QObject {
public:
    Trascinamento(QWidget* pannello, QPointF posizioneGlobale)
        : pannello_(pannello), origine_(pannello->pos()), presa_(punto(posizioneGlobale)) {}

    QWidget* pannello() const { return pannello_; }

    bool eventFilter(QObject*, QEvent* e) override;

private:
    // The pointer in the coordinates the panel moves in: its parent's, held inside it, or the screen's.
    QPointF punto(QPointF globale) const {
        QWidget* padre = pannello_->isWindow() ? nullptr : pannello_->parentWidget();
        if (!padre) return globale;
        const QPointF p = padre->mapFromGlobal(globale);
        return {std::clamp(p.x(), 0.0, qreal(std::max(padre->width() - 1, 0))),
                std::clamp(p.y(), 0.0, qreal(std::max(padre->height() - 1, 0)))};
    }
    // The move is counted from the start, not from the last event, so rounding doesn't add up: a
    // panel at (100, 50) gripped at (10, 10) goes to (120, 45) when the pointer is at (30, 5).
    void segui(QPointF globale) { pannello_->move(origine_ + (punto(globale) - presa_).toPoint()); }

    QPointer<QWidget> pannello_;
    QPoint origine_;
    QPointF presa_;
};

Trascinamento* attivo = nullptr;

void termina() {
    if (!attivo) return;
    qApp->removeEventFilter(attivo);
    // Deleted later because eventFilter of this same object is usually the caller.
    attivo->deleteLater();
    attivo = nullptr;
}

bool Trascinamento::eventFilter(QObject*, QEvent* e) {
    if (!pannello_) {
        termina();
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!(m->buttons() & Qt::LeftButton))
            termina();
        else
            segui(m->globalPosition());
    } else if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            segui(m->globalPosition());
            termina();
        }
    }
    // Events are only watched, so they still reach their widgets.
    return false;
}

} // namespace

void TrascinaFinestra(Qt::MouseButtons pulsanti, QWidget* pannello, QPointF posizioneGlobale) {
    if (pulsanti != Qt::MouseButtons(Qt::LeftButton) || !pannello) return;
    // Further calls during the drag must not reset its starting point.
    if (attivo && attivo->pannello() == pannello) return;
    termina();
    if (QWidget* presa = QWidget::mouseGrabber()) presa->releaseMouse();
    if (pannello->isWindow()) {
        // Once the system takes over the move, no filter is installed and TrascinamentoInCorso
        // stays false.
        if (QWindow* finestra = pannello->windowHandle(); finestra && finestra->startSystemMove()) return;
    }
    attivo = new Trascinamento(pannello, posizioneGlobale);
    qApp->installEventFilter(attivo);
}

bool TrascinamentoInCorso() {
    return attivo != nullptr;
}
