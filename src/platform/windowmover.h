// Moving a window by any free spot: the window system's own move, or following the mouse.
#pragma once

class QWidget;

// Starts moving `window` with the mouse while the left button is held. The move pointer shows
// on `pointerOwner` (the window itself, or the label that was pressed) until the move ends.
void moveWindowByMouse(QWidget* window, QWidget* pointerOwner);
