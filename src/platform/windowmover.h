// Moving a window by any free spot: the window system's own move, or following the mouse.
#pragma once

class QMouseEvent;
class QWidget;

// A press on a free spot of a window, in an edition whose windows move that way: any button but the right
// one (which opens menus) moves the window while the button is held. The move begins on the first motion
// with the button held; a release before that is a plain click. The move pointer shows on `pointerOwner`
// (the label that was pressed; else the window) until the press ends. Returns whether the press moves the window.
bool moveByFreeSpot(bool editionMovesWindows, QWidget* window, const QMouseEvent* press, QWidget* pointerOwner = nullptr);
