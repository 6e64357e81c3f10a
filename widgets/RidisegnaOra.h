#pragma once

class QWidget;

// Shows a waiting panel or window and paints it at once, before the long call that follows on the GUI
// thread: a child is repainted on the spot; a new window first waits (a little) for the window system
// to expose it, handling only non-input events meanwhile, so no click or key reaches the program.
void RidisegnaOra(QWidget* w);
