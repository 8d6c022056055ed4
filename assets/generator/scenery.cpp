// Landscape pieces used by several pictures.
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

double ridgeY(double x, double baseY, double amplitude, double wavelength, std::uint32_t seed, double sharpness)
{
    // Dividing x by wavelength moves the noise one unit every wavelength pixels. The result is
    // subtracted from baseY because image y grows downward, so more noise lifts the skyline
    // higher.
    return baseY - amplitude * std::pow(fbm(x / wavelength, 0.5, 5, seed), sharpness);
}

QPainterPath ridge(double width, double baseY, double amplitude, double wavelength, double bottom,
                   std::uint32_t seed, double sharpness)
{
    // The path starts at the bottom left and samples the skyline every 4 px, up to 4 px past
    // width. It then drops to bottom at width + 4, so the filled shape spans the full width even
    // when width is not a multiple of 4.
    QPainterPath path(QPointF(0, bottom));
    for (double x = 0; x <= width + 4; x += 4)
        path.lineTo(x, ridgeY(x, baseY, amplitude, wavelength, seed, sharpness));
    path.lineTo(width + 4, bottom);
    path.closeSubpath();
    return path;
}

void mountainRange(QImage &img, const Range &r, double bottom)
{
    auto top = [&r](double x) { return ridgeY(x, r.baseY, r.amplitude, r.wavelength, r.seed, r.sharpness); };
    const int width = img.width();
    // Light comes from the left, so slopes rising to the right face it. Running sums let
    // each pixel average the facing over a span that widens with depth: crisp facets
    // under the crest that soften into haze further down.
    std::vector<double> facingSum(std::size_t(width) + 1, 0.0);
    for (int x = 0; x < width; ++x)
        facingSum[std::size_t(x) + 1] = facingSum[std::size_t(x)] + std::clamp(0.5 - (top(x + 3.5) - top(x - 2.5)) * 0.35, 0.0, 1.0);
    // Rows at or below bottom, and past the image's last row, are left untouched.
    const int last = std::min(img.height(), int(std::ceil(bottom)));
    for (int x = 0; x < width; ++x) {
        const double crest = top(x + 0.5);
        const double snowLine = r.snowLine + 40 * (fbm(x / 28.0, 7.7, 4, r.seed + 1) - 0.5);
        // Painting starts at the truncated crest row, and the sky above it is kept.
        for (int y = std::max(0, int(crest)); y < last; ++y) {
            // The cover value is the share of the crest row that lies under the skyline. With
            // crest 100.3, row 100 gets 0.7, which smooths the edge; deeper rows get 1.
            const double cover = std::clamp(y + 1 - crest, 0.0, 1.0);
            const double depth = y - crest;
            // The span width grows with depth. At depth 0 it covers 3 columns, and at depth 50 the
            // reach is 31, so it covers 63 columns. lo and hi are clamped to the image, so the
            // average divides by the real column count.
            const int reach = 1 + int(depth * 0.6);
            const int lo = std::max(0, x - reach), hi = std::min(width, x + reach + 1);
            const double facing = (facingSum[std::size_t(hi)] - facingSum[std::size_t(lo)]) / (hi - lo);
            const double grain = fbm(x / 18.0, y / 18.0, 3, r.seed + 2) - 0.5;
            // The exp term pulls facing toward a flat 0.35 with depth; at depth 150 only about 37%
            // of the facet contrast is left. The grain term adds up to 0.15 of texture either way.
            const double light = std::clamp(0.35 + (facing - 0.35) * std::exp(-depth / 150) + 0.3 * grain, 0.0, 1.0);
            const QColor rock = y < snowLine ? mix(r.snow.darker(150), r.snow, light * 1.4) : mix(r.shaded, r.lit, light);
            // The pixel is written in place as a QRgb, so the image must hold 32-bit pixels.
            // Blending by cover smooths the crest.
            QRgb &px = reinterpret_cast<QRgb *>(img.scanLine(y))[x];
            px = mix(QColor::fromRgb(px), rock, cover).rgb();
        }
    }
}

