// Puzzle pictures of close-up things: a flower bed, a fruit bowl, a billiard table.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// W is kSide as a double, so the coordinate sums below stay in floating point; these scenes use it
// as the far edge both across and down.
constexpr double W = kSide;
constexpr double kPi = std::numbers::pi;

// Each of the count petals is drawn in a frame moved to c and turned by turn plus i/count of a
// full circle, so the petals are evenly spaced: count 4 with turn 10 puts them at 10, 100, 190 and
// 280 degrees. The ellipse sits 0.55·length out with half-height 0.5·length, so it reaches from
// about 0.05·length to 1.05·length. Its gradient runs from darker at the centre to lighter at the
// tip.
void petals(QPainter &p, QPointF c, int count, double length, double width, const QColor &colour, double turn)
{
    for (int i = 0; i < count; ++i) {
        // save and restore around each petal keep the translate and rotate from piling up from one
        // petal to the next.
        p.save();
        p.translate(c);
        p.rotate(turn + 360.0 * i / count);
        p.setBrush(linear({0, 0}, {0, -length}, {{0.0, colour.darker(130)}, {1.0, colour.lighter(125)}}));
        p.drawEllipse(QPointF(0, -length * 0.55), width, length * 0.5);
        p.restore();
    }
}

// Five kinds of bloom; the kind and colour are the caller's.
void flower(QPainter &p, QPointF c, double size, int kind, double hue, Rng &rng)
{
    // The pen is cleared inside save and restore, so only fills show and the caller's pen and
    // brush come back afterwards.
    p.save();
    p.setPen(Qt::NoPen);
    const QColor main = hsl(hue, 0.85, 0.55);
    // The turn is drawn for every kind, even the rose that ignores it, so each bloom takes the
    // same number of random values before the switch.
    const double turn = rng.uniform(0, 60);
    switch (kind) {
    case 0: // daisy
        petals(p, c, 14, size, size * 0.16, main.lighter(150), turn);
        p.setBrush(radial(c, size * 0.3, {{0.0, QColor(255, 230, 80)}, {1.0, QColor(220, 140, 20)}}));
        p.drawEllipse(c, size * 0.28, size * 0.28);
        break;
    case 1: // sunflower-like
        // The petal hue moves only slowly with the caller's hue: hue 100 gives 100·0.15+40 = 55.
        petals(p, c, 22, size, size * 0.12, hsl(hue * 0.15 + 40, 0.95, 0.55), turn);
        p.setBrush(QColor(90, 50, 20));
        p.drawEllipse(c, size * 0.42, size * 0.42);
        p.setBrush(QColor(140, 90, 40));
        // The i-th seed sits at radius 0.06·size·√i and angle 2.4·i radians, close to the golden
        // angle, which packs the seeds in a spiral; i = 39 gives a radius of about 0.375·size,
        // just inside the 0.42·size disc.
        for (int i = 1; i < 40; ++i) {
            const double r = size * 0.06 * std::sqrt(double(i)), a = i * 2.4;
            p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), size * 0.03, size * 0.03);
        }
        break;
    case 2: // rose: overlapping rings darkening inwards
        // Six ellipses shrink from 0.75·size to 0.2·size, each darker by a further 14 percent.
        // Their centres are pushed 0.05·size in direction i·2.1 radians, so the rings are not
        // concentric.
        for (int i = 0; i < 6; ++i) {
            const double r = size * (0.75 - i * 0.11);
            p.setBrush(main.darker(100 + i * 14));
            p.drawEllipse(c + QPointF(std::cos(i * 2.1) * size * 0.05, std::sin(i * 2.1) * size * 0.05), r, r * 0.9);
        }
        break;
    case 3: // star flower
        p.setBrush(radial(c, size, {{0.0, QColor(255, 255, 240)}, {0.3, main.lighter(130)}, {1.0, main.darker(120)}}));
        // The last argument is turn/60, which lies in the range 0 to 1 because turn was drawn from
        // 0 to 60.
        p.drawPolygon(starShape(c, size, size * 0.45, 5, turn / 60));
        p.setBrush(QColor(250, 240, 120));
        p.drawEllipse(c, size * 0.12, size * 0.12);
        break;
    // Any kind other than 0 to 3, including negative values and values of 5 or more, gives the
    // poppy: four broad petals, a dark centre and a small green disc.
    default: // poppy
        petals(p, c, 4, size, size * 0.5, main, turn);
        p.setBrush(QColor(30, 20, 30));
        p.drawEllipse(c, size * 0.22, size * 0.22);
        p.setBrush(QColor(90, 160, 80));
        p.drawEllipse(c, size * 0.1, size * 0.1);
        break;
    }
    p.restore();
}

