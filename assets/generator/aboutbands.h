// Keeps the rows of a slide behind the About window's small yellow and orange lines dark, and, in the dark
// scenes, those behind its links and red notes light.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cstdint>

// The About window stretches a slide over itself and writes a small yellow line near the top and a small
// orange one near the foot, both of which read only on dark. This darkens the picture's top like a sky
// towards its height and its foot like a foreground in shadow, dimming rather than covering, so the scene
// stays; the middle keeps its own light.
void settleAboutBands(QImage &slide);

// The look of a scene's haze: its two light colours, which lie in patches, and the size of its drifts (how
// many across and down the picture), wide for mist, tall for an aurora's curtains.
struct Haze {
    QColor light, tint;
    QPointF grain;
    std::uint32_t seed;
};

// The links (blue) and the red notes between those lines read only on light. For a scene whose middle is dark,
// this lays a light haze of the scene's own kind across it (mist, a nebula, an aurora's glow), thick enough
// that every pixel there reaches a light tone, with the picture glowing through it. It ends just above the
// orange line's band, which stays dark.
void hazeAboutText(QImage &slide, const Haze &haze);
