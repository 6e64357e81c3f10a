/*
 * Shows and raises the widget, polls its window for exposure for about half a second at most, then
 * repaints synchronously even if exposure never came; null does nothing.
 */
#include "RidisegnaOra.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

void RidisegnaOra(QWidget* w) {
    if (!w) return;
    w->show();
    w->raise();
    QWidget* finestra = w->window();
    if (finestra->windowHandle() && !finestra->windowHandle()->isExposed()) {
        QElapsedTimer attesa;
        attesa.start();
        while (!finestra->windowHandle()->isExposed() && attesa.elapsed() < 500)
            QCoreApplication::processEvents(
                QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
    }
    w->repaint();
}