// The leaf lies along the x axis of a frame rotated by angle degrees about base, so angle 0 points
// right. Two quadratic curves bulge ±0.35·length either side between base and tip to make a lens
// shape. The midrib stops at 0.9·length.
void leaf(QPainter &p, QPointF base, double length, double angle, const QColor &colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath shape(QPointF(0, 0));
    shape.quadTo(length * 0.4, -length * 0.35, length, 0);
    shape.quadTo(length * 0.4, length * 0.35, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(linear({0, -length * 0.2}, {0, length * 0.2}, {{0.0, colour.lighter(125)}, {1.0, colour.darker(130)}}));
    p.drawPath(shape);
    p.setPen(QPen(colour.darker(160), 1));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    p.restore();
}

// Each side, −1 for left and 1 for right, mirrors an upper wing, a darker lower wing and a white
// spot. The body is drawn last so it covers the roots of the wings.
void butterfly(QPainter &p, QPointF c, double size, const QColor &wing, double turn)
{
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.setPen(QPen(QColor(30, 20, 20), 1));
    for (double side : {-1.0, 1.0}) {
        p.setBrush(wing);
        p.drawEllipse(QPointF(side * size * 0.45, -size * 0.25), size * 0.45, size * 0.38);
        p.setBrush(wing.darker(140));
        p.drawEllipse(QPointF(side * size * 0.35, size * 0.3), size * 0.28, size * 0.24);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(side * size * 0.55, -size * 0.3), size * 0.08, size * 0.08);
    }
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(0, 0), size * 0.08, size * 0.5);
    p.restore();
}

void roundFruit(QPainter &p, QPointF c, double r, const QColor &skin)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient centre sits up and to the left of the fruit, and its radius is 1.5r, so light
    // seems to come from the upper left and only the lower right rim reaches the darkest stop.
    p.setBrush(radial(c - QPointF(r * 0.35, r * 0.4), r * 1.5,
                      {{0.0, skin.lighter(170)}, {0.25, skin.lighter(115)}, {0.8, skin.darker(140)}, {1.0, skin.darker(200)}}));
    p.drawEllipse(c, r, r * 0.95);
    p.restore();
}

void stalk(QPainter &p, QPointF top, double length)
{
    p.save();
    // The pen width is 0.18·length but at least 2; length 14 gives width 2.52 and a tip at (+4.2,
    // −14), leaning right.
    p.setPen(QPen(QColor(90, 60, 30), std::max(2.0, length * 0.18), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(top, top + QPointF(length * 0.3, -length));
    p.restore();
}

// One ball of the classic set: 1-7 solid, 8 black, 9-15 striped, 0 the cue ball.
void poolBall(QPainter &p, QPointF c, double r, int number)
{
    // Entry (number−1)%8 gives the colour: 1 maps to yellow, 8 to black, and 9 wraps back to
    // yellow, so each striped ball shares the colour of the solid ball eight below it.
    static const QColor colours[] = {QColor(245, 200, 20), QColor(20, 60, 200), QColor(220, 30, 30), QColor(90, 30, 140),
                                     QColor(250, 110, 20), QColor(20, 130, 60), QColor(130, 30, 30), QColor(20, 20, 20)};
    const QColor ivory(250, 245, 230);
    // The cue ball, number 0, takes ivory and never indexes the table.
    const QColor colour = number == 0 ? ivory : colours[(number - 1) % 8];
    p.save();
    p.setPen(Qt::NoPen);
    // The shadow is drawn before the clip is set, offset down and to the right, so it can fall
    // outside the ball.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.45), r * 1.05, r * 0.8);
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    // From here until restore, every fill is cut to the disc, including the stripe, the number and
    // the gloss.
    p.setClipPath(ball);
    // For numbers above 8 the ball is ivory, and a band 1.1r tall across the middle in the ball's
    // colour forms the stripe.
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), number > 8 ? ivory : colour);
    if (number > 8)
        p.fillRect(QRectF(c.x() - r, c.y() - r * 0.55, 2 * r, r * 1.1), colour);
    if (number > 0) {
        p.setBrush(ivory);
        p.drawEllipse(c, r * 0.48, r * 0.48);
        QFont font("Liberation Sans");
        font.setBold(true);
        // Two-digit numbers use a smaller font: at r = 30 that is 15 px instead of 18 px.
        font.setPixelSize(int(r * (number > 9 ? 0.5 : 0.6)));
        p.setFont(font);
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
    }
    p.setPen(Qt::NoPen);
    // The gloss overlay is white at the highlight, clear across the middle and darkening towards
    // the rim, and it is laid over the whole ball.
    p.setBrush(radial(c - QPointF(r * 0.35, r * 0.4), r * 1.6,
                      {{0.0, QColor(255, 255, 255, 170)}, {0.2, QColor(255, 255, 255, 0)}, {0.75, QColor(0, 0, 0, 0)},
                       {1.0, QColor(0, 0, 0, 150)}}));
    p.drawEllipse(c, r, r);
    p.restore();
}

} // namespace

