// Puzzle pictures with people's places: a city at night, a harbour town, balloons over a valley.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

constexpr double W = kSide;

// Rows step by cell from 0.6·cell below the top, and columns step by 0.9·cell from 0.4·cell in.
// Windows are 0.5 by 0.55 cells and must fit inside body: cell 14 on a width of 50 gives three
// columns at 5.6, 18.2 and 30.8. Lit windows take two more random values than dark ones, so later
// draws depend on the outcomes.
void litWindows(QPainter &p, QRectF body, double cell, double litChance, Rng &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (double y = body.top() + cell * 0.6; y + cell < body.bottom(); y += cell)
        for (double x = body.left() + cell * 0.4; x + cell * 0.6 < body.right(); x += cell * 0.9) {
            const bool lit = rng.chance(litChance);
            p.setBrush(lit ? hsl(rng.uniform(30, 55), 0.9, rng.uniform(0.6, 0.85)) : QColor(20, 20, 40, 160));
            p.drawRect(QRectF(x, y, cell * 0.5, cell * 0.55));
        }
    p.restore();
}

void boat(QPainter &p, QPointF waterline, double length, const QColor &hull, const QColor &cabin)
{
    p.save();
    p.setPen(QPen(hull.darker(170), 1));
    p.setBrush(hull);
    // The deck rises 0.2·length at the stern and 0.24·length at the bow. The keel is 0.8·length
    // wide on the waterline, and the mast reaches 0.95·length above it.
    p.drawPolygon(QPolygonF{waterline + QPointF(-length / 2, -length * 0.2), waterline + QPointF(length / 2, -length * 0.24),
                            waterline + QPointF(length * 0.4, 0), waterline + QPointF(-length * 0.4, 0)});
    p.setBrush(cabin);
    p.drawRect(QRectF(waterline.x() - length * 0.15, waterline.y() - length * 0.42, length * 0.3, length * 0.22));
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.drawLine(waterline + QPointF(-length * 0.05, -length * 0.42), waterline + QPointF(-length * 0.05, -length * 0.95));
    p.restore();
}

// The gores repeat in order around the envelope. balloon takes k % gores.size(), so the list must
// not be empty.
struct BalloonLook {
    QPointF centre;
    double radius;
    std::vector<QColor> gores;
    QColor band;
};

void balloon(QPainter &p, const BalloonLook &b)
{
    const QPointF c = b.centre;
    const double r = b.radius;
    QPainterPath envelope(c + QPointF(-r, 0));
    // The path sweeps −180 degrees from the left point over the top to the right. It then curves
    // in to a mouth ±0.22r wide at 1.35r below the centre and returns up the left side.
    envelope.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    envelope.cubicTo(c + QPointF(r, r * 0.6), c + QPointF(r * 0.3, r * 1.1), c + QPointF(r * 0.22, r * 1.35));
    envelope.lineTo(c + QPointF(-r * 0.22, r * 1.35));
    envelope.cubicTo(c + QPointF(-r * 0.3, r * 1.1), c + QPointF(-r, r * 0.6), c + QPointF(-r, 0));

    p.save();
    p.setPen(QPen(QColor(80, 60, 50), std::max(1.0, r * 0.02)));
    // The ropes and basket are drawn before the clip is set, so they are not cut away.
    const QPointF basket = c + QPointF(0, r * 1.62);
    for (double side : {-1.0, 1.0})
        p.drawLine(c + QPointF(side * r * 0.22, r * 1.35), basket + QPointF(side * r * 0.12, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(basket.x() - r * 0.13, basket.y(), r * 0.26, r * 0.2));

    p.setClipPath(envelope);
    const int n = int(b.gores.size()) * 2;
    for (int k = 0; k < n; ++k) {
        // The strip edges lie at c.x + r·sin(−π/2 + πk/n), like a sphere's meridians seen side-on,
        // so strips are narrow at the sides and wide in the middle. Two colours give n = 4 and
        // edges at −r, −0.707r, 0, 0.707r and r.
        const double x0 = c.x() + r * std::sin(-std::numbers::pi / 2 + std::numbers::pi * k / n);
        const double x1 = c.x() + r * std::sin(-std::numbers::pi / 2 + std::numbers::pi * (k + 1) / n);
        p.setBrush(b.gores[k % b.gores.size()]);
        // The extra 0.5 px overlaps neighbouring strips to hide seams; the clip trims each strip
        // to the envelope.
        p.drawRect(QRectF(x0, c.y() - r, x1 - x0 + 0.5, r * 2.5));
    }
    p.setBrush(b.band);
    p.drawRect(QRectF(c.x() - r, c.y() + r * 0.15, 2 * r, r * 0.18));
    // Round shading so the envelope looks full of air.
    p.setBrush(radial(c - QPointF(r * 0.4, r * 0.4), r * 1.8,
                      {{0.0, QColor(255, 255, 255, 90)}, {0.5, QColor(0, 0, 0, 0)}, {1.0, QColor(0, 0, 40, 140)}}));
    p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2.5 * r));
    p.restore();
}

} // namespace

