// Puzzle pictures made of patterns: mosaic, stained glass, chequers, seed spiral, quilt.
#include "aboutbands.h"
#include "scenes.h"
#include "paint.h"
#include "rng.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The canvas side as a double, so position ratios do not use integer division.
constexpr double W = kSide;
constexpr double kPi = std::numbers::pi;

// Returns the angle in degrees, from −180 to 180; it is used as a hue so colours circle the
// centre.
double degreesAround(double x, double y, QPointF centre)
{
    return std::atan2(y - centre.y(), x - centre.x()) * 180.0 / kPi;
}

} // namespace

QImage triangleMosaic()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    // A fixed seed makes every run draw the same tiles.
    Rng rng(303);

    // A jittered lattice, so no two tiles have quite the same shape.
    constexpr int n = 10;
    const double step = W / n;
    std::array<std::array<QPointF, n + 1>, n + 1> at;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const bool edgeX = i == 0 || i == n, edgeY = j == 0 || j == n;
            // Border points stay on the canvas edge so the tiles cover it completely; inner points
            // move up to 18 px, well under the 64 px step.
            at[j][i] = {i * step + (edgeX ? 0 : rng.uniform(-18, 18)), j * step + (edgeY ? 0 : rng.uniform(-18, 18))};
        }

    const QPointF centre(350, 300);
    p.setPen(QPen(QColor(30, 25, 35), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const QPointF a = at[j][i], b = at[j][i + 1], c = at[j + 1][i + 1], d = at[j + 1][i];
            // The diagonal alternates like a chequerboard, so neighbouring squares split different
            // ways.
            const bool slash = (i + j) % 2 == 0;
            const std::array<QPolygonF, 2> halves = slash ? std::array{QPolygonF{a, b, c}, QPolygonF{a, c, d}}
                                                          : std::array{QPolygonF{a, b, d}, QPolygonF{b, c, d}};
            for (int h = 0; h < 2; ++h) {
                const QPointF mid = halves[h].boundingRect().center();
                const double r = std::hypot(mid.x() - centre.x(), mid.y() - centre.y());
                // Hue follows the angle around the centre plus up to 60 degrees of slow noise.
                const double hue = degreesAround(mid.x(), mid.y(), centre) + 60 * fbm(mid.x() / 150, mid.y() / 150, 2, 9);
                // Lightness falls by 0.4 over the first 430 px from the centre, with random
                // jitter, and the second half of each square is 0.06 darker.
                const double light = 0.72 - 0.4 * std::min(1.0, r / 430) + rng.uniform(-0.08, 0.08) - 0.06 * h;
                // The gradient runs from the triangle's first corner to its third, shifting hue by
                // 15 degrees across it.
                p.setBrush(linear(halves[h][0], halves[h][2], {{0.0, hsl(hue, 0.8, light + 0.06)}, {1.0, hsl(hue + 15, 0.8, light - 0.06)}}));
                p.drawPolygon(halves[h]);
            }
        }

    // Gold star and rings over the centre, off-set so each quarter looks different.
    p.setPen(QPen(QColor(250, 240, 200, 200), 6));
    p.setBrush(Qt::NoBrush);
    for (double r : {90.0, 170.0, 260.0})
        p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(60, 40, 10), 3));
    p.setBrush(radial(centre, 80, {{0.0, QColor(255, 245, 170)}, {1.0, QColor(220, 150, 30)}}));
    // An eight-pointed star with radii 80 and 34, turned by 0.2 radians.
    p.drawPolygon(starShape(centre, 80, 34, 8, 0.2));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage stainedGlass()
{
    QImage img = newCanvas();
    Rng rng(909);
    struct Pane {
        QPointF site;
        QColor colour;
    };
    std::vector<Pane> panes;
    const QPointF centre(320, 300);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            // One site in each 80 px cell, kept 8 px inside the cell so no two sites come too
            // close.
            const QPointF s(i * 80 + rng.uniform(8, 72), j * 80 + rng.uniform(8, 72));
            const double hue = degreesAround(s.x(), s.y(), centre) + rng.uniform(-25, 25);
            panes.push_back({s, hsl(hue, rng.uniform(0.6, 0.9), rng.uniform(0.35, 0.6))});
        }

    const QColor lead(25, 22, 28);
    constexpr double roseRadius = 130, heartRadius = 42;
    // Each pixel is lead, the golden heart, a rose petal or, beyond the rose, the pane of its
    // nearest site.
    shadePixels(img, [&](int x, int y) {
        const double dx = x - centre.x(), dy = y - centre.y();
        const double r = std::hypot(dx, dy);
        // A grain factor between 0.85 and 1.15 that scales every channel at the end.
        const double grain = 0.85 + 0.3 * fbm(x / 9.0, y / 9.0, 3, 17);
        QColor c;
        if (std::abs(r - roseRadius) < 4 || std::abs(r - heartRadius) < 3)
            return lead.rgb();
        if (r < heartRadius) {
            c = mix(QColor(255, 240, 160), QColor(230, 160, 30), r / heartRadius);
        } else if (r < roseRadius) {
            // Twelve petals in alternating ruby and sapphire.
            const double a = std::atan2(dy, dx) / (2 * kPi) * 12 + 12;
            // a counts petals around the circle, with +12 keeping it positive; multiplying its
            // distance to the nearest whole number by one petal's arc length gives pixels, so
            // petal seams stay about 5 px wide at every radius.
            const double edge = std::abs(a - std::round(a)) * (2 * kPi * r / 12);
            if (edge < 2.5)
                return lead.rgb();
            const int petal = int(a) % 12;
            c = petal % 2 ? hsl(350 + petal * 2, 0.85, 0.42) : hsl(215 + petal * 4, 0.8, 0.42);
            // Petals brighten towards the heart, from 160% at its edge down to 100% at the rose's
            // rim.
            c = c.lighter(int(100 + 60 * (1 - (r - heartRadius) / (roseRadius - heartRadius))));
        } else {
            // Keeps the nearest and second-nearest site distances; where they differ by under 5 px
            // the pixel lies on a border between panes and becomes lead.
            double best = 1e9, second = 1e9;
            const Pane *nearest = nullptr;
            for (const Pane &pane : panes) {
                const double d = std::hypot(x - pane.site.x(), y - pane.site.y());
                if (d < best) {
                    second = best;
                    best = d;
                    nearest = &pane;
                } else if (d < second) {
                    second = d;
                }
            }
            if (second - best < 5)
                return lead.rgb();
            // Panes brighten towards their site, from 150% at it to 90% at 60 px or more away.
            c = nearest->colour.lighter(int(150 - std::min(best, 60.0)));
        }
        // Each channel is clamped to 1 after the grain factor so bright panes do not overflow.
        return QColor::fromRgbF(std::min(1.0f, float(c.redF() * grain)), std::min(1.0f, float(c.greenF() * grain)),
                                std::min(1.0f, float(c.blueF() * grain)))
            .rgb();
    });

    // Daylight streams in from the top left corner.
    QPainter p;
    beginPainting(p, img);
    glow(p, {90, 60}, 360, QColor(255, 255, 230, 70));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage chequerWave()
{
    QImage img = newCanvas();
    const QPointF lens(390, 270);
    constexpr double lensRadius = 230, square = 80;
    shadePixels(img, [&](int x, int y) {
        // A lens bulge and a gentle wave bend the board, so every cell has its own shapes.
        double u = x, v = y;
        const double dx = x - lens.x(), dy = y - lens.y();
        const double r = std::hypot(dx, dy);
        if (r < lensRadius) {
            // k rises from 0.55 at the lens centre to 1 at its rim, so inner points sample nearer
            // the centre and the board looks magnified with no seam at the edge.
            const double k = 0.55 + 0.45 * std::pow(r / lensRadius, 1.5);
            u = lens.x() + dx * k;
            v = lens.y() + dy * k;
        }
        // The two waves apply in turn, so the second already uses the bent u.
        u += 14 * std::sin(v / 61.0 + 0.7);
        v += 14 * std::sin(u / 73.0);
        // fu and fv are the position inside the current cell, each in [0, 1).
        const double fu = u / square - std::floor(u / square), fv = v / square - std::floor(v / square);
        // The test is != 0, so an odd negative sum, from coordinates the wave pushes below zero,
        // still counts as dark.
        const bool dark = (int(std::floor(u / square)) + int(std::floor(v / square))) % 2 != 0;
        const double hue = 330 + 200 * x / W - 130 * y / W;
        double light = dark ? 0.25 + 0.12 * y / W : 0.62 + 0.15 * x / W;
        // A raised tile: lit along its top and left edges, shaded on the other two.
        const double bevel = 0.1;
        if (fu < bevel || fv < bevel)
            light += 0.1;
        else if (fu > 1 - bevel || fv > 1 - bevel)
            light -= 0.1;
        // Adds a soft sheen that peaks where fu + fv is 0.5 and dips where it nears 1.5.
        light += 0.06 * std::sin((fu + fv) * kPi);
        return hsl(hue, dark ? 0.7 : 0.85, light).rgb();
    });
    QPainter p;
    beginPainting(p, img);
    glow(p, lens - QPointF(80, 80), 180, QColor(255, 255, 255, 60));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage seedSpiral()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    const QPointF centre(390, 320);
    p.fillRect(img.rect(), radial(centre, 520, {{0.0, QColor(60, 30, 20)}, {0.5, QColor(20, 30, 60)}, {1.0, QColor(5, 5, 20)}}));
    p.fillRect(img.rect(), linear({0, 0}, {W, 0}, {{0.0, QColor(140, 40, 20, 150)}, {1.0, QColor(20, 60, 160, 150)}}));

    // Seeds placed at the golden angle, as in a sunflower head.
    const double golden = kPi * (3 - std::sqrt(5.0));
    const double spacing = 11.5;
    // Enough seeds for the outermost to sit about 470 px out: (470 / 11.5)² ≈ 1670.
    const int count = int(std::pow(470 / spacing, 2));
    p.setPen(Qt::NoPen);
    // Drawn from the outside in, so inner seeds paint over the outer ones they touch.
    for (int n = count; n >= 1; --n) {
        const double r = spacing * std::sqrt(double(n));
        const double a = n * golden;
        const QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a));
        // Seeds more than 20 px off the canvas are skipped; nearer ones are still drawn so edge
        // seeds are not cut off short.
        if (at.x() < -20 || at.y() < -20 || at.x() > W + 20 || at.y() > W + 20)
            continue;
        const double hue = degreesAround(at.x(), at.y(), centre) + r * 0.35;
        const double size = spacing * (0.42 + 0.1 * std::sin(r / 25.0));
        const QColor c = hsl(hue, 1.0, 0.55 + 0.12 * std::cos(r / 40.0));
        // The gradient centre is offset up and to the left, giving each seed a highlight on that
        // side.
        p.setBrush(radial(at - QPointF(size * 0.35, size * 0.35), size * 1.4, {{0.0, c.lighter(160)}, {0.6, c}, {1.0, c.darker(170)}}));
        p.drawEllipse(at, size, size);
    }
    glow(p, centre, 70, QColor(255, 240, 180, 220));
    p.end();
    settleAboutBands(img);
    hazeAboutText(img, {QColor(255, 244, 200), QColor(250, 214, 240), {8, 6}, 15});
    return img;
}

