// Puzzle picture of a lively aquarium: fish, plants, a castle and bubbles.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QPainterPath>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

// The side length as a double, so sums with it such as W + 10 stay in floating point.
constexpr double W = kSide;

// One fish, drawn in its own frame with the nose towards +x and the centre at the origin.
struct Fish {
    QPointF centre;
    double length;
    double height;     // body height as a share of its length
    QColor body;
    QColor marks;
    int stripes;       // 0 = spotted
    // When set, the frame is mirrored with scale(-1, 1), so the fish faces -x.
    bool facingLeft;
};

// Draws the tail and the dorsal fin first, so the body covers their roots. Then the body with a
// gradient that is light on top and dark below, then the marks clipped to the body, then the eye.
// Only spotted fish draw from rng, nine spots of two draws each, so moving or changing a spotted
// fish shifts the spots of every later one.
void drawFish(QPainter &p, const Fish &f, Rng &rng)
{
    p.save();
    p.translate(f.centre);
    if (f.facingLeft)
        p.scale(-1, 1);
    const double l = f.length, h = f.length * f.height;
    p.setPen(Qt::NoPen);
    p.setBrush(f.marks.darker(110));
    // The tail's notch sits at -0.58 l, between its root at -0.4 l and its tips at -0.65 l.
    p.drawPolygon(QPolygonF{{-l * 0.4, 0}, {-l * 0.65, -h * 0.45}, {-l * 0.58, 0}, {-l * 0.65, h * 0.45}});
    p.drawPolygon(QPolygonF{{-l * 0.15, -h * 0.4}, {l * 0.05, -h * 0.85}, {l * 0.15, -h * 0.4}});

    QPainterPath body(QPointF(l * 0.5, 0));
    body.cubicTo(l * 0.4, -h * 0.6, -l * 0.3, -h * 0.6, -l * 0.45, 0);
    body.cubicTo(-l * 0.3, h * 0.6, l * 0.4, h * 0.6, l * 0.5, 0);
    // The two cubics have control points at ±0.6 h, so the body reaches ±0.45 h (0.75 × 0.6). The
    // gradient over ±h/2 therefore covers it, with its darkest stop just below the belly.
    p.setBrush(linear({0, -h / 2}, {0, h / 2}, {{0.0, f.body.lighter(140)}, {0.5, f.body}, {1.0, f.body.darker(150)}}));
    p.drawPath(body);
    // Stripes are drawn 2 h tall and spots fall near the edge, so the clip keeps both inside the
    // body outline.
    p.setClipPath(body);
    p.setBrush(f.marks);
    if (f.stripes == 0) {
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(rng.uniform(-l * 0.35, l * 0.3), rng.uniform(-h * 0.35, h * 0.35)), l * 0.04, l * 0.04);
    } else {
        for (int i = 0; i < f.stripes; ++i) {
            // Stripes are spread over 0.6 l, starting at 0.25 l and running tailwards. For 3
            // stripes, the centres lie at 0.15 l, -0.05 l and -0.25 l.
            const double x = l * (0.25 - 0.6 * (i + 0.5) / f.stripes);
            p.drawRect(QRectF(x - l * 0.04, -h, l * 0.08, 2 * h));
        }
    }
    // The clip is dropped before the eye is drawn.
    p.setClipping(false);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(l * 0.3, -h * 0.1), l * 0.06, l * 0.06);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(l * 0.32, -h * 0.1), l * 0.03, l * 0.03);
    // Undoes the translate, the mirror and the clip for the next fish.
    p.restore();
}