void cloud(QPainter &p, QPointF centre, double width, const QColor &light, const QColor &shade, Rng &rng)
{
    struct Puff {
        QPointF at;
        double radius;
    };
    std::vector<Puff> puffs;
    // range(0, 5) gives 5 to 9 puffs, so count - 1 is never zero. t runs from -0.5 to 0.5 across
    // them.
    const int count = 5 + rng.range(0, 5);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1) - 0.5;
        // Puffs are widest in the middle: t = 0 gives 0.26 × width and the ends give 0.12 × width,
        // each then scaled by 0.8 to 1.2.
        const double r = width * (0.12 + 0.14 * (1 - 2 * std::abs(t))) * rng.uniform(0.8, 1.2);
        // Each puff is lifted by between 0.08 and 0.48 of its radius, which makes the top edge
        // lumpy.
        puffs.push_back({centre + QPointF(t * width * 0.8, -r * 0.4 * rng.uniform(0.2, 1.2)), r});
    }
    // save and restore keep the caller's pen and brush.
    p.save();
    p.setPen(Qt::NoPen);
    // The shaded underside first, the lit tops over it.
    for (const Puff &f : puffs) {
        p.setBrush(shade);
        p.drawEllipse(f.at + QPointF(0, f.radius * 0.3), f.radius * 1.15, f.radius * 0.7);
    }
    for (const Puff &f : puffs) {
        // The gradient's centre is raised 0.4 × radius, so the tops are brightest. The last stop
        // is fully transparent, which feathers the puff's edge.
        p.setBrush(radial(f.at - QPointF(0, f.radius * 0.4), f.radius * 1.2,
                          {{0.0, light}, {0.8, mix(light, shade, 0.5)}, {1.0, withAlpha(shade, 0.0)}}));
        p.drawEllipse(f.at, f.radius * 1.1, f.radius * 0.65);
    }
    p.restore();
}

void pine(QPainter &p, QPointF foot, double height, const QColor &leaf)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 30));
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.15, height * 0.08, height * 0.15));
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        // Each tier sits 0.2 × height higher and 0.055 × height narrower than the one below. The
        // top tier's base is at 0.7 × height and its apex at 1.08 × height above foot, so the tree
        // slightly exceeds height.
        const double base = foot.y() - height * (0.1 + 0.2 * i);
        const double half = height * (0.28 - 0.055 * i);
        const double top = base - height * 0.38;
        QPolygonF tier{{foot.x() - half, base}, {foot.x() + half, base}, {foot.x(), top}};
        p.setBrush(linear({foot.x() - half, base}, {foot.x() + half, base},
                          {{0.0, leaf.darker(150)}, {0.6, leaf}, {1.0, leaf.lighter(125)}}));
        p.drawPolygon(tier);
    }
    p.restore();
}

void roundTree(QPainter &p, QPointF foot, double height, const QColor &leaf, Rng &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(foot.x() - height * 0.05, foot.y() - height * 0.45, height * 0.1, height * 0.45));
    const QPointF crown = foot - QPointF(0, height * 0.62);
    // Seven blobs ring the crown centre, each angle jittered by up to 0.5 rad. The offsets of 0.16
    // and 0.12 × height make the crown wider than it is tall.
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * std::numbers::pi * i / 7 + rng.uniform(0, 0.5);
        const double r = height * rng.uniform(0.16, 0.24);
        const QPointF c = crown + QPointF(std::cos(a) * height * 0.16, std::sin(a) * height * 0.12);
        p.setBrush(radial(c - QPointF(r * 0.3, r * 0.4), r * 1.3,
                          {{0.0, leaf.lighter(135)}, {0.7, leaf}, {1.0, leaf.darker(140)}}));
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

