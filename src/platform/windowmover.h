// Moving a window by any free spot: the window system's own move, or following the mouse.
#pragma once

class QPoint;
class QWidget;

// Called on a press of a mouse button at the screen position `pressedAt`: moves `window` with the
// mouse while the button is held. The move begins on the first motion with the button held; a release
// before that is a plain click. The move pointer shows on `pointerOwner` (the window itself, or the
// label that was pressed) until the press ends.
void moveWindowByMouse(QWidget* window, QWidget* pointerOwner, const QPoint& pressedAt);
