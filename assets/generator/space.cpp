// Puzzle picture of outer space: planets lit by a far sun, a comet, a galaxy and a rocket.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double W = kSide;
constexpr double kPi = std::numbers::pi;

// Shades a lit ball; surface(longitude, latitude) gives its colour there.
template <class Surface>
void sphere(QImage &img, QPointF c, double r, Surface surface)
{
    // The light vector is about unit length: 0.3025 + 0.25 + 0.4489 ≈ 1.001.
    const double lx = -0.55, ly = -0.5, lz = 0.67; // light from the upper left, towards us
    // The box is padded by one pixel for the smoothed edge and clamped to the image.
    const int x0 = std::max(0, int(c.x() - r - 1)), x1 = std::min(img.width() - 1, int(c.x() + r + 1));
    const int y0 = std::max(0, int(c.y() - r - 1)), y1 = std::min(img.height() - 1, int(c.y() + r + 1));
    for (int y = y0; y <= y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            // Sampling at pixel centres, dx and dy are measured in radii, so the disc edge lies at
            // d = 1.
            const double dx = (x + 0.5 - c.x()) / r, dy = (y + 0.5 - c.y()) / r;
            const double d = std::hypot(dx, dy);
            // The cover value smooths the edge over one pixel. At d = 1 it is 0.5, and pixels half
            // a pixel or more inside the edge are fully covered.
            const double cover = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
            if (cover <= 0)
                continue;
            // dz is the height of the front surface toward the viewer. max() guards against d
            // slightly above 1 in the edge band.
            const double dz = std::sqrt(std::max(0.0, 1 - d * d));
            // Longitude is 0 facing the viewer and ±π/2 at the rim. Latitude is negated from dy,
            // so it is positive upward.
            const QColor s = surface(std::atan2(dx, dz), std::asin(std::clamp(-dy, -1.0, 1.0)));
            // An ambient floor of 0.08 keeps the dark side from going fully black; the rest
            // follows the dot product with the light.
            const double lit = 0.08 + 0.92 * std::max(0.0, dx * lx + dy * ly + dz * lz);
            const QRgb old = line[x];
            // The shaded colour is blended over the old pixel by cover.
            auto channel = [&](double v, int o) { return int(std::clamp(v * lit * 255, 0.0, 255.0) * cover + o * (1 - cover)); };
            line[x] = qRgb(channel(s.redF(), qRed(old)), channel(s.greenF(), qGreen(old)), channel(s.blueF(), qBlue(old)));
        }
    }
}

void ring(QPainter &p, QPointF c, double r, bool front)
{
    p.save();
    p.translate(c);
    p.rotate(-18);
    p.scale(1, 0.3);
    // The clip works in the tilted, squashed frame. With front false only the upper half is drawn,
    // before the planet covers it. With front true the lower half is drawn afterwards, so it
    // crosses in front.
    p.setClipRect(QRectF(-3 * r, front ? 0 : -3 * r, 6 * r, 3 * r));
    p.setBrush(Qt::NoBrush);
    const struct {
        double radius, width;
        QColor colour;
    } bands[] = {{1.35, 0.12, QColor(180, 150, 120, 160)},
                 {1.55, 0.22, QColor(230, 210, 170, 220)},
                 {1.8, 0.18, QColor(200, 170, 130, 200)},
                 {2.0, 0.1, QColor(160, 140, 120, 150)}};
    for (const auto &b : bands) {
        p.setPen(QPen(b.colour, b.width * r));
        p.drawEllipse(QPointF(0, 0), b.radius * r, b.radius * r);
    }
    p.restore();
}

} // namespace