QImage flowerBed()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(404);

    p.fillRect(img.rect(), linear({0, 0}, {0, W},
                                  {{0.0, QColor(170, 210, 240)}, {0.15, QColor(190, 225, 170)}, {0.4, QColor(90, 160, 70)},
                                   {1.0, QColor(30, 80, 40)}}));
    // A translucent horizontal tint over the vertical sky-to-grass gradient warms the left side
    // and cools the right.
    p.fillRect(img.rect(), linear({0, 0}, {W, 0}, {{0.0, QColor(255, 230, 120, 110)}, {1.0, QColor(0, 60, 120, 110)}}));
    glow(p, {590, 30}, 120, QColor(255, 250, 200, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 110));
    p.drawPath(ridge(W, 110, 40, 120, 160, 405));
    // Blade height 6+30·y/W and pen width 1+y/400 both grow downwards, so nearer blades look
    // larger: halfway down a blade is 21 tall, and at y 400 it is 2 wide.
    for (int i = 0; i < 300; ++i) {
        const double x = rng.uniform(0, W), y = rng.uniform(110, W);
        const double h = 6 + 30 * (y / W);
        p.setPen(QPen(hsl(rng.uniform(80, 130), 0.6, rng.uniform(0.25, 0.5)), 1 + y / 400));
        p.drawLine(QPointF(x, y), QPointF(x + rng.uniform(-6, 6), y - h));
    }

    // A jittered grid of blooms growing larger towards the front.
    int n = 0;
    // Cells are 128 apart across from x 64 and 125 apart down from y 95, with ±30 and ±20 of
    // jitter. Each plant draws its stem, then its two leaves, then its bloom, so the bloom covers
    // the top of the stem. n counts all 25 plants.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col, ++n) {
            const double size = 24 + row * 9 + rng.uniform(-4, 6);
            const QPointF c(col * 128 + 64 + rng.uniform(-30, 30), 95 + row * 125 + rng.uniform(-20, 20));
            p.setPen(QPen(QColor(50, 110, 40), 3 + row));
            p.drawLine(c, c + QPointF(rng.uniform(-10, 10), W));
            // The leaves hang 1.6·size and 2.2·size below the bloom. The first points right and up
            // to 40 degrees upwards; the second points left.
            leaf(p, c + QPointF(0, size * 1.6), size * 1.2, rng.uniform(-40, 0), QColor(60, 140, 50));
            leaf(p, c + QPointF(0, size * 2.2), size * 1.1, rng.uniform(180, 220), QColor(70, 150, 60));
            // The kind cycles through (n·3+row)%5: n=0 in row 0 gives 0, n=1 in row 0 gives 3, and
            // n=5 in row 1 gives 1. The hue steps by 137.5 degrees per plant, so neighbouring
            // blooms differ in colour.
            flower(p, c, size, (n * 3 + row) % 5, n * 137.5, rng);
        }
    butterfly(p, {250, 60}, 26, QColor(60, 140, 240), -20);
    butterfly(p, {560, 300}, 30, QColor(250, 150, 30), 25);
    butterfly(p, {120, 470}, 22, QColor(240, 240, 80), 10);
    // A ladybird on the last leaf.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    // The body is centred at (420, 600) and the black head sits 12 px to its right.
    p.drawEllipse(QPointF(420, 600), 12, 10);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(432, 600), 5, 5);
    for (auto [dx, dy] : {std::pair{-5.0, -4.0}, {-3.0, 4.0}, {3.0, -3.0}})
        p.drawEllipse(QPointF(420 + dx, 600 + dy), 2.2, 2.2);
    p.end();
    settleAboutBands(img);
    return img;
}

