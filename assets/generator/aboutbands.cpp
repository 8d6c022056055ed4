// Keeps the rows of a slide behind the About window's small yellow and orange lines dark, and, in the dark
// scenes, those behind its links and red notes light.
#include "aboutbands.h"

#include "paint.h"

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

// Where the haze lies: across the picture, from under the yellow line's band down to the orange line's band,
// which both editions' red and blue texts lie between.
constexpr double kHazeTop = 0.187, kHazeBottom = 0.711;
// The least tone of the haze: on it the red reads at 2 and the blue at 4.
constexpr double kHazeFloor = 0.5;

// How much haze lies on a row, 0 to 1, its top edge rippled a little: it ends within a few rows at both ends,
// since the dark bands lie right there.
double hazeAmount(double x, double y, std::uint32_t seed)
{
    const double ripple = 0.006 * (fbm(x * 9, 0.5, 2, seed) - 0.5);
    auto edge = [](double inside, double width) { return std::clamp(inside / width, 0.0, 1.0); };
    const double t = edge(y - kHazeTop + ripple, 0.016) * edge(kHazeBottom - y, 0.004);
    return t * t * (3 - 2 * t);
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

void hazeAboutText(QImage &slide, const Haze &haze)
{
    struct Linear {
        double r, g, b;
        double tone() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
    };
    auto linear = [](const QColor &c) { return Linear{toLinear(c.red()), toLinear(c.green()), toLinear(c.blue())}; };
    const Linear light = linear(haze.light), tint = linear(haze.tint);
    for (int y = 0; y < slide.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(slide.scanLine(y));
        const double v = (y + 0.5) / slide.height();
        for (int x = 0; x < slide.width(); ++x) {
            const double u = (x + 0.5) / slide.width();
            const double amount = hazeAmount(u, v, haze.seed);
            if (amount <= 0)
                continue;
            // The haze has its own body: denser and thinner drifts, and its two colours in patches, so that
            // the pieces cut from it still differ.
            const double drift = fbm(u * haze.grain.x(), v * haze.grain.y(), 4, haze.seed);
            const double body = std::clamp((drift - 0.38) / 0.24, 0.0, 1.0);
            const double patch = std::clamp((fbm(u * 3, v * 3, 2, haze.seed + 7) - 0.3) / 0.4, 0.0, 1.0);
            const Linear colour{light.r + (tint.r - light.r) * patch, light.g + (tint.g - light.g) * patch,
                                light.b + (tint.b - light.b) * patch};
            // The haze is as thick as the floor under it asks; the picture glows through it (a screen), so its
            // lights, stars and lit windows stay brighter spots in it.
            const double floor = (kHazeFloor + (colour.tone() - kHazeFloor) * body) * amount;
            const double k = floor / colour.tone();
            const Linear p = linear(QColor(line[x]));
            auto screen = [k](double picture, double mist) { return 1 - (1 - picture) * (1 - mist * k); };
            line[x] = qRgb(toScreen(screen(p.r, colour.r)), toScreen(screen(p.g, colour.g)),
                           toScreen(screen(p.b, colour.b)));
        }
    }
}