QImage planets()
{
    QImage img = newCanvas();
    // Nebula clouds and a faint band of the galaxy across the sky.
    shadePixels(img, [](int x, int y) {
        // Only noise above 0.42 and 0.47 shows as nebula, leaving dark gaps between the clouds.
        const double a = std::max(0.0, fbm(x / 170.0, y / 170.0, 5, 81) - 0.42) * 2.4;
        const double b = std::max(0.0, fbm(x / 110.0 + 7, y / 110.0, 5, 82) - 0.47) * 2.4;
        // The band is a Gaussian around the line y = 0.8x + 60, with a width scale of 170 px.
        const double band = std::exp(-std::pow((x * 0.8 - y + 60) / 170.0, 2)) * fbm(x / 40.0, y / 40.0, 3, 83);
        auto v = [](double t) { return std::clamp(int(t), 0, 255); };
        return qRgb(v(6 + 150 * a + 20 * b + 90 * band), v(4 + 30 * a + 110 * b + 80 * band), v(22 + 140 * a + 120 * b + 110 * band));
    });

    QPainter p;
    beginPainting(p, img);
    Rng rng(808);
    stars(p, QRectF(0, 0, W, W), 320, rng, 2.4);
    // The glow is centred off the canvas, so only part of its halo enters the top-left corner.
    glow(p, {-40, -40}, 320, QColor(255, 240, 200, 150));

    // A comet streaking to the upper right.
    p.setPen(Qt::NoPen);
    p.setBrush(linear({330, 90}, {470, 10}, {{0.0, QColor(200, 240, 255, 200)}, {1.0, QColor(200, 240, 255, 0)}}));
    p.drawPolygon(QPolygonF{{330, 84}, {480, 0}, {500, 20}, {334, 96}});
    glow(p, {332, 90}, 18, QColor(230, 250, 255, 255));

    // A small spiral galaxy.
    p.save();
    p.translate(250, 230);
    p.rotate(25);
    p.scale(1, 0.5);
    // i % 2 alternates between two arms half a turn apart. t reaches 3π, which is 1.5 turns, so
    // the radius grows from 4 to about 108 before the frame squashes it vertically by half.
    for (int i = 0; i < 400; ++i) {
        const double t = i / 400.0 * 3 * kPi;
        const int arm = i % 2;
        const double rr = 4 + t * 11;
        const QPointF at(rr * std::cos(t + arm * kPi) + rng.uniform(-4, 4), rr * std::sin(t + arm * kPi) + rng.uniform(-4, 4));
        p.setBrush(hsl(200 + t * 15, 0.6, 0.8, 0.6));
        p.drawEllipse(at, 1.5, 1.5);
    }
    glow(p, {0, 0}, 22, QColor(255, 240, 210, 230));
    p.restore();

    const QPointF giant(410, 400);
    constexpr double giantRadius = 115;
    // The back half of the ring goes down first, and the painter is ended because sphere() writes
    // scanlines directly.
    ring(p, giant, giantRadius, false);
    p.end();

    sphere(img, giant, giantRadius, [](double lon, double lat) {
        const double band = std::sin(lat * 14 + 2.5 * fbm(lon * 1.5, lat * 6, 3, 90));
        QColor c = mix(QColor(235, 210, 160), QColor(190, 110, 60), 0.5 + 0.5 * band);
        // The spot distance is stretched 3.5× in latitude and 1.4× in longitude around (0.5,
        // −0.35). Inside 0.3 it blends toward red.
        const double spot = std::hypot((lon - 0.5) * 1.4, (lat + 0.35) * 3.5);
        return spot < 0.3 ? mix(QColor(200, 70, 40), c, spot / 0.3) : c;
    });
    sphere(img, {130, 150}, 85, [](double lon, double lat) {
        const double land = fbm(lon * 1.6 + 10, lat * 2.2, 5, 91);
        const double clouds = fbm(lon * 3 + 3, lat * 7, 4, 92);
        QColor c = land > 0.52 ? mix(QColor(70, 140, 60), QColor(170, 140, 80), (land - 0.52) * 5) : mix(QColor(20, 60, 160), QColor(40, 120, 200), land * 1.8);
        // Latitudes beyond 1.15 rad become polar ice.
        if (std::abs(lat) > 1.15)
            c = QColor(240, 245, 255);
        // Cloud noise above 0.55 whitens the surface, reaching full white at about 0.88.
        return mix(c, QColor(255, 255, 255), std::max(0.0, clouds - 0.55) * 3);
    });
    sphere(img, {560, 110}, 45, [](double lon, double lat) {
        const double n = fbm(lon * 3, lat * 3, 4, 93);
        // Only the north pole, above 1.2 rad, gets a pale cap.
        return lat > 1.2 ? QColor(250, 240, 235) : mix(QColor(220, 100, 50), QColor(120, 40, 30), n);
    });
    sphere(img, {150, 540}, 58, [](double lon, double lat) {
        const double n = fbm(lon * 4, lat * 4, 4, 94);
        return mix(QColor(200, 200, 195), QColor(110, 110, 115), n);
    });
    sphere(img, {585, 585}, 30, [](double lon, double lat) {
        return mix(QColor(200, 240, 255), QColor(70, 140, 200), 0.5 + 0.5 * std::sin(lat * 8 + lon * 2));
    });

    // The painter is reopened so the front half of the ring is drawn over the giant.
    beginPainting(p, img);
    ring(p, giant, giantRadius, true);
    // Craters on the grey moon.
    p.setPen(Qt::NoPen);
    // Offsets are relative to the grey moon at (150, 540). Each crater is a dark disc with a faint
    // highlight moved up and left, toward the light.
    for (auto [dx, dy, r] : {std::tuple{-20.0, -15.0, 10.0}, {15.0, 10.0, 7.0}, {-5.0, 25.0, 8.0}, {25.0, -25.0, 5.0}, {-30.0, 15.0, 5.0}}) {
        p.setBrush(QColor(60, 60, 70, 90));
        p.drawEllipse(QPointF(150 + dx, 540 + dy), r, r);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(150 + dx - r * 0.2, 540 + dy - r * 0.2), r * 0.6, r * 0.6);
    }

    // A little rocket on its way.
    p.save();
    p.translate(70, 380);
    p.rotate(35);
    // The flame glow sits below the hull's bottom at y = 30 and is drawn first, so the hull covers
    // its top.
    glow(p, {0, 48}, 26, QColor(255, 160, 40, 230));
    p.setBrush(QColor(230, 230, 240));
    QPainterPath hull(QPointF(0, -40));
    hull.cubicTo(18, -20, 14, 20, 10, 30);
    hull.lineTo(-10, 30);
    hull.cubicTo(-14, 20, -18, -20, 0, -40);
    p.drawPath(hull);
    p.setBrush(QColor(210, 40, 40));
    p.drawPolygon(QPolygonF{{10, 12}, {22, 34}, {10, 30}});
    p.drawPolygon(QPolygonF{{-10, 12}, {-22, 34}, {-10, 30}});
    // drawChord takes angles in sixteenths of a degree, so this spans 30° to 150° and forms the
    // coloured nose cap.
    p.drawChord(QRectF(-12, -42, 24, 30), 30 * 16, 120 * 16);
    p.setBrush(QColor(80, 160, 230));
    p.drawEllipse(QPointF(0, -8), 6, 6);
    p.restore();
    p.end();
    settleAboutBands(img);
    hazeAboutText(img, {QColor(246, 222, 255), QColor(200, 230, 255), {4, 7}, 8});
    return img;
}
