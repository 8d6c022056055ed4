// Keeps the rows of a slide that lie behind the About window's small yellow and orange lines dark.
#pragma once

#include <QImage>

// The About window stretches a slide over itself and writes a small yellow line near the top and a small
// orange one near the foot, both of which read only on dark. This darkens the picture's top like a sky
// towards its height and its foot like a foreground in shadow, dimming rather than covering, so the scene
// stays; the middle keeps its own light.
void settleAboutBands(QImage &slide);