QImage hexQuilt()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    p.fillRect(img.rect(), QColor(40, 35, 45));
    Rng rng(1919);

    // Flat-topped hexagons of radius 46: columns sit 1.5r = 69 px apart, rows √3r ≈ 79.7 px apart,
    // and odd columns shift down half a row.
    constexpr double r = 46;
    const double h = std::sqrt(3.0) * r;
    int index = 0;
    // Starting at −1 and running past the far edge fills the borders with partial cells.
    for (int col = -1; col * 1.5 * r < W + r; ++col)
        for (int row = -1; row * h < W + h; ++row, ++index) {
            // For col = −1 the remainder is −1, which still counts as true, so that column shifts
            // like the other odd ones.
            const QPointF c(col * 1.5 * r, row * h + (col % 2 ? h / 2 : 0));
            // Inset by 2 px so the dark background shows as seams between patches; a turn of π/2
            // puts the first corner on the right, giving flat tops.
            const QPolygonF cell = starShape(c, r - 2, r - 2, 6, kPi / 2);
            const double hue = 20 + 300 * c.x() / W + 40 * std::sin(c.y() / 90);
            const QColor base = hsl(hue, 0.7, 0.32 + 0.36 * c.y() / W);
            // The accent sits 150 degrees round the hue and takes the opposite lightness to the
            // base, so motifs stand out.
            const QColor accent = hsl(hue + 150, 0.8, base.lightnessF() > 0.5 ? 0.3 : 0.75);
            p.setPen(Qt::NoPen);
            p.setBrush(linear(c - QPointF(0, r), c + QPointF(0, r), {{0.0, base.lighter(120)}, {1.0, base.darker(120)}}));
            p.drawPolygon(cell);

            // Each patch gets one of six motifs in a contrasting colour.
            p.save();
            // Clipping to the cell keeps the stripes and other motifs inside the patch.
            p.setClipRegion(QRegion(cell.toPolygon()));
            p.setBrush(accent);
            // index runs on through every row and column, so the six motifs cycle down each
            // column.
            switch (index % 6) {
            case 0:
                for (int i = 0; i < 6; ++i)
                    p.drawEllipse(c + QPointF(20 * std::cos(i * kPi / 3), 20 * std::sin(i * kPi / 3)), 6, 6);
                break;
            case 1:
                p.setPen(QPen(accent, 5));
                for (int i = -3; i <= 3; ++i)
                    p.drawLine(c + QPointF(i * 14 - r, -r), c + QPointF(i * 14 + r, r));
                break;
            case 2:
                // Each star gets a random turn between 0 and 1 radian.
                p.drawPolygon(starShape(c, r * 0.6, r * 0.25, 5, rng.uniform(0, 1)));
                break;
            case 3:
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(accent, 4));
                for (double k : {0.25, 0.5, 0.75})
                    p.drawPolygon(starShape(c, r * k, r * k, 6, kPi / 2));
                break;
            case 4:
                for (int i = 0; i < 5; ++i) {
                    p.save();
                    p.translate(c);
                    p.rotate(i * 72);
                    p.drawEllipse(QPointF(0, -14), 7, 14);
                    p.restore();
                }
                p.setBrush(QColor(255, 220, 80));
                p.drawEllipse(c, 7, 7);
                break;
            default:
                p.drawRect(QRectF(c.x() - r * 0.4, c.y() - r * 0.4, r * 0.8, r * 0.8));
                p.setBrush(base);
                p.drawEllipse(c, r * 0.2, r * 0.2);
                break;
            }
            // Restores the clip, pen and brush before the stitches, which sit outside the clipped
            // motif.
            p.restore();
            // Stitches along the seam.
            p.setPen(QPen(QColor(255, 250, 235, 170), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // The dashed stitch line sits 7 px inside the patch's outer corners.
            p.drawPolygon(starShape(c, r - 7, r - 7, 6, kPi / 2));
        }
    p.end();
    settleAboutBands(img);
    return img;
}
