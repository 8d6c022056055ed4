// Paths as the system stores them: bytes that need not be UTF-8. A name such as "lat\xe6in1.jpg" from an old
// archive must be listed, opened, shown in a text box, saved in the settings and found again after a restart,
// so every byte that is not part of valid UTF-8 is carried in the text as a private-use character
// (U+F780 to U+F7FF) and turned back into that byte at the system's door. Unlike Qt's own conversion this
// loses nothing, and unlike lone surrogates the characters survive UTF-8 text files and text boxes.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The text of a path as the system gives it.
QString pathFromNative(const QByteArray& bytes);
// The system's bytes of a path's text: the reverse of pathFromNative().
QByteArray nativePath(const QString& path);
// The path as a player reads it: a byte that is not UTF-8 shows as the replacement character.
QString shownPath(const QString& path);

// The program's current folder.
QString currentFolder();
bool isFolder(const QString& path);
