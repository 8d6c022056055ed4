// The keys of keyboard play, row by row.
#include "keyboard.h"

#include <QString>

int pieceForKey(QChar typed)
{
    static const QString keys = QStringLiteral("1234qwerasdfzxcv");
    return int(keys.indexOf(typed.toLower()));
}
