// Drawing helpers shared by all generated pictures.
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QImage newCanvas(int width, int height)
{
    // An opaque 32-bit format, filled black so every pixel starts defined.
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

void beginPainting(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
}

QColor hsl(double hue, double sat, double light, double alpha)
{
    // std::fmod keeps the sign of its argument, so negative hues are moved up; −30 becomes 330.
    double h = std::fmod(hue, 360.0);
    if (h < 0)
        h += 360.0;
    return QColor::fromHslF(float(h / 360.0), float(std::clamp(sat, 0.0, 1.0)),
                            float(std::clamp(light, 0.0, 1.0)), float(std::clamp(alpha, 0.0, 1.0)));
}

// Blends the red, green, blue and alpha channels linearly in floating point, with t clamped so
// colours never overshoot either end.
QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](float u, float v) { return float(u + (v - u) * t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Hashes a lattice point and seed with wrapping unsigned arithmetic and scales the low 24 bits to
// a value in [0, 1].
static double lattice(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    // The smoothstep fade gives zero slope at lattice points, which hides the grid in the result.
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    // Bilinear blend of the four surrounding lattice values, first along x and then along y.
    const double top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
    const double bottom =
        lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Each octave scales the coordinates by slightly more than 2, halves the weight and shifts the
// seed; dividing by the weight sum keeps the result in [0, 1].
double fbm(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0.0, amp = 0.5, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

QLinearGradient linear(QPointF from, QPointF to, Stops stops)
{
    QLinearGradient g(from, to);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QRadialGradient radial(QPointF centre, double radius, Stops stops)
{
    QRadialGradient g(centre, radius);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void glow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(radial(centre, radius, {{0.0, colour}, {1.0, withAlpha(colour, 0.0)}}));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QPolygonF starShape(QPointF centre, double outer, double inner, int points, double turn)
{
    QPolygonF poly;
    // When inner equals outer the shape has `points` corners; otherwise corners alternate between
    // outer and inner radii, 2 × points in all.
    const int corners = inner == outer ? points : points * 2;
    for (int i = 0; i < corners; ++i) {
        const double r = (inner == outer || i % 2 == 0) ? outer : inner;
        // Starts at −π/2, so with y pointing down the first corner is straight above the centre;
        // turn rotates the whole shape clockwise.
        const double a = turn - std::numbers::pi / 2 + 2 * std::numbers::pi * i / corners;
        poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}
