// Puzzle pictures of open country: mountains, fields, an autumn forest, a snowy night.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QPainterPath>

#include <cmath>
#include <iterator>
#include <tuple>

namespace {

// The side length as a double, for floating-point coordinate sums.
constexpr double W = kSide;

// Scatters flowers in the area, each with a yellow centre. They grow with depth below the area's
// top, so nearer ones look bigger. save and restore leave the caller's pen and brush unchanged.
void flowerDots(QPainter &p, QRectF area, int count, double hueFrom, double hueTo, Rng &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
        const double depth = (at.y() - area.top()) / area.height();
        // The radius ranges from 1.5 at the top edge up to 6 at the bottom (1.5 + 4.5 × 1 × 1.0).
        const double r = 1.5 + 4.5 * depth * rng.uniform(0.6, 1.0);
        p.setBrush(hsl(rng.uniform(hueFrom, hueTo), 0.85, rng.uniform(0.5, 0.7)));
        p.drawEllipse(at, r, r);
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(at, r * 0.35, r * 0.35);
    }
    p.restore();
}

} // namespace

// Paints the sky, sun and clouds, ends the painter for the two mountainRange calls, which take the
// image itself, then paints the lake, shore and foreground over them.
QImage alpineSunset()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(101);

    p.fillRect(img.rect(), linear({0, 0}, {0, 420},
                                  {{0.0, QColor(30, 25, 85)}, {0.4, QColor(140, 65, 130)},
                                   {0.75, QColor(240, 125, 80)}, {1.0, QColor(255, 215, 130)}}));
    // A faint horizontal wash, blue on the left and orange on the right.
    p.fillRect(img.rect(), linear({0, 0}, {W, 0}, {{0.0, QColor(10, 30, 110, 110)}, {1.0, QColor(255, 140, 40, 40)}}));
    // Stars only in the top left, away from the sun's glow at (470, 330).
    stars(p, QRectF(0, 0, 300, 160), 70, rng);
    glow(p, {470, 330}, 280, QColor(255, 205, 120, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 185));
    p.drawEllipse(QPointF(470, 330), 34, 34);

    const struct {
        QPointF at;
        double width;
    } clouds[] = {{{130, 120}, 190}, {{360, 70}, 240}, {{560, 150}, 170}, {{250, 215}, 150}, {{600, 40}, 120}};
    for (const auto &c : clouds)
        cloud(p, c.at, c.width, QColor(255, 175, 150, 230), QColor(120, 60, 120, 200), rng);

    p.end();
    // The far range goes first so the near one covers its foot.
    mountainRange(img, {380, 250, 200, 11, 1.5, QColor(210, 150, 190), QColor(70, 55, 120), 285, QColor(255, 225, 235)}, 460);
    const Range near{450, 150, 130, 23, 1.2, QColor(170, 110, 110), QColor(40, 55, 85), 345, QColor(250, 210, 215)};
    mountainRange(img, near, 470);
    beginPainting(p, img);
    // Built from near's own fields and the same 470, so the reflected outline follows the near
    // range's ridge.
    const QPainterPath mid = ridge(W, near.baseY, near.amplitude, near.wavelength, 470, near.seed, near.sharpness);

    // The lake mirrors the sky and the nearer range.
    const QRectF lake(0, 440, W, 110);
    p.fillRect(lake, linear(lake.topLeft(), lake.bottomLeft(),
                            {{0.0, QColor(230, 140, 100)}, {0.5, QColor(130, 80, 120)}, {1.0, QColor(40, 40, 90)}}));
    p.save();
    p.setClipRect(lake);
    // translate(0, 880) then scale(1, -1) maps y to 880 − y, mirroring about the lake's top at
    // 440. A ridge point at y = 400 lands at 480. The clip keeps the mirror image inside the lake.
    p.translate(0, 2 * lake.top());
    p.scale(1, -1);
    p.setBrush(QColor(40, 50, 80, 150));
    p.drawPath(mid);
    p.restore();
    // Warm ripples under the sun first, then cool ones across the whole lake.
    ripples(p, QRectF(380, 445, 180, 100), 60, QColor(255, 220, 150), rng);
    ripples(p, lake, 80, QColor(200, 200, 255), rng);

    QPainterPath shore = ridge(W, 560, 40, 260, W, 31);
    p.setBrush(linear({0, 520}, {W, W}, {{0.0, QColor(50, 100, 40)}, {0.5, QColor(90, 120, 40)}, {1.0, QColor(30, 60, 30)}}));
    p.drawPath(shore);
    // Each entry gives a pine's foot x, y and its height.
    for (auto [x, y, h] : {std::tuple{30.0, 600.0, 210.0}, {85.0, 585.0, 160.0}, {140.0, 610.0, 190.0},
                           {205.0, 570.0, 110.0}, {610.0, 620.0, 170.0}, {250.0, 560.0, 70.0}})
        pine(p, {x, y}, h, QColor(30, 80, 50));

    house(p, QRectF(430, 545, 80, 55), QColor(150, 90, 60), QColor(110, 40, 40), QColor(255, 210, 110));
    // The glow sits on the house's lit window.
    glow(p, {445, 565}, 30, QColor(255, 200, 100, 90));
    // Flowers across the meadow in front of the lake.
    flowerDots(p, QRectF(260, 580, 330, 60), 90, 300, 420, rng);
    p.end();
    // Run after p.end(), since it writes the scan lines itself.
    settleAboutBands(img);
    return img;
}

