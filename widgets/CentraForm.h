#pragma once

class QWidget;

// Places a window at the middle of its screen horizontally and 300 twips (20 pixels) above the middle
// vertically, by its outer size. No trap: errors go to the caller.
void CentraForm(QWidget* frm);
