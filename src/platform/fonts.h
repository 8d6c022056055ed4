// The classic fonts the windows are designed with, mapped onto faces this desktop has.
#pragma once

#include <QFont>

// Makes "MS Sans Serif" find a metric-compatible face and sets it, at 8 points, as the
// default font of every window.
void useClassicFonts();

// A font as the window designs name it: family, size in points, bold or not.
QFont designFont(const char* family, qreal points, bool bold = false);