// A soft sky with hills, then a fan of patchwork fields, a river, trees, a house and poppies,
// drawn back to front with seed 1212.
QImage morningFields()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1212);

    // Soft sky: text is written over the top, so it stays gentle.
    p.fillRect(img.rect(), linear({0, 0}, {0, 290},
                                  {{0.0, QColor(120, 160, 215)}, {0.6, QColor(215, 200, 215)}, {1.0, QColor(255, 215, 175)}}));
    // The warm-to-cool wash covers only the sky strip above y = 290.
    p.fillRect(QRect(0, 0, kSide, 290), linear({0, 0}, {W, 0}, {{0.0, QColor(255, 150, 120, 170)}, {1.0, QColor(60, 100, 200, 150)}}));
    glow(p, {420, 270}, 220, QColor(255, 235, 190, 180));
    for (auto [x, y, w] : {std::tuple{110.0, 60.0, 200.0}, {480.0, 90.0, 240.0}, {300.0, 160.0, 160.0},
                           {600.0, 190.0, 120.0}, {60.0, 200.0, 130.0}})
        cloud(p, {x, y}, w, QColor(255, 240, 235, 150), QColor(200, 180, 210, 110), rng);
    glow(p, {400, 55}, 90, QColor(255, 245, 210, 220));
    for (auto [x, y, s] : {std::tuple{250.0, 120.0, 14.0}, {275.0, 110.0, 10.0}, {540.0, 220.0, 12.0},
                           {60.0, 50.0, 16.0}, {90.0, 70.0, 12.0}, {115.0, 45.0, 10.0}})
        bird(p, {x, y}, s, QColor(110, 100, 130));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 150, 200));
    // Two hill ridges, the farther lilac and the nearer one grey-green.
    p.drawPath(ridge(W, 280, 90, 180, 330, 77));
    p.setBrush(QColor(120, 150, 150));
    p.drawPath(ridge(W, 305, 45, 120, 340, 78));

    // Patchwork fields, each in its own colour, fanning towards the viewer.
    const QColor crops[] = {QColor(200, 210, 80), QColor(110, 170, 80), QColor(170, 130, 200), QColor(230, 200, 90),
                            QColor(90, 140, 70), QColor(210, 160, 90), QColor(140, 190, 110)};
    // Five bands lie between six edges. Band r has 3 + r columns, so 3 to 7 fields and 25 in all.
    const double rows[] = {300, 330, 375, 440, 535, 680};
    for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
        const int columns = 3 + r;
        for (int c = 0; c < columns; ++c) {
            // Columns are centred on W/2, and their width scales with 0.6 + y/500, so fields widen
            // downwards (×1.2 at y = 300, ×1.96 at y = 680). For r = 0, column 0's left edge at y
            // = 300 is W/2 − 1.5 × W/3 × 1.2 = −0.1 W, off the canvas.
            auto xAt = [&](int col, double y) { return W / 2 + (col - columns / 2.0) * (W / columns) * (0.6 + y / 500.0); };
            const double y0 = rows[r], y1 = rows[r + 1];
            QPolygonF field{{xAt(c, y0), y0}, {xAt(c + 1, y0), y0}, {xAt(c + 1, y1), y1}, {xAt(c, y1), y1}};
            // Neighbours in a row step the index by 2 mod 7, so they never share a colour.
            const QColor crop = crops[(r * 3 + c * 2) % std::size(crops)];
            p.setBrush(linear({0, y0}, {0, y1}, {{0.0, crop.lighter(110)}, {1.0, crop.darker(115)}}));
            p.drawPolygon(field);
            p.setPen(QPen(crop.darker(135), 1 + r * 0.5));
            // Furrows split the field evenly between its top and bottom edges. There are 3 + r
            // lines with pens 1 + 0.5 r wide, so nearer bands get more and thicker lines.
            for (int k = 1; k < 4 + r; ++k) {
                // For r = 0, t takes the values 1/4, 2/4 and 3/4.
                const double t = double(k) / (4 + r);
                p.drawLine(field[0] + (field[1] - field[0]) * t, field[3] + (field[2] - field[3]) * t);
            }
            p.setPen(Qt::NoPen);
        }
    }

    // A river winds from the hills to the bottom left corner.
    QPainterPath river(QPointF(380, 312));
    river.cubicTo(300, 360, 460, 430, 300, 490);
    // The river ends below the bottom edge (W + 10), so its round cap never shows.
    river.cubicTo(180, 540, 120, 590, 40, W + 10);
    // A wide blue stroke, then a narrow pale one along its middle.
    p.setPen(QPen(QColor(150, 190, 230), 14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    p.setPen(QPen(QColor(220, 235, 250), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(Qt::NoPen);

    roundTree(p, {90, 360}, 90, QColor(70, 130, 60), rng);
    roundTree(p, {560, 430}, 130, QColor(90, 140, 50), rng);
    roundTree(p, {470, 325}, 50, QColor(80, 120, 70), rng);
    house(p, QRectF(190, 318, 50, 34), QColor(240, 235, 225), QColor(170, 70, 50), QColor(90, 120, 160));
    p.setBrush(QColor(240, 235, 225));
    // A narrow light block rising from the house's right side.
    p.drawRect(QRectF(228, 288, 12, 32));

    // Sixty poppies in the lower right, each red with a dark centre.
    for (int i = 0; i < 60; ++i) {
        const QPointF at(rng.uniform(330, 640), rng.uniform(590, 640));
        const double r = rng.uniform(3, 7);
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(at, r, r * 0.8);
        p.setBrush(QColor(40, 20, 20));
        p.drawEllipse(at, r * 0.3, r * 0.3);
    }
    p.end();
    settleAboutBands(img);
    return img;
}

QImage autumnForest()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1414);

    p.fillRect(img.rect(), linear({0, 0}, {W, W},
                                  {{0.0, QColor(255, 230, 160)}, {0.5, QColor(240, 170, 110)}, {1.0, QColor(150, 80, 60)}}));
    glow(p, {500, 120}, 260, QColor(255, 255, 220, 180));

    // Three layers of trunks, paler with distance.
    p.setPen(Qt::NoPen);
    // Three layers from back to front. Each draws its trunks and then its canopy, so a nearer
    // layer's trunks cover the farther canopies. Trunk counts are 14, 10 and 6, and base widths 6,
    // 16 and 26.
    for (int layer = 0; layer < 3; ++layer) {
        const int count = 14 - layer * 4;
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(-20, W);
            const double w = (6 + layer * 10) * rng.uniform(0.7, 1.4);
            // The mix weight goes 0.3, 0.65, 1.0 from the far layer to the near one.
            const QColor bark = mix(QColor(215, 170, 140), QColor(60, 35, 25), 0.3 + layer * 0.35);
            p.setBrush(linear({x, 0}, {x + w, 0}, {{0.0, bark.lighter(120)}, {1.0, bark.darker(130)}}));
            p.drawRect(QRectF(x, 0, w, 430 + layer * 60 + rng.uniform(0, 40)));
        }
        // Canopy: hue walks from red on the left to yellow-green on the right.
        for (int i = 0; i < 45 - layer * 10; ++i) {
            const double x = rng.uniform(-30, W + 30), y = rng.uniform(-30, 150 + layer * 50);
            const double r = rng.uniform(20, 45) * (1 + layer * 0.3);
            // The hue runs from 5 at the left edge to 80 at the right, with ±10 jitter.
            const double hue = 5 + 75 * (x / W) + rng.uniform(-10, 10);
            const QColor leaf = hsl(hue, 0.75, 0.55 - layer * 0.1, 0.85);
            p.setBrush(radial({x - r * 0.3, y - r * 0.3}, r * 1.3, {{0.0, leaf.lighter(125)}, {1.0, leaf.darker(130)}}));
            p.drawEllipse(QPointF(x, y), r, r * 0.8);
        }
    }

    // Light shafts.
    for (int i = 0; i < 5; ++i) {
        // Five shafts from x = 300 to 580. Each widens from 30 at the top to 80 at the bottom and
        // slants left.
        const double x = 300 + i * 70;
        p.setBrush(QColor(255, 250, 210, 35));
        p.drawPolygon(QPolygonF{{x, 0}, {x + 30, 0}, {x - 150, W}, {x - 230, W}});
    }

    // Forest floor and a path that narrows into the distance.
    QPainterPath ground = ridge(W, 470, 40, 200, W, 1415);
    p.setBrush(linear({0, 430}, {0, W}, {{0.0, QColor(170, 90, 40)}, {1.0, QColor(90, 45, 25)}}));
    p.drawPath(ground);
    // The path's left edge curves down from (300, 460) and its right edge returns up from (450, W
    // + 5). It closes below the bottom edge.
    QPainterPath path(QPointF(300, 460));
    path.cubicTo(330, 520, 200, 560, 260, W + 5);
    path.lineTo(450, W + 5);
    path.cubicTo(380, 560, 360, 510, 320, 460);
    path.closeSubpath();
    p.setBrush(QColor(210, 170, 120));
    p.drawPath(path);
    for (int i = 0; i < 500; ++i) {
        const QPointF at(rng.uniform(0, W), rng.uniform(440, W));
        // Leaves grow with depth: 2 at y = 440 and 8 at y = 640.
        const double s = 2 + 6 * (at.y() - 440) / 200;
        p.setBrush(hsl(rng.uniform(0, 55), 0.8, rng.uniform(0.35, 0.6)));
        p.drawEllipse(at, s, s * 0.6);
    }
    // Falling leaves.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.uniform(0, W), rng.uniform(150, 450));
        p.setBrush(hsl(rng.uniform(0, 60), 0.9, 0.5));
        p.save();
        // Each leaf gets its own rotation inside save and restore.
        p.translate(at);
        p.rotate(rng.uniform(0, 180));
        p.drawEllipse(QPointF(0, 0), 6, 3);
        p.restore();
    }
    // Toadstools on the left, a bench on the right.
    for (auto [x, y, s] : {std::tuple{60.0, 600.0, 30.0}, {105.0, 615.0, 20.0}, {140.0, 590.0, 14.0}}) {
        p.setBrush(QColor(245, 235, 215));
        p.drawRect(QRectF(x - s * 0.2, y - s * 0.7, s * 0.4, s * 0.7));
        p.setBrush(QColor(210, 30, 30));
        p.drawChord(QRectF(x - s * 0.7, y - s * 1.2, s * 1.4, s * 1.1), 0, 180 * 16);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - s * 0.25, y - s * 0.95), s * 0.1, s * 0.1);
        p.drawEllipse(QPointF(x + s * 0.2, y - s * 0.85), s * 0.08, s * 0.08);
    }
    // The bench: seat, backrest and two legs.
    p.setBrush(QColor(100, 60, 35));
    p.drawRect(QRectF(500, 560, 120, 10));
    p.drawRect(QRectF(500, 540, 120, 8));
    p.drawRect(QRectF(510, 560, 8, 40));
    p.drawRect(QRectF(600, 560, 8, 40));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage winterNight()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1818);

    p.fillRect(img.rect(), linear({0, 0}, {0, 420}, {{0.0, QColor(5, 10, 35)}, {1.0, QColor(30, 60, 100)}}));
    stars(p, QRectF(0, 0, W, 350), 180, rng);
    glow(p, {90, 70}, 70, QColor(230, 240, 255, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 235));
    p.drawEllipse(QPointF(90, 70), 26, 26);
    // Northern lights: soft curtains whose colour shifts along the sky.
    for (int band = 0; band < 3; ++band) {
        for (double x = -20; x < W + 20; x += 3) {
            const double y = 90 + band * 60 + 50 * std::sin(x / (90 + band * 30) + band) + 20 * fbm(x / 40, band, 3, 7);
            const QColor c = hsl(110 + 170 * (x / W) + band * 30, 0.8, 0.55, 0.22);
            p.setPen(Qt::NoPen);
            p.setBrush(linear({x, y - 120}, {x, y + 10}, {{0.0, withAlpha(c, 0.0)}, {0.8, c}, {1.0, withAlpha(c, 0.0)}}));
            p.drawRect(QRectF(x, y - 120, 4, 130));
        }
    }

    p.end();
    // The painter is ended because mountainRange takes the image itself, and it is begun again
    // after.
    mountainRange(img, {410, 210, 160, 1819, 1.3, QColor(215, 225, 245), QColor(60, 80, 130), 300, QColor(235, 240, 255)}, 430);
    beginPainting(p, img);
    // The snowfield covers y = 420 to 640 in front of the range.
    p.fillRect(QRect(0, 420, kSide, 220), linear({0, 420}, {W, W}, {{0.0, QColor(200, 215, 240)}, {1.0, QColor(120, 140, 190)}}));
    p.setBrush(QColor(160, 175, 215));
    p.drawPath(ridge(W, 480, 50, 150, W, 1820));

    for (auto [x, y, h] : {std::tuple{30.0, 500.0, 170.0}, {90.0, 470.0, 120.0}, {150.0, 490.0, 150.0},
                           {560.0, 450.0, 100.0}, {610.0, 480.0, 140.0}, {500.0, 430.0, 60.0}, {330.0, 430.0, 50.0}}) {
        pine(p, {x, y}, h, QColor(20, 60, 55));
        // Three flattened snow ellipses stacked up each pine, narrowing from 0.14 h to 0.08 h as
        // they rise.
        p.setBrush(QColor(240, 245, 255, 200));
        for (int t = 0; t < 3; ++t)
            p.drawEllipse(QPointF(x + (t - 1) * h * 0.1, y - h * (0.2 + 0.25 * t)), h * (0.14 - 0.03 * t), h * 0.03);
    }
    house(p, QRectF(250, 470, 110, 70), QColor(130, 70, 50), QColor(235, 240, 250), QColor(255, 200, 90));
    // Glows on the house's two lit windows.
    glow(p, {270, 500}, 50, QColor(255, 190, 90, 120));
    glow(p, {340, 500}, 50, QColor(255, 190, 90, 120));
    p.setBrush(QColor(90, 60, 50));
    p.drawRect(QRectF(330, 400, 12, 30));

    // Snowman with a red scarf.
    p.setBrush(QColor(250, 250, 255));
    // Each entry gives a snowball's centre y and radius, largest at the bottom.
    for (auto [y, r] : {std::pair{600.0, 38.0}, {545.0, 28.0}, {503.0, 20.0}})
        p.drawEllipse(QPointF(470, y), r, r);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(463, 498), 3, 3);
    p.drawEllipse(QPointF(477, 498), 3, 3);
    // The hat's crown and brim, then the carrot nose and the scarf.
    p.drawRect(QRectF(455, 465, 30, 22));
    p.drawRect(QRectF(448, 484, 44, 4));
    p.setBrush(QColor(240, 120, 30));
    p.drawPolygon(QPolygonF{{470, 505}, {470, 511}, {490, 508}});
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(450, 520, 42, 8));
    p.drawRect(QRectF(480, 520, 9, 26));

    // Footprints leading to the door, and a sled.
    p.setBrush(QColor(120, 135, 180, 180));
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(300 - i * 18 + (i % 2) * 8, 550 + i * 9), 4, 6);
    // The sled's two runners.
    p.setPen(QPen(QColor(120, 60, 40), 4));
    p.drawLine(QPointF(560, 600), QPointF(630, 585));
    p.drawLine(QPointF(565, 615), QPointF(635, 600));
    p.setPen(Qt::NoPen);
    // 120 snowflakes of radius 1.5, scattered over the whole picture.
    for (int i = 0; i < 120; ++i)
        p.drawEllipse(QPointF(rng.uniform(0, W), rng.uniform(0, W)), 1.5, 1.5);
    p.end();
    settleAboutBands(img);
    // Runs after settleAboutBands, so the light haze lies on top of the dimmed rows between the
    // bands. The grain {12, 2} gives narrow, tall drifts, like curtains.
    hazeAboutText(img, {QColor(210, 255, 230), QColor(236, 220, 255), {12, 2}, 18});
    return img;
}
