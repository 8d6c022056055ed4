// Where a window opens, as an edition designs it.
#pragma once

// Centred on the owner falls back to the screen for a window without one; a position is in twips.
enum class WindowPlacement { CentredOnOwner, CentredOnScreen, AtPosition };
