// The keys of keyboard play, row by row.
#include "board/keyboard.h"

int pieceForKey(QChar typed)
{
    static const QString keys = QStringLiteral("1234qwerasdfzxcv");
    return int(keys.indexOf(typed.toLower()));
}

bool typesCharacter(const QString& text, Qt::KeyboardModifiers modifiers)
{
    return !text.isEmpty() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
