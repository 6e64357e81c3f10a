/*
 * Works out where a window's outer top-left corner should go and moves it there. Both public
 * functions end in Sposta, which clamps that corner to the available area of the screen they
 * chose. The window's size plays no part in the clamping, so its right or bottom side may still
 * reach past the screen.
 */
#include "CentraForm.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen* SchermoProprio(const QWidget* frm) {
    return frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
}

// The point nearest `posto` within `area`.
QPoint DentroArea(QPoint posto, const QRect& area) {
    // std::clamp needs its lower bound not above the upper one. An empty QRect has right() below
    // left(), which is why Sposta tests isEmpty first.
    return {std::clamp(posto.x(), area.left(), area.right()),
            std::clamp(posto.y(), area.top(), area.bottom())};
}

// The window's outer top-left corner at `posto`, moved within the available area of `schermo` where it
// lies outside.
void Sposta(QWidget* frm, QPoint posto, const QScreen* schermo) {
    const QRect area = schermo->availableGeometry();
    frm->move(area.isEmpty() ? posto : DentroArea(posto, area));
}

} // namespace

void CentraForm(QWidget* frm) {
    if (!frm) return;
    QScreen* schermo = SchermoProprio(frm);
    if (!schermo) return;
    const QRect area = schermo->geometry();
    const QSize dimensione = frm->frameGeometry().size();
    // On a 1920 by 1080 screen at the origin, an 800 by 600 window goes to x = 960 - 400 = 560 and
    // y = 540 - 300 - 20 = 220.
    Sposta(frm,
           QPoint(area.x() + area.width() / 2 - dimensione.width() / 2,
                  area.y() + area.height() / 2 - dimensione.height() / 2 - PixelDaTwips(300)),
           schermo);
}

void MettiNelloSchermo(QWidget* frm, QPoint posto) {
    if (!frm) return;
    const QRect finestra(posto, frm->frameGeometry().size());
    QScreen* schermo = nullptr;
    qint64 coperta = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect comune = s->geometry() & finestra;
        const qint64 pixel = qint64(comune.width()) * comune.height();
        // The strict comparison keeps the first screen listed when two are covered equally.
        if (!comune.isEmpty() && pixel > coperta) {
            schermo = s;
            coperta = pixel;
        }
    }
    if (!schermo) schermo = SchermoProprio(frm);
    if (!schermo) {
        frm->move(posto);
        return;
    }
    Sposta(frm, posto, schermo);
}
