// Keyboard play: sixteen character keys, the left-hand block of a typewriter, stand for the pieces.
#pragma once

#include <QChar>
#include <QString>

// The piece a typed character stands for, or -1. Letters match in either case, digits only themselves.
int pieceForKey(QChar typed);

// Whether a key press types the character of its text: with Ctrl, Alt or Meta held it is a command
// (Alt+Q, say), and only a plain or shifted key is typed.
bool typesCharacter(const QString& text, Qt::KeyboardModifiers modifiers);
