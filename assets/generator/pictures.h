// Renders the game's pictures and saves them in its pic folder.
#pragma once

#include <QDir>

// False, with the reason on stderr, if a picture fails its check or cannot be saved.
bool writePictures(const QDir &picDir);
