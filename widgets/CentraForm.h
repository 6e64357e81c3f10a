#pragma once

class QPoint;
class QWidget;

// Places a window at the middle of its screen horizontally and 300 twips (20 pixels) above the middle
// vertically, by its outer size, and keeps its outer top-left corner within the screen's available area:
// a window larger than that area lies from the area's left or top edge on, never at negative
// coordinates. Its size is left as it is. No trap: errors go to the caller.
void CentraForm(QWidget* frm);

// Moves the window `frm` so that its outer top-left corner is at `posto` (pixels of the virtual desktop),
// or, where that corner would lie outside the available area of the screen that the window so placed
// covers most (its own screen when it covers none), at the nearest point within that area. Its size is
// left as it is. Every window that is placed over another one, or where another one is, goes through
// here. No trap.
void MettiNelloSchermo(QWidget* frm, QPoint posto);
