// Placing a top-level window on the screen.
#pragma once

#include "editions/placement.h"

#include <QPoint>

class QWidget;

// Puts a window where its design places it, before it shows: at a position in twips, or centred on
// its owner (on the screen where it has none) or on the screen's area free of panels. A window
// centred on its owner is kept inside that area. Where there is no screen, a centred window stays put.
void placeWindow(QWidget* window, WindowPlacement placement, QPoint position = {}, const QWidget* owner = nullptr);