void bird(QPainter &p, QPointF at, double span, const QColor &colour)
{
    p.save();
    // The pen is at least 1.2 px wide, so small birds stay visible.
    p.setPen(QPen(colour, std::max(1.2, span * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wings(at - QPointF(span / 2, 0));
    // Two quadratic curves meet at the point at, each with its control point raised 0.35 × span,
    // which forms the two wings.
    wings.quadTo(at - QPointF(span / 4, span * 0.35), at);
    wings.quadTo(at + QPointF(span / 4, -span * 0.35), at + QPointF(span / 2, 0));
    p.drawPath(wings);
    p.restore();
}

void stars(QPainter &p, QRectF area, int count, Rng &rng, double maxSize)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
        // Multiplying two uniforms skews sizes toward small ones, from 0.16 to 1 × maxSize. Only
        // the largest stars, above 0.7 × maxSize, get a glow.
        const double size = rng.uniform(0.4, 1.0) * rng.uniform(0.4, 1.0) * maxSize;
        const QColor c = hsl(rng.uniform(30, 230), 0.5, rng.uniform(0.8, 0.97), rng.uniform(0.5, 1.0));
        if (size > maxSize * 0.7)
            glow(p, at, size * 3.5, withAlpha(c, 0.35));
        p.setBrush(c);
        p.drawEllipse(at, size, size);
    }
    p.restore();
}

void ripples(QPainter &p, QRectF area, int count, const QColor &colour, Rng &rng)
{
    p.save();
    for (int i = 0; i < count; ++i) {
        const double y = rng.uniform(area.top(), area.bottom());
        // depth is 0 at the top of the area and 1 at the bottom. Lower lines are longer, 6 to 46
        // px, and thicker, 0.8 to 2.4 px.
        const double depth = (y - area.top()) / area.height();
        const double len = 6 + 40 * depth * rng.uniform(0.5, 1.0);
        const double x = rng.uniform(area.left(), area.right());
        p.setPen(QPen(withAlpha(colour, rng.uniform(0.2, 0.6)), 0.8 + 1.6 * depth, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void house(QPainter &p, QRectF body, const QColor &wall, const QColor &roof, const QColor &window)
{
    p.save();
    p.setPen(QPen(wall.darker(180), 1));
    p.setBrush(linear(body.topLeft(), body.topRight(), {{0.0, wall.lighter(115)}, {1.0, wall.darker(125)}}));
    p.drawRect(body);
    // The roof overhangs each side by 10% of the width, and its peak is 0.55 × width above the
    // body.
    const double overhang = body.width() * 0.1;
    QPolygonF top{{body.left() - overhang, body.top()},
                  {body.right() + overhang, body.top()},
                  {body.center().x(), body.top() - body.width() * 0.55}};
    p.setBrush(roof);
    p.setPen(QPen(roof.darker(160), 1));
    p.drawPolygon(top);
    p.setPen(Qt::NoPen);
    const double w = body.width(), h = body.height();
    p.setBrush(wall.darker(220));
    // The door is centred (0.42 + 0.16 / 2 = 0.5) and takes up 45% of the height.
    p.drawRect(QRectF(body.left() + w * 0.42, body.bottom() - h * 0.45, w * 0.16, h * 0.45));
    p.setBrush(window);
    // The windows at 14% and 70% mirror each other, since 0.7 + 0.16 = 0.86 = 1 − 0.14.
    for (double fx : {0.14, 0.7})
        p.drawRect(QRectF(body.left() + w * fx, body.top() + h * 0.22, w * 0.16, h * 0.22));
    p.restore();
}

void reflect(QImage &img, int waterTop, const QColor &tint, double tintAmount)
{
    const QRgb water = tint.rgb();
    auto blend = [tintAmount](int a, int b) { return int(a + (b - a) * tintAmount); };
    for (int y = waterTop; y < img.height(); ++y) {
        // Row waterTop reads row waterTop − 1, and row waterTop + 5 reads row waterTop − 6. The
        // loop stops once the source would lie above the image, leaving any deeper rows as they
        // were. Sources are always above waterTop and targets at or below it, so no row is read
        // after it has been written.
        const int from = 2 * waterTop - y - 1;
        if (from < 0)
            break;
        const auto *src = reinterpret_cast<const QRgb *>(img.constScanLine(from));
        auto *dst = reinterpret_cast<QRgb *>(img.scanLine(y));
        // Each row sways on its own, more so nearer the viewer, breaking the mirror into streaks.
        const double depth = double(y - waterTop) / (img.height() - waterTop);
        // The noise is sampled at a fixed x with seed 5, so each row gets the same shift on every
        // run. The shift's scale grows from 2 px at the surface to 12 px at the bottom.
        const int shift = int((2 + 10 * depth) * (fbm(0.5, y * 0.9, 2, 5) - 0.5) * 2);
        for (int x = 0; x < img.width(); ++x) {
            // Clamping repeats the edge pixel instead of reading outside the row.
            const int sx = std::clamp(x + shift, 0, img.width() - 1);
            const QRgb s = src[sx];
            // Each channel moves toward the tint by tintAmount, and qRgb makes the result opaque.
            dst[x] = qRgb(blend(qRed(s), qRed(water)), blend(qGreen(s), qGreen(water)), blend(qBlue(s), qBlue(water)));
        }
    }
}
