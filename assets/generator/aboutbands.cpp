// Keeps the rows of a slide that lie behind the About window's small yellow and orange lines dark.
#include "aboutbands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The brightest relative luminance a row keeps; the row as a share of the picture's height.
struct Ceiling {
    double row, luminance;
};

// Both editions' windows write the yellow line within the top 18.5 % of the slide and the orange one below
// 71 % down to 83 %; between those the ceiling eases away, over a long stretch above and as soon as the texts
// allow below.
constexpr double kUnderYellow = 0.28;
constexpr double kUnderOrange = 0.1;
constexpr double kBelowOrange = 1; // behind the buttons the picture may show its own light again
constexpr std::array kProfile{
    Ceiling{0.0, kUnderYellow}, Ceiling{0.185, kUnderYellow}, Ceiling{0.34, 1},
    Ceiling{0.66, 1},           Ceiling{0.73, kUnderOrange},  Ceiling{0.83, kUnderOrange},
    Ceiling{1.0, kBelowOrange},
};

double ceilingAt(double row)
{
    const auto next =
        std::find_if(kProfile.begin() + 1, kProfile.end() - 1, [row](const Ceiling &c) { return c.row > row; });
    const Ceiling &a = *(next - 1), &b = *next;
    double t = std::clamp((row - a.row) / (b.row - a.row), 0.0, 1.0);
    t = t * t * (3 - 2 * t);
    return a.luminance + (b.luminance - a.luminance) * t;
}

double toLinear(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int toScreen(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}

// The tone under the ceiling. Tones above it are drawn in rather than cut off, and with a rounded corner,
// so that the picture keeps its shapes there, only dimmer.
double limited(double tone, double ceiling)
{
    constexpr double knee = 0.06;
    const double top = ceiling * (0.35 + 0.65 * tone);
    return std::max(0.0, (tone + top - std::sqrt((tone - top) * (tone - top) + knee * knee)) / 2);
}

} // namespace

void settleAboutBands(QImage &slide)
{
    std::array<double, 256> linear{};
    for (int v = 0; v < 256; ++v)
        linear[std::size_t(v)] = toLinear(v);
    for (int y = 0; y < slide.height(); ++y) {
        const double ceiling = ceilingAt((y + 0.5) / slide.height());
        if (ceiling >= 1)
            continue;
        auto *line = reinterpret_cast<QRgb *>(slide.scanLine(y));
        for (int x = 0; x < slide.width(); ++x) {
            const double r = linear[std::size_t(qRed(line[x]))], g = linear[std::size_t(qGreen(line[x]))],
                         b = linear[std::size_t(qBlue(line[x]))];
            const double tone = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            if (tone <= 0)
                continue;
            // Dimmed, so that the colour keeps its hue.
            const double k = std::min(1.0, limited(tone, ceiling) / tone);
            line[x] = qRgb(toScreen(r * k), toScreen(g * k), toScreen(b * k));
        }
    }
}
