// Keyboard play: sixteen character keys, the left-hand block of a typewriter, stand for the pieces.
#pragma once

#include <QChar>

// The piece a typed character stands for, or -1. Letters match in either case, digits only themselves.
int pieceForKey(QChar typed);
