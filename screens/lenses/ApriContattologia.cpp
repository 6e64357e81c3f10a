/*
 * Runs the catalogue dialog over the active window; the menu index is set before exec, which
 * blocks.
 */
#include "ApriContattologia.h"

#include "fmContattologia.h"

#include <QApplication>

void ApriContattologia(int indiceMenu) {
    fmContattologia schermo(QApplication::activeWindow());
    schermo.IndiceMenu = static_cast<int16_t>(indiceMenu);
    schermo.exec();
}
