// Placing a top-level window on the screen.
#pragma once

class QScreen;
class QWidget;

// Centres a window on a screen's area free of panels (the primary screen unless one is given).
// Returns false, leaving the window where it is, when there is no screen.
bool centreOnScreen(QWidget* window, const QScreen* screen = nullptr);
