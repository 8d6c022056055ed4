// The maker's addresses, offered in the About window and used for mail to the maker.
#pragma once

#include <QString>

inline QString contactEmail() { return QStringLiteral("kivandi@example.org"); }
inline QString messageBoardAddress() { return QStringLiteral("https://board.example.org/kivandi"); }
