#include "CentraForm.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraForm(QWidget* frm) {
    if (!frm) return;
    QScreen* schermo = frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->geometry();
    const QSize dimensione = frm->frameGeometry().size();
    frm->move(area.x() + area.width() / 2 - dimensione.width() / 2,
              area.y() + area.height() / 2 - dimensione.height() / 2 - PixelDaTwips(300));
}