QImage cityNight()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(505);
    // The sky gradient ends at waterTop, and the image is handed to reflect at the same height.
    constexpr int waterTop = 480;

    p.fillRect(img.rect(), linear({0, 0}, {0, waterTop},
                                  {{0.0, QColor(8, 10, 40)}, {0.5, QColor(50, 30, 100)}, {0.85, QColor(190, 80, 110)},
                                   {1.0, QColor(250, 150, 90)}}));
    p.fillRect(img.rect(), linear({0, 0}, {W, 0}, {{0.0, QColor(0, 40, 120, 70)}, {1.0, QColor(140, 0, 80, 50)}}));
    stars(p, QRectF(0, 0, W, 220), 150, rng);
    glow(p, {520, 95}, 120, QColor(255, 250, 220, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 225));
    p.drawEllipse(QPointF(520, 95), 38, 38);
    p.setBrush(QColor(215, 210, 195));
    for (auto [dx, dy, r] : {std::tuple{-12.0, -8.0, 8.0}, {10.0, 12.0, 6.0}, {14.0, -14.0, 4.0}})
        p.drawEllipse(QPointF(520 + dx, 95 + dy), r, r);
    cloud(p, {200, 150}, 200, QColor(120, 90, 150, 120), QColor(40, 30, 80, 120), rng);
    cloud(p, {420, 230}, 160, QColor(200, 110, 140, 110), QColor(70, 40, 90, 110), rng);

    // Far skyline, then the lit towers in front.
    for (double x = -10; x < W;) {
        const double w = rng.uniform(30, 60), h = rng.uniform(90, 230);
        p.setBrush(QColor(45, 35, 85));
        p.drawRect(QRectF(x, waterTop - h, w, h));
        litWindows(p, QRectF(x, waterTop - h, w, h), 14, 0.15, rng);
        x += w + rng.uniform(-5, 8);
    }
    // The front towers leave gaps of 5 to 30 and have far more lit windows than the far skyline.
    for (double x = -20; x < W;) {
        const double w = rng.uniform(45, 95), h = rng.uniform(80, 300);
        const QColor body = hsl(rng.uniform(200, 290), 0.35, rng.uniform(0.12, 0.24));
        p.setBrush(linear({x, 0}, {x + w, 0}, {{0.0, body.lighter(130)}, {1.0, body.darker(120)}}));
        p.drawRect(QRectF(x, waterTop - h, w, h));
        litWindows(p, QRectF(x, waterTop - h, w, h), rng.uniform(14, 22), 0.55, rng);
        x += w + rng.uniform(5, 30);
    }

    // Landmarks: a spire, a dome and a radio mast with its red light.
    p.setBrush(QColor(60, 55, 90));
    p.drawRect(QRectF(160, 170, 50, 310));
    p.drawPolygon(QPolygonF{{160, 170}, {210, 170}, {185, 60}});
    litWindows(p, QRectF(160, 170, 50, 310), 16, 0.6, rng);
    p.setBrush(QColor(40, 70, 80));
    p.drawRect(QRectF(380, 340, 110, 140));
    p.drawChord(QRectF(390, 290, 90, 100), 0, 180 * 16);
    litWindows(p, QRectF(380, 340, 110, 140), 20, 0.7, rng);
    p.setPen(QPen(QColor(120, 120, 140), 3));
    p.drawLine(QPointF(585, 480), QPointF(585, 190));
    p.setPen(Qt::NoPen);
    glow(p, {585, 188}, 16, QColor(255, 40, 40, 230));

    // Everything drawn so far goes into reflect; the bridge, boat and ripples are painted
    // afterwards on top of its result.
    p.end();
    reflect(img, waterTop, QColor(15, 20, 60), 0.55);
    beginPainting(p, img);

    // An arched bridge over the river and a small boat.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 25, 40));
    // The deck runs from 0 to 330 at y 520. Four arches are traced right to left, each 82.5 wide
    // (4·82.5 = 330); each quadratic has its control at 540, so an arch top reaches y 570.
    QPainterPath bridge(QPointF(0, 520));
    bridge.lineTo(330, 520);
    bridge.lineTo(330, 540);
    for (int i = 3; i >= 0; --i) {
        const double x = i * 82.5;
        bridge.lineTo(x + 82.5, 600);
        bridge.quadTo(x + 41, 540, x, 600);
    }
    bridge.lineTo(0, 600);
    bridge.closeSubpath();
    p.drawPath(bridge);
    // There are twelve lamps, 28 apart, along the top of the deck.
    for (int i = 0; i < 12; ++i)
        glow(p, {10.0 + i * 28, 514}, 9, QColor(255, 220, 130, 220));
    boat(p, {500, 590}, 90, QColor(200, 60, 50), QColor(240, 220, 170));
    glow(p, {495, 560}, 20, QColor(255, 220, 130, 160));
    ripples(p, QRectF(340, 490, 300, 150), 70, QColor(255, 200, 120), rng);
    p.end();
    settleAboutBands(img);
    hazeAboutText(img, {QColor(230, 236, 255), QColor(255, 222, 190), {8, 5}, 47});
    return img;
}

