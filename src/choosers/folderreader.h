// Reading the names in one folder straight from the directory, fast enough for folders of many thousands.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

enum class EntryKind { Files, Folders };

// The names of one kind in a folder that match a wildcard pattern (letter case ignored, as a player
// choosing "*.jpg" expects camera files named .JPG too), hidden ones left out, in the order of
// sortsBefore(). Names come as stored on disk, also where they are not UTF-8 (see nativepath.h).
// A folder that cannot be read gives no names; neither does a reading that `stop` ends early.
QStringList readFolder(const QString& folder, EntryKind kind, const QString& pattern = QStringLiteral("*"),
                       const std::function<bool()>& stop = {});

// The order readFolder() gives, as desktop file managers sort: numbers by their value (kv2_2 before
// kv2_10) and letters without regard to case; names that differ only in case go as stored.
bool sortsBefore(const QString& a, const QString& b);