// A stem of ten straight segments rising from the foot. The sideways sway is 14 × sin(phase + 6t)
// × t, so it is zero at the foot and grows towards the tip. The phase lets neighbouring stems sway
// differently.
void seaweed(QPainter &p, QPointF foot, double height, const QColor &colour, double phase)
{
    QPainterPath stem(foot);
    // The bound of 1.0001 keeps the t = 1 step, which adding 0.1 ten times would otherwise miss.
    for (double t = 0.1; t <= 1.0001; t += 0.1)
        stem.lineTo(foot + QPointF(14 * std::sin(phase + t * 6) * t, -height * t));
    p.save();
    p.setBrush(Qt::NoBrush);
    // A thick stem at 6 % of the height, then a thin lighter highlight at 1.5 % drawn over it
    // along the same path.
    p.setPen(QPen(colour, height * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stem);
    p.setPen(QPen(colour.lighter(140), height * 0.015, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.restore();
}

} // namespace

// The fixed seed gives the same picture every run. Layers go from back to front: water, light
// rays, surface, sand, weeds, castle, props, fish, bubbles.
QImage aquarium()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(707);

    p.fillRect(img.rect(), linear({0, 0}, {0, W}, {{0.0, QColor(110, 215, 220)}, {0.55, QColor(30, 110, 170)}, {1.0, QColor(10, 40, 90)}}));
    // A translucent (alpha 120) wash over the blue, green on the left and violet on the right.
    p.fillRect(img.rect(), linear({0, 0}, {W, 0}, {{0.0, QColor(40, 160, 60, 120)}, {1.0, QColor(40, 0, 120, 120)}}));
    p.setPen(Qt::NoPen);
    // Six rays spaced 110 apart with ±20 jitter. Each is 40 wide at the top and 70 at y = 520, and
    // slants left by 110.
    for (int i = 0; i < 6; ++i) {
        const double x = 60 + i * 110 + rng.uniform(-20, 20);
        // The ray fades to transparent by y = 500.
        p.setBrush(linear({x, 0}, {x, 500}, {{0.0, QColor(255, 255, 230, 70)}, {1.0, QColor(255, 255, 230, 0)}}));
        p.drawPolygon(QPolygonF{{x, 0}, {x + 40, 0}, {x - 40, 520}, {x - 110, 520}});
    }
    ripples(p, QRectF(0, 0, W, 30), 80, QColor(255, 255, 255), rng);
    glow(p, {70, 10}, 110, QColor(255, 255, 220, 200));

    // Sand with many-coloured pebbles.
    p.setBrush(linear({0, 540}, {0, W}, {{0.0, QColor(230, 200, 140)}, {1.0, QColor(170, 130, 80)}}));
    p.drawPath(ridge(W, 560, 40, 200, W, 708));
    // 160 pebbles, each with a random hue, scattered below y = 560.
    for (int i = 0; i < 160; ++i) {
        const QPointF at(rng.uniform(0, W), rng.uniform(560, W));
        p.setBrush(hsl(rng.uniform(0, 360), 0.45, rng.uniform(0.35, 0.75)));
        p.drawEllipse(at, rng.uniform(3, 8), rng.uniform(2, 5));
    }

    // Nine green-hued weeds on the left, 14 apart from x = 15, each with its own phase. Five
    // reddish ones follow near x = 300.
    for (int i = 0; i < 9; ++i)
        seaweed(p, {15.0 + i * 14, 600}, rng.uniform(150, 420), hsl(rng.uniform(90, 150), 0.6, rng.uniform(0.25, 0.4)), i);
    for (int i = 0; i < 5; ++i)
        seaweed(p, {300.0 + i * 18, 610}, rng.uniform(80, 170), hsl(rng.uniform(0, 30), 0.6, 0.4), i * 2.0);

    // Castle with two towers.
    p.setBrush(QColor(170, 150, 140));
    p.drawRect(QRectF(470, 470, 120, 110));
    // The towers overlap the body's edges at 455–495 and 565–605. Each roof overhangs by 6 on both
    // sides and peaks at x + 20.
    for (double x : {455.0, 565.0}) {
        p.drawRect(QRectF(x, 420, 40, 160));
        p.setBrush(QColor(170, 60, 60));
        p.drawPolygon(QPolygonF{{x - 6, 422}, {x + 46, 422}, {x + 20, 380}});
        // The roof changed the brush, so the stone colour is set again for the next tower.
        p.setBrush(QColor(170, 150, 140));
    }
    p.setBrush(QColor(40, 30, 40));
    // Qt's angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of the
    // ellipse: an arched gate. The two rects are tower windows.
    p.drawChord(QRectF(510, 520, 40, 90), 0, 180 * 16);
    p.drawRect(QRectF(467, 450, 14, 20));
    p.drawRect(QRectF(577, 450, 14, 20));

    // Treasure chest, starfish and a snail.
    p.setBrush(QColor(120, 70, 30));
    p.drawRect(QRectF(170, 560, 80, 45));
    p.setBrush(QColor(150, 90, 40));
    // The chest's lid, also the upper half of an ellipse.
    p.drawChord(QRectF(170, 535, 80, 50), 0, 180 * 16);
    p.setBrush(QColor(240, 200, 60));
    p.drawRect(QRectF(203, 565, 14, 14));
    p.setBrush(QColor(250, 120, 80));
    p.drawPolygon(starShape({400, 615}, 22, 9, 5, 0.4));
    p.setBrush(QColor(200, 180, 120));
    p.drawEllipse(QRectF(590, 600, 40, 16));
    // The snail's shell, lit from its centre.
    p.setBrush(radial({612, 594}, 18, {{0.0, QColor(250, 220, 160)}, {1.0, QColor(150, 90, 60)}}));
    p.drawEllipse(QPointF(612, 594), 15, 15);

    // Each entry holds the centre, length, height share, body colour, mark colour, stripe count (0
    // = spots) and facing.
    const std::vector<Fish> school = {
        {{420, 120}, 110, 0.5, QColor(250, 120, 20), QColor(255, 255, 255), 3, true},
        {{170, 90}, 70, 0.45, QColor(40, 90, 220), QColor(250, 220, 30), 1, false},
        {{560, 260}, 90, 0.8, QColor(240, 230, 200), QColor(30, 30, 30), 4, true},
        {{260, 230}, 80, 0.5, QColor(250, 200, 30), QColor(200, 60, 20), 0, false},
        {{90, 300}, 55, 0.4, QColor(200, 40, 120), QColor(250, 200, 230), 2, false},
        {{380, 360}, 130, 0.55, QColor(60, 180, 200), QColor(20, 60, 120), 0, true},
        {{240, 470}, 60, 0.6, QColor(240, 70, 50), QColor(255, 230, 200), 2, false},
        {{120, 420}, 40, 0.35, QColor(120, 240, 120), QColor(20, 80, 40), 1, true},
        {{560, 60}, 50, 0.45, QColor(150, 80, 220), QColor(255, 240, 100), 2, true},
        {{470, 530}, 45, 0.5, QColor(255, 160, 190), QColor(120, 40, 80), 0, false},
    };
    // Drawn in list order, so later fish overlap earlier ones.
    for (const Fish &f : school)
        drawFish(p, f, rng);

    // Bubbles rising from the castle and the chest.
    p.setBrush(QColor(255, 255, 255, 40));
    // Three columns of ten bubbles, each bubble 38 above the last. Radii grow from 3 to 10.2 and
    // the columns sway by up to 10 with sin(1.3 i).
    for (auto [x, y] : {std::pair{530.0, 400.0}, {210.0, 520.0}, {330.0, 560.0}})
        for (int i = 0; i < 10; ++i) {
            const double r = 3 + i * 0.8;
            p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
            p.drawEllipse(QPointF(x + 10 * std::sin(i * 1.3), y - i * 38), r, r);
        }
    // The painter is ended first, because settleAboutBands rewrites the image's scan lines
    // directly.
    p.end();
    settleAboutBands(img);
    return img;
}