QImage harbourTown()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1616);
    constexpr int waterTop = 500;

    p.fillRect(img.rect(), linear({0, 0}, {W, 260}, {{0.0, QColor(60, 130, 210)}, {1.0, QColor(200, 225, 245)}}));
    for (auto [x, y, w] : {std::tuple{100.0, 60.0, 180.0}, {400.0, 40.0, 220.0}, {580.0, 110.0, 130.0}})
        cloud(p, {x, y}, w, QColor(255, 255, 255, 230), QColor(180, 190, 215, 220), rng);

    p.end();
    // The painter is ended while mountainRange works on the image and is reopened before the hill
    // is drawn over it.
    mountainRange(img, {270, 170, 230, 1617, 1.2, QColor(150, 185, 120), QColor(45, 85, 70), 170, QColor(245, 250, 255)}, waterTop);
    beginPainting(p, img);
    p.setBrush(linear({0, 250}, {0, waterTop}, {{0.0, QColor(110, 160, 70)}, {1.0, QColor(70, 120, 60)}}));
    p.drawPath(ridge(W, 330, 70, 300, waterTop, 1619));

    // Rows of houses climb the hill, each with its own paint.
    const QColor walls[] = {QColor(200, 50, 40), QColor(240, 200, 70), QColor(60, 110, 190), QColor(245, 240, 230),
                            QColor(90, 160, 100), QColor(220, 140, 60), QColor(170, 80, 140)};
    const QColor roofs[] = {QColor(60, 60, 70), QColor(140, 50, 40), QColor(90, 70, 60), QColor(40, 80, 90)};
    int n = 0;
    for (int row = 0; row < 4; ++row) {
        const double y = 330 + row * 44;
        const double size = 36 + row * 8;
        // Each row is 44 lower, its houses are 8 larger, and the row starts 15 further left with a
        // random offset. The ++n in the step also runs for skipped houses, so the colours keep
        // their sequence.
        for (double x = 10 + rng.uniform(0, 30) - row * 15; x < W - 20; x += size * rng.uniform(1.25, 1.9), ++n) {
            // x 250 to 330 on the top two rows is left for the church at 255 to 335.
            if (row < 2 && x > 250 && x < 330)
                continue; // room for the church
            // The wall colour is (n·3+row)%7 and the roof colour (n+row)%4: n = 2 in row 1 gives
            // the red wall and the last roof colour.
            house(p, QRectF(x, y + rng.uniform(-6, 6), size, size * 0.75), walls[(n * 3 + row) % std::size(walls)],
                  roofs[(n + row) % std::size(roofs)], QColor(250, 240, 200));
        }
    }
    // White church with a tall steeple.
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(255, 300, 80, 60));
    p.drawRect(QRectF(300, 230, 26, 70));
    p.setBrush(QColor(50, 60, 80));
    p.drawPolygon(QPolygonF{{296, 232}, {330, 232}, {313, 170}});
    p.drawPolygon(QPolygonF{{250, 302}, {300, 302}, {275, 275}});
    p.setBrush(QColor(230, 180, 60));
    p.drawEllipse(QPointF(313, 250), 7, 7);

    // The quay along the water line.
    p.setBrush(QColor(120, 110, 100));
    // The quay is drawn before reflect, while the jetty below is drawn after it, on the water.
    p.drawRect(QRectF(0, waterTop - 12, W, 12));

    p.end();
    reflect(img, waterTop, QColor(30, 80, 120), 0.45);
    beginPainting(p, img);
    ripples(p, QRectF(0, waterTop + 4, W, W - waterTop), 200, QColor(230, 240, 255), rng);

    p.setBrush(QColor(90, 60, 40));
    // The deck is 0.35·W long from x 60, with six posts 36 apart dropping 40 into the water.
    p.drawRect(QRectF(60, waterTop, W * 0.35, 12));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(65 + i * 36, waterTop, 6, 40));
    for (auto [x, y, len, hue] : {std::tuple{120.0, 560.0, 90.0, 0.0}, {300.0, 545.0, 70.0, 210.0},
                                  {450.0, 590.0, 120.0, 50.0}, {580.0, 540.0, 60.0, 130.0}, {200.0, 625.0, 80.0, 280.0}})
        boat(p, {x, y}, len, hsl(hue, 0.75, 0.5), hsl(hue + 40, 0.3, 0.9));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage balloons()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(606);

    p.fillRect(img.rect(), linear({0, 0}, {0, 470},
                                  {{0.0, QColor(90, 150, 230)}, {0.7, QColor(190, 215, 240)}, {1.0, QColor(255, 225, 190)}}));
    glow(p, {60, 430}, 300, QColor(255, 220, 160, 150));
    for (auto [x, y, w] : {std::tuple{330.0, 50.0, 200.0}, {80.0, 150.0, 150.0}, {560.0, 260.0, 170.0}, {250.0, 340.0, 130.0}})
        cloud(p, {x, y}, w, QColor(255, 255, 255, 220), QColor(190, 200, 230, 200), rng);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 140, 170));
    p.drawPath(ridge(W, 470, 60, 160, W, 607));
    const QColor fields[] = {QColor(120, 170, 70), QColor(200, 190, 90), QColor(90, 140, 70), QColor(160, 180, 80)};
    // Each of the four field layers lies 38 lower than the last and gets 5+2·layer trees.
    for (int layer = 0; layer < 4; ++layer) {
        const QColor c = fields[layer];
        p.setBrush(linear({0, 470.0 + layer * 40}, {W, 600}, {{0.0, c.lighter(110)}, {1.0, c.darker(125)}}));
        p.drawPath(ridge(W, 500 + layer * 38, 50, 140 + layer * 40, W, 608 + layer));
        for (int t = 0; t < 5 + layer * 2; ++t) {
            const double x = rng.uniform(0, W);
            // The tree height uses fbm with the same scale and seed numbers passed to that layer's
            // ridge.
            roundTree(p, {x, 505.0 + layer * 38 - 25 * fbm(x / (140 + layer * 40), 0.5, 5, 608 + layer)}, 20 + layer * 10,
                      hsl(rng.uniform(90, 140), 0.5, 0.3), rng);
        }
    }
    house(p, QRectF(380, 520, 40, 30), QColor(240, 235, 225), QColor(160, 50, 40), QColor(80, 100, 140));
    p.setBrush(QColor(240, 235, 225));
    p.drawRect(QRectF(420, 490, 14, 60));
    p.setBrush(QColor(160, 50, 40));
    p.drawPolygon(QPolygonF{{418, 492}, {436, 492}, {427, 470}});

    // The balloons are drawn in list order, so later, mostly smaller ones overlap earlier ones.
    // Each gore list is non-empty, as balloon requires.
    const std::vector<BalloonLook> flight = {
        {{470, 150}, 95, {QColor(230, 40, 40), QColor(250, 210, 40)}, QColor(30, 60, 160)},
        {{160, 270}, 70, {QColor(40, 120, 220), QColor(255, 255, 255), QColor(40, 180, 120)}, QColor(240, 120, 30)},
        {{290, 110}, 45, {QColor(150, 60, 180), QColor(250, 150, 200)}, QColor(255, 240, 120)},
        {{70, 80}, 35, {QColor(250, 140, 30), QColor(250, 90, 60), QColor(250, 200, 60)}, QColor(100, 40, 30)},
        {{590, 380}, 50, {QColor(30, 170, 170), QColor(255, 250, 230)}, QColor(220, 40, 90)},
        {{380, 330}, 32, {QColor(250, 230, 60), QColor(60, 160, 60)}, QColor(40, 40, 120)},
        {{240, 440}, 26, {QColor(220, 30, 120), QColor(255, 255, 255), QColor(30, 30, 120), QColor(255, 200, 0)}, QColor(20, 20, 20)},
        {{560, 560}, 20, {QColor(255, 120, 0), QColor(120, 0, 200)}, QColor(255, 255, 255)},
        {{90, 560}, 16, {QColor(0, 120, 220), QColor(250, 250, 0)}, QColor(200, 0, 0)},
    };
    for (const BalloonLook &b : flight)
        balloon(p, b);
    for (auto [x, y, s] : {std::tuple{380.0, 270.0, 14.0}, {400.0, 260.0, 10.0}, {600.0, 40.0, 18.0}})
        bird(p, {x, y}, s, QColor(60, 60, 80));
    p.end();
    settleAboutBands(img);
    return img;
}
