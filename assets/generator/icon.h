// The program icon at every usual size.
#pragma once

#include <QDir>

// Writes hicolor/<n>x<n>/apps/io.github.kivandi.png under `iconsRoot`.
bool writeIcons(const QDir& iconsRoot);
