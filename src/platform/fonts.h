// The classic fonts the windows are designed with, mapped onto faces this desktop has.
#pragma once

// Makes "MS Sans Serif" find a metric-compatible face and sets it, at 8 points, as the
// default font of every window.
void useClassicFonts();
