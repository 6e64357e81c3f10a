#pragma once

#include <QCursor>
#include <QPointF>
#include <Qt>

class QWidget;

// Drags a borderless panel with the mouse, as a window is dragged by its title bar. Called by the
// mouse-move handler of the panel's title with the buttons held and the pointer's global position; it
// acts only for the left button alone, otherwise nothing happens. Any mouse grab is released, then:
//   - a panel inside a window moves within its parent, following the pointer (held inside the parent)
//     until the left button is released;
//   - a top-level window is handed to the window system's own move; where the platform has none (the
//     offscreen platform of the tests) it follows the pointer the same way.
// Calls while a drag of the same panel runs change nothing; the drag ends with the release, with a
// move without the left button, or when the panel goes.
void TrascinaFinestra(Qt::MouseButtons pulsanti, QWidget* pannello,
                      QPointF posizioneGlobale = QCursor::pos());

// True while a drag started here is following the pointer.
bool TrascinamentoInCorso();