QImage fruitBowl()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1010);

    // Wall with a faint wallpaper pattern and a window on the left.
    p.fillRect(img.rect(), linear({0, 0}, {W, 400}, {{0.0, QColor(220, 180, 120)}, {1.0, QColor(120, 70, 50)}}));
    p.setPen(Qt::NoPen);
    // Stars are spaced 56 apart across and 42 apart down, and odd rows shift by half a step (28)
    // to stagger the pattern.
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 12; ++i) {
            p.setBrush(QColor(255, 240, 200, 40));
            p.drawPolygon(starShape({i * 56.0 + (j % 2) * 28, j * 42.0 + 20}, 9, 4, 4));
        }
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(30, 30, 200, 260));
    p.setBrush(linear({40, 40}, {40, 280}, {{0.0, QColor(100, 160, 230)}, {1.0, QColor(220, 230, 240)}}));
    p.drawRect(QRectF(42, 42, 176, 236));
    p.setBrush(QColor(90, 140, 80));
    p.save();
    // The landscape and cloud are clipped to the glass only. The mullions are drawn after restore
    // so they lie on top; their centres, x 130 and y 160, are the middle of the glass.
    p.setClipRect(QRectF(42, 42, 176, 236));
    // The ridge is built in the glass's own coordinates, 176 wide with its base at 236, and then
    // moved to the glass corner (42, 42).
    p.drawPath(ridge(176, 200, 40, 60, 236, 1011).translated(42, 42));
    cloud(p, {110, 100}, 90, QColor(255, 255, 255, 230), QColor(200, 210, 230, 200), rng);
    p.restore();
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(125, 42, 10, 236));
    p.drawRect(QRectF(42, 155, 176, 10));
    // Sunlight falling from the window.
    p.setBrush(QColor(255, 250, 220, 45));
    // The beam runs from the top-left and bottom-right corners of the glass and fans out to y 640.
    p.drawPolygon(QPolygonF{{42, 42}, {218, 278}, {520, 640}, {160, 640}});

    // A framed picture of a sailing ship at the top right.
    p.setBrush(QColor(170, 130, 50));
    p.drawRect(QRectF(400, 40, 190, 150));
    p.setBrush(linear({410, 50}, {410, 180}, {{0.0, QColor(250, 190, 120)}, {1.0, QColor(60, 90, 140)}}));
    p.drawRect(QRectF(412, 52, 166, 126));
    p.setBrush(QColor(60, 30, 20));
    p.drawPolygon(QPolygonF{{450, 150}, {540, 150}, {530, 162}, {462, 162}});
    p.setBrush(QColor(245, 240, 220));
    p.drawPolygon(QPolygonF{{495, 75}, {495, 148}, {540, 148}});
    p.drawPolygon(QPolygonF{{490, 85}, {490, 148}, {458, 148}});

    // A round wall clock.
    const QPointF clock(370, 250);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(clock, 46, 46);
    p.setBrush(radial(clock, 40, {{0.0, QColor(255, 252, 240)}, {1.0, QColor(220, 210, 190)}}));
    p.drawEllipse(clock, 39, 39);
    p.setPen(QPen(QColor(40, 30, 30), 2));
    for (int h = 0; h < 12; ++h) {
        // a = h·π/6 with x from sin and y from −cos, so h = 0 is straight up and the hours run
        // clockwise. Each tick runs from radius 33 to 37, inside the 39 face.
        const double a = h * kPi / 6;
        p.drawLine(clock + QPointF(33 * std::sin(a), -33 * std::cos(a)), clock + QPointF(37 * std::sin(a), -37 * std::cos(a)));
    }
    p.setPen(QPen(QColor(40, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The hour hand points up and to the right at 45 degrees, about 20 long; the minute hand
    // points down, 31 long.
    p.drawLine(clock, clock + QPointF(14, -14));
    p.setPen(QPen(QColor(40, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clock, clock + QPointF(-8, 30));
    p.setPen(Qt::NoPen);

    // Wooden table top with grain.
    const QRectF table(0, 400, W, 240);
    p.fillRect(table, linear(table.topLeft(), table.bottomLeft(), {{0.0, QColor(150, 90, 50)}, {1.0, QColor(90, 50, 30)}}));
    // There are 40 grain lines, 6 apart from y 405. Each is a polyline sampled every 20 px and
    // shifted by 6·(fbm−0.5). The row index times 0.7 feeds fbm's second coordinate, so the rows
    // differ.
    for (int i = 0; i < 40; ++i) {
        const double y = 405 + i * 6;
        QPainterPath grain(QPointF(0, y));
        for (double x = 0; x <= W; x += 20)
            grain.lineTo(x, y + 6 * (fbm(x / 80, i * 0.7, 3, 1012) - 0.5));
        p.setPen(QPen(QColor(70, 40, 20, 90), 1));
        // With no brush, the open grain path is only stroked and not filled.
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    // The grain loop left a pen set, and the cloth must be filled without an outline.
    p.setPen(Qt::NoPen);

    // Blue cloth draped over the right side of the table.
    QPainterPath cloth(QPointF(400, 420));
    cloth.cubicTo(480, 400, 560, 430, W, 410);
    cloth.lineTo(W, W);
    cloth.lineTo(460, W);
    cloth.cubicTo(480, 560, 380, 500, 400, 420);
    p.setBrush(linear({400, 420}, {W, W}, {{0.0, QColor(60, 120, 200)}, {0.5, QColor(30, 70, 150)}, {1.0, QColor(20, 40, 100)}}));
    p.drawPath(cloth);
    p.setPen(QPen(QColor(150, 200, 255, 110), 4));
    // The fold highlights start 40 apart at the top and end 35 apart at the bottom, so they splay
    // slightly.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(440 + i * 40, 430), QPointF(480 + i * 35, W));
    p.setPen(Qt::NoPen);

    // A vase of flowers on the right.
    p.setBrush(linear({520, 300}, {600, 300}, {{0.0, QColor(200, 220, 230)}, {1.0, QColor(90, 120, 140)}}));
    p.drawEllipse(QRectF(515, 310, 90, 110));
    p.drawRect(QRectF(540, 270, 40, 60));
    p.setPen(QPen(QColor(40, 110, 40), 3));
    // All five stems meet at the neck (560, 280) and end at the bloom centres drawn below; every
    // other bloom sits 25 lower.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(560, 280), QPointF(510 + i * 28, 215 + (i % 2) * 25));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i)
        flower(p, {510.0 + i * 28, 215.0 + (i % 2) * 25}, 18, i % 2 ? 0 : 4, 300 + i * 40, rng);

    // The bowl, then the fruit piled in and around it.
    roundFruit(p, {230, 390}, 48, QColor(200, 30, 30));
    stalk(p, {232, 345}, 14);
    roundFruit(p, {330, 380}, 50, QColor(240, 140, 20));
    roundFruit(p, {290, 330}, 40, QColor(130, 190, 40));
    stalk(p, {290, 292}, 12);
    for (int i = 0; i < 14; ++i)
        roundFruit(p, {410.0 + (i % 4) * 16 - (i / 4) * 5, 340.0 + (i / 4) * 18}, 11, QColor(110, 40, 120));
    QPainterPath banana(QPointF(150, 400));
    // The lower curve goes out and the flatter upper curve returns to the start, closing a
    // crescent.
    banana.cubicTo(170, 460, 300, 470, 360, 420);
    banana.cubicTo(300, 440, 190, 440, 150, 400);
    p.setBrush(linear({150, 400}, {360, 460}, {{0.0, QColor(240, 220, 60)}, {1.0, QColor(200, 170, 30)}}));
    p.drawPath(banana);
    p.setBrush(linear({150, 410}, {450, 410}, {{0.0, QColor(240, 240, 235)}, {0.5, QColor(200, 60, 60)}, {1.0, QColor(120, 30, 30)}}));
    // Qt angles are in sixteenths of a degree; starting at 180 and spanning 180 gives the lower
    // half of the ellipse. It is drawn after the fruit and banana, so it covers their bottoms and
    // they seem to sit inside.
    p.drawChord(QRectF(140, 330, 330, 170), 180 * 16, 180 * 16);
    p.setBrush(QColor(255, 230, 120));
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(170 + i * 37, 450 + 18 * std::sin(i * kPi / 7)), 5, 5);

    // On the table: a pear, a lemon, cherries and a knife.
    roundFruit(p, {110, 540}, 40, QColor(200, 190, 60));
    roundFruit(p, {110, 495}, 26, QColor(200, 190, 60));
    stalk(p, {112, 470}, 12);
    p.setBrush(radial({300, 565}, 60, {{0.0, QColor(255, 250, 150)}, {1.0, QColor(220, 180, 20)}}));
    p.drawEllipse(QRectF(250, 540, 100, 60));
    for (auto [x, y] : {std::pair{200.0, 600.0}, {225.0, 610.0}}) {
        roundFruit(p, {x, y}, 12, QColor(170, 10, 30));
        p.setPen(QPen(QColor(60, 90, 30), 2));
        // Both cherry stems meet at (212, 565). The pen is cleared after each one so no outline is
        // drawn around later shapes.
        p.drawLine(QPointF(x, y - 10), QPointF(212, 565));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(190, 195, 205));
    // The blade tapers to the left, and the handle butts onto its wide right end.
    p.drawPolygon(QPolygonF{{360, 610}, {470, 590}, {470, 600}, {365, 616}});
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(470, 586, 50, 14));
    p.end();
    settleAboutBands(img);
    return img;
}

QImage billiards()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    Rng rng(1717);

    // Rails, then the felt lit by a lamp over the middle.
    p.fillRect(img.rect(), linear({0, 0}, {W, W}, {{0.0, QColor(120, 60, 30)}, {1.0, QColor(60, 30, 15)}}));
    // The felt is inset 36 on every side, so the first gradient shows only as the rails.
    const QRectF felt(36, 36, W - 72, W - 72);
    p.fillRect(felt, radial({300, 280}, 460, {{0.0, QColor(60, 170, 90)}, {0.6, QColor(20, 110, 60)}, {1.0, QColor(10, 50, 35)}}));
    p.fillRect(felt, linear({0, 0}, {W, 0}, {{0.0, QColor(0, 60, 120, 50)}, {1.0, QColor(120, 120, 0, 40)}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 230, 200));
    // Marks go at multiples of 80 on all four rails, 18 in from the edge. i = 4 is skipped,
    // leaving six per rail.
    for (int i = 1; i < 8; ++i) {
        if (i == 4)
            continue;
        for (auto at : {QPointF(i * 80, 18), QPointF(i * 80, W - 18), QPointF(18, i * 80), QPointF(W - 18, i * 80)})
            p.drawPolygon(starShape(at, 5, 5, 4));
    }
    p.setBrush(QColor(10, 10, 10));
    // There are six pockets: the four corners and the middle of the left and right sides at W/2.
    for (auto at : {QPointF(40, 40), QPointF(W - 40, 40), QPointF(40, W - 40), QPointF(W - 40, W - 40), QPointF(40, W / 2),
                    QPointF(W - 40, W / 2)})
        p.drawEllipse(at, 24, 24);
    p.setPen(QPen(QColor(255, 255, 255, 80), 2));
    p.drawLine(QPointF(36, 480), QPointF(W - 36, 480));
    p.setBrush(Qt::NoBrush);
    // The arc's box is centred on (320, 480), on the line, and a span from 0 to 180·16 draws the
    // upper half.
    p.drawArc(QRectF(240, 400, 160, 160), 0, 180 * 16);

    // The cue and a cube of chalk.
    p.setPen(Qt::NoPen);
    p.setBrush(linear({420, 620}, {640, 420}, {{0.0, QColor(240, 220, 170)}, {0.7, QColor(160, 90, 40)}, {1.0, QColor(40, 20, 10)}}));
    // The butt end is 8 wide at the bottom edge; the tip end is 16 tall at x = W.
    p.drawPolygon(QPolygonF{{390, 640}, {398, 640}, {W, 400}, {W, 384}});
    p.setBrush(QColor(60, 120, 200));
    p.drawRect(QRectF(100, 400, 18, 18));

    // One ball in each sixteenth of the table.
    const int order[] = {9, 3, 14, 7, 1, 12, 0, 5, 11, 8, 6, 15, 4, 13, 2, 10};
    for (int i = 0; i < 16; ++i) {
        // Cells are 160 apart from 80, and the jitter is ±25. Neighbouring centres stay at least
        // 110 apart, so balls of radius 30 never overlap.
        const QPointF c(80 + (i % 4) * 160 + rng.uniform(-25, 25), 80 + (i / 4) * 160 + rng.uniform(-25, 25));
        poolBall(p, c, 30, order[i]);
    }
    p.end();
    settleAboutBands(img);
    return img;
}
