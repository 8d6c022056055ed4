// Synthesises the game's sound effects and saves them in its sfx folder.
#pragma once

#include <QDir>

bool writeSounds(const QDir &sfxDir);
