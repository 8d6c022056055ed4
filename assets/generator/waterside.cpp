// Puzzle pictures by the water: a seaside, a moonlit lake, a tropical island at sunset.
#include "aboutbands.h"
#include "scenes.h"
#include "scenery.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// W is used both as the right edge for x and as the bottom edge for y, so the shapes below assume
// a square canvas of side kSide.
constexpr double W = kSide;

// Draws a small boat whose hull top sits 0.12·size above the waterline and whose mast rises a
// further size. With size 40, the deck spans 20 each side at 4.8 above the waterline, and the mast
// top is 44.8 above it. Pen and brush are saved and restored, so callers keep their own.
void sailboat(QPainter &p, QPointF waterline, double size, const QColor &sail)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The hull is a trapezoid: the deck spans ±0.5·size, and the keel line is narrower and
    // off-centre (−0.38 to +0.35).
    QPolygonF hull{waterline + QPointF(-size * 0.5, -size * 0.12), waterline + QPointF(size * 0.5, -size * 0.12),
                   waterline + QPointF(size * 0.35, 0), waterline + QPointF(-size * 0.38, 0)};
    p.setBrush(QColor(110, 60, 40));
    p.drawPolygon(hull);
    // The mast width is 0.03·size but never below 1 pixel. Size 25 gives 0.75, so the width is
    // clamped to 1.
    p.setPen(QPen(QColor(70, 50, 40), std::max(1.0, size * 0.03)));
    const QPointF mast = waterline + QPointF(0, -size * 0.12);
    p.drawLine(mast, mast - QPointF(0, size));
    p.setPen(Qt::NoPen);
    // The gradient runs across the main sail's width, from lighter at the mast to darker at its
    // outer corner.
    p.setBrush(linear(mast, mast + QPointF(size * 0.5, 0), {{0.0, sail.lighter(120)}, {1.0, sail.darker(115)}}));
    // The main sail is a triangle right of the mast, from 0.95·size up to a foot 0.45·size to the
    // right. Its first point is the mast top shifted 2 pixels right, written as a subtraction of
    // (−2, ·).
    p.drawPolygon(QPolygonF{mast - QPointF(-2, size * 0.95), mast + QPointF(size * 0.45, -size * 0.08),
                            mast + QPointF(2, -size * 0.08)});
    p.setBrush(sail.darker(130));
    // The foresail sits left of the mast, lower and narrower than the main sail, in a flat darker
    // shade.
    p.drawPolygon(QPolygonF{mast - QPointF(2, size * 0.8), mast - QPointF(size * 0.32, size * 0.08),
                            mast - QPointF(2, size * 0.08)});
    p.restore();
}

// Draws a palm silhouette in one colour. lean is the top's sideways offset as a fraction of
// height: lean 0.25 with height 150 puts the crown 37.5 right of the foot.
void palm(QPainter &p, QPointF foot, double height, double lean, const QColor &colour)
{
    p.save();
    QPainterPath trunk(foot);
    const QPointF top = foot + QPointF(lean * height, -height);
    // The control point takes only a fifth of the lean at 0.6·height, so the trunk stays upright
    // low down and bends toward the crown.
    trunk.quadTo(foot + QPointF(lean * height * 0.2, -height * 0.6), top);
    // The trunk width scales with height: height 150 gives a stroke of 7.5.
    p.setPen(QPen(colour, height * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 7; ++i) {
        // Seven fronds fan over the upper half-circle, from −0.05π (i = 0, pointing right) to
        // −0.95π (i = 6, pointing left).
        const double a = -std::numbers::pi * (0.05 + 0.9 * i / 6.0);
        // The vertical reach is 0.2·height·sin(a) plus a 0.18·height droop. The middle frond (sin
        // = −1) ends just above the crown at −0.02·height, while the outermost (sin ≈ −0.16) hang
        // about 0.15·height below it.
        const QPointF tip = top + QPointF(std::cos(a) * height * 0.45, std::sin(a) * height * 0.2 + height * 0.18);
        // Each frond's midpoint is raised 0.12·height above the straight line to its tip, so the
        // fronds arch.
        const QPointF mid = top + (tip - top) * 0.5 + QPointF(0, -height * 0.12);
        QPainterPath frond(top);
        // The two curves bow 0.04·height above and below the midpoint and return to the crown,
        // closing a leaf shape about 0.08·height thick.
        frond.quadTo(mid + QPointF(0, -height * 0.04), tip);
        frond.quadTo(mid + QPointF(0, height * 0.04), top);
        p.drawPath(frond);
    }
    p.restore();
}

} // namespace

QImage seaside()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    // Fixed seed. The clouds, ripples, cliff lines and grass below all draw from this one rng in
    // order, so adding, removing or reordering a draw changes every later random shape.
    Rng rng(202);

    // The sky gradient ends at y 300, where the sea rectangle begins.
    p.fillRect(img.rect(), linear({0, 0}, {0, 300}, {{0.0, QColor(25, 80, 170)}, {1.0, QColor(175, 215, 240)}}));
    glow(p, {110, 90}, 220, QColor(255, 245, 200, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(110, 90), 36, 36);
    // Each tuple is a cloud's x, y and width.
    for (auto [x, y, w] : {std::tuple{330.0, 70.0, 220.0}, {540.0, 130.0, 160.0}, {250.0, 200.0, 120.0},
                           {470.0, 30.0, 140.0}})
        cloud(p, {x, y}, w, QColor(255, 255, 255, 240), QColor(170, 185, 215, 220), rng);
    for (auto [x, y, s] : {std::tuple{230.0, 130.0, 22.0}, {270.0, 110.0, 16.0}, {420.0, 180.0, 26.0}, {60.0, 220.0, 14.0}})
        bird(p, {x, y}, s, QColor(60, 60, 80));

    // Sea: deep at the horizon, turquoise near the shore.
    const QRectF sea(0, 300, W, 340);
    p.fillRect(sea, linear({0, 300}, {0, 600},
                           {{0.0, QColor(20, 60, 120)}, {0.5, QColor(30, 120, 160)}, {1.0, QColor(60, 200, 190)}}));
    // A second, translucent left-to-right wash over the sea: warm on the sunny left, cool on the
    // right.
    p.fillRect(sea, linear({0, 0}, {W, 0}, {{0.0, QColor(255, 240, 200, 60)}, {1.0, QColor(0, 30, 60, 60)}}));
    ripples(p, QRectF(0, 305, W, 320), 260, QColor(230, 250, 255), rng);

    p.setBrush(QColor(70, 110, 90));
    p.drawPath(ridge(260, 302, 30, 70, 302, 41));

    // The cliff runs from the right edge at y 470 in to x 560, curves up to (470, 330), then bends
    // to meet the right edge again at y 270.
    QPainterPath cliff(QPointF(W, 470));
    cliff.lineTo(560, 470);
    cliff.cubicTo(520, 430, 490, 380, 470, 330);
    cliff.cubicTo(480, 300, 500, 290, 520, 282);
    cliff.lineTo(W, 270);
    cliff.closeSubpath();
    p.setBrush(linear({470, 280}, {W, 470}, {{0.0, QColor(150, 120, 90)}, {1.0, QColor(80, 60, 50)}}));
    p.drawPath(cliff);
    p.setPen(QPen(QColor(70, 55, 45), 2));
    // Twelve strata lines, 14 apart from y 300 to 454. Their starts step 4 right per row plus up
    // to 20 of jitter, and their ends fall between x 560 and 630.
    for (int i = 0; i < 12; ++i) {
        const double y = 300 + i * 14;
        p.drawLine(QPointF(500 + i * 4 + rng.uniform(0, 20), y), QPointF(560 + rng.uniform(0, 70), y + 6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 140, 60));
    // A grass cap over the cliff top, hiding where the cliff path's upper edge meets the
    // lighthouse base.
    p.drawEllipse(QRectF(505, 268, 140, 26));

    // Lighthouse with red and white bands.
    const QPointF base(575, 280);
    // Five tapered bands of 28 each, rising from y 280 to 140. The half-width shrinks by 2.2 per
    // band, from 22 at the foot to 11 at the top.
    for (int i = 0; i < 5; ++i) {
        const double y0 = base.y() - i * 28, y1 = y0 - 28;
        const double w0 = 22 - i * 2.2, w1 = 22 - (i + 1) * 2.2;
        // Even bands are red and odd bands white, so the bottom, middle and top bands are red.
        p.setBrush(i % 2 ? QColor(245, 245, 240) : QColor(200, 40, 40));
        p.drawPolygon(QPolygonF{{base.x() - w0, y0}, {base.x() + w0, y0}, {base.x() + w1, y1}, {base.x() - w1, y1}});
    }
    p.setBrush(QColor(40, 40, 50));
    // The lamp room sits on the top band (y 120 to 140). The lit window is drawn after the glow so
    // the glow does not wash it out.
    p.drawRect(QRectF(base.x() - 14, base.y() - 160, 28, 20));
    glow(p, {base.x(), base.y() - 150}, 60, QColor(255, 250, 180, 200));
    p.setBrush(QColor(255, 250, 200));
    p.drawRect(QRectF(base.x() - 9, base.y() - 156, 18, 12));
    p.setBrush(QColor(160, 30, 30));
    // The roof rises from y 120 to a point at y 98.
    p.drawPolygon(QPolygonF{{base.x() - 18, base.y() - 160}, {base.x() + 18, base.y() - 160}, {base.x(), base.y() - 182}});

    // Boats lower on the water are drawn larger: 25 and 40 near the horizon, 95 at y 440.
    sailboat(p, {330, 330}, 40, QColor(255, 250, 240));
    sailboat(p, {150, 380}, 70, QColor(240, 90, 60));
    sailboat(p, {400, 440}, 95, QColor(250, 210, 60));
    sailboat(p, {70, 315}, 25, QColor(120, 200, 255));

    // Beach across the bottom left, with a band of foam.
    QPainterPath beach(QPointF(0, 470));
    // The beach's top edge curves from y 470 on the left to y 600 on the right. The rest of the
    // path runs along the canvas border.
    beach.cubicTo(160, 520, 380, 560, W, 600);
    beach.lineTo(W, W);
    beach.lineTo(0, W);
    beach.closeSubpath();
    // The white pen strokes the whole outline of the beach path, which shows as the foam line
    // along the sand's curved edge.
    p.setPen(QPen(QColor(255, 255, 255, 200), 6));
    p.setBrush(linear({0, 470}, {W, W}, {{0.0, QColor(245, 220, 160)}, {1.0, QColor(215, 170, 110)}}));
    p.drawPath(beach);
    p.setPen(Qt::NoPen);

    // Umbrella, castle, star fish and shells spread along the sand.
    p.setPen(QPen(QColor(90, 70, 50), 3));
    p.drawLine(QPointF(95, 510), QPointF(110, 620));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(30, 120, 220));
        // drawPie takes angles in sixteenths of a degree. Six 30° slices cover the upper half of
        // the canvas-top ellipse; for example, i = 2 starts at 960 (60°) and spans 480 (30°).
        p.drawPie(QRectF(30, 470, 130, 80), 16 * (i * 30), 16 * 30);
    }
    p.setBrush(QColor(230, 70, 90));
    p.drawRect(QRectF(150, 590, 80, 36));
    p.setBrush(QColor(200, 160, 100));
    // Three castle towers stand on the wide base drawn next.
    for (double x : {280.0, 310.0, 340.0})
        p.drawRect(QRectF(x, 575, 22, 40));
    p.drawRect(QRectF(275, 595, 92, 25));
    p.setBrush(QColor(230, 110, 60));
    p.drawPolygon(starShape({470, 615}, 18, 7, 5, 0.3));
    p.setBrush(QColor(250, 230, 220));
    p.drawEllipse(QRectF(540, 620, 14, 10));
    p.drawEllipse(QRectF(400, 600, 10, 8));
    p.setBrush(QColor(80, 160, 80));
    // Grass blades have bases 6 apart along y 640 but apexes 9 apart, so the tuft fans out to the
    // right. The apex heights are random between 575 and 605.
    for (int i = 0; i < 10; ++i)
        p.drawPolygon(QPolygonF{{10.0 + i * 6, 640}, {16.0 + i * 6, 640}, {4.0 + i * 9, 575.0 + rng.uniform(0, 30)}});
    // The painter is ended before the image is handed to settleAboutBands.
    p.end();
    settleAboutBands(img);
    return img;
}

QImage moonlitLake()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    // Fixed seed for the stars, clouds, ripples, reeds and fireflies, which all draw from this rng
    // in order.
    Rng rng(1313);

    p.fillRect(img.rect(), linear({0, 0}, {0, 360},
                                  {{0.0, QColor(10, 15, 50)}, {0.6, QColor(40, 50, 120)}, {1.0, QColor(200, 120, 110)}}));
    p.fillRect(QRect(0, 0, kSide, 360), linear({0, 0}, {W, 0}, {{0.0, QColor(60, 20, 90, 150)}, {1.0, QColor(0, 60, 90, 130)}}));
    // Painting ends here so that mountainRange can work on img directly. Painting resumes on the
    // same image right after.
    stars(p, QRectF(0, 0, W, 280), 220, rng, 2.5);

    cloud(p, {560, 190}, 150, QColor(110, 110, 170, 120), QColor(40, 40, 90, 120), rng);
    cloud(p, {95, 85}, 150, QColor(90, 90, 150, 110), QColor(30, 30, 80, 100), rng);
    glow(p, {585, 55}, 26, QColor(255, 240, 200, 220));
    glow(p, {250, 190}, 22, QColor(220, 235, 255, 220));
    // A shooting star.
    p.setPen(QPen(linear({200, 40}, {300, 95}, {{0.0, QColor(255, 255, 255, 0)}, {1.0, QColor(255, 255, 240, 230)}}), 2.5,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 40), QPointF(300, 95));
    p.setPen(Qt::NoPen);

    p.end();
    mountainRange(img, {365, 190, 170, 1315, 1.4, QColor(110, 100, 160), QColor(35, 35, 75), 250, QColor(200, 205, 235)}, 370);
    beginPainting(p, img);
    const QPainterPath hills = ridge(W, 360, 90, 200, 370, 313);
    p.setBrush(QColor(30, 30, 60));
    p.drawPath(hills);
    const QPainterPath near = ridge(W, 372, 40, 90, 380, 314);
    p.setBrush(QColor(20, 25, 40));
    p.drawPath(near);
    // Ten pines, at x 430 to 628 in steps of 22. sin of the pixel x jitters each foot by up to 8,
    // and fbm varies the height from a base of 40.
    for (double x = 430; x < 640; x += 22)
        pine(p, {x, 372 - 8 * std::sin(x)}, 40 + 25 * fbm(x / 20, 1, 2, 3), QColor(15, 30, 35));

    const QRectF lake(0, 370, W, 270);
    // The top of the lake repeats the pink of the sky's horizon, and the water darkens toward the
    // bottom.
    p.fillRect(lake, linear(lake.topLeft(), lake.bottomLeft(),
                            {{0.0, QColor(150, 100, 120)}, {0.3, QColor(40, 50, 110)}, {1.0, QColor(10, 15, 45)}}));
    p.fillRect(lake, linear({0, 0}, {W, 0}, {{0.0, QColor(110, 60, 130, 90)}, {0.6, QColor(20, 90, 120, 90)}, {1.0, QColor(150, 90, 50, 90)}}));
    // A warm column of ripples at x 130 to 240, drawn before the lake-wide ripples.
    ripples(p, QRectF(130, 380, 110, 240), 90, QColor(255, 245, 210), rng);
    ripples(p, lake, 120, QColor(140, 150, 220), rng);

    // A wooded islet, a cottage on the far shore and a jetty on the right.
    p.setBrush(QColor(20, 28, 40));
    p.drawEllipse(QRectF(250, 388, 120, 22));
    for (auto [x, h] : {std::pair{275.0, 45.0}, {300.0, 65.0}, {330.0, 50.0}, {350.0, 32.0}})
        pine(p, {x, 398}, h, QColor(18, 35, 40));
    house(p, QRectF(545, 336, 40, 28), QColor(60, 50, 60), QColor(40, 30, 40), QColor(255, 210, 120));
    glow(p, {557, 347}, 22, QColor(255, 200, 110, 140));
    // The ripples below the cottage use its window colour, as a reflection of the lit window.
    ripples(p, QRectF(540, 380, 50, 60), 15, QColor(255, 210, 120), rng);
    p.setBrush(QColor(70, 50, 40));
    // The jetty deck reaches past the right edge. Its three posts hang below it, and a lamp post
    // stands on top with the glow at its head.
    p.drawRect(QRectF(520, 535, 130, 12));
    for (double x : {525.0, 565.0, 605.0})
        p.drawRect(QRectF(x, 545, 7, 45));
    p.drawRect(QRectF(526, 480, 5, 55));
    glow(p, {528, 478}, 35, QColor(255, 210, 120, 200));
    // Water lilies.
    for (auto [x, y, r] : {std::tuple{240.0, 560.0, 16.0}, {290.0, 590.0, 20.0}, {200.0, 610.0, 14.0}, {330.0, 545.0, 12.0},
                                {420.0, 600.0, 18.0}, {385.0, 575.0, 12.0}}) {
        p.setBrush(QColor(40, 90, 60));
        // The pie starts at 20° and spans 320°, leaving a 40° notch facing right, like a lily
        // pad's slit. The height of 0.9·r flattens the pad into perspective.
        p.drawPie(QRectF(x - r, y - r * 0.45, 2 * r, r * 0.9), 20 * 16, 320 * 16);
        p.setBrush(QColor(250, 190, 220));
        p.drawPolygon(starShape({x + r * 0.2, y - r * 0.2}, r * 0.45, r * 0.2, 6));
    }

    // Rowing boat with a lantern.
    p.setBrush(QColor(70, 40, 30));
    // The hull is a trapezoid. The lantern pole at x 470 rises 30 above the gunwale, and the
    // lantern's glow and ripples follow below.
    p.drawPolygon(QPolygonF{{380, 470}, {480, 470}, {465, 488}, {395, 488}});
    p.setPen(QPen(QColor(50, 30, 20), 2));
    p.drawLine(QPointF(470, 470), QPointF(470, 440));
    p.setPen(Qt::NoPen);
    glow(p, {470, 436}, 40, QColor(255, 200, 100, 200));
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(QPointF(470, 436), 5, 6);
    ripples(p, QRectF(440, 490, 60, 70), 20, QColor(255, 200, 100), rng);

    // Reeds along the left and bottom edges.
    for (int i = 0; i < 70; ++i) {
        // The first 40 reeds crowd the left edge and stand tall (80 to 200). The last 30 are short
        // (20 to 60) along the bottom from x 150.
        const double x = i < 40 ? rng.uniform(0, 150) : rng.uniform(150, 640);
        const double foot = i < 40 ? rng.uniform(560, 650) : rng.uniform(615, 650);
        const double h = i < 40 ? rng.uniform(80, 200) : rng.uniform(20, 60);
        p.setPen(QPen(QColor(20, 35, 30), rng.uniform(1.5, 3)));
        p.drawLine(QPointF(x, foot), QPointF(x + rng.uniform(-15, 15), foot - h));
        // About 30% of reeds get a brown head, drawn vertically at the foot's x between 0.65 and
        // 0.8 of the reed's height.
        if (rng.chance(0.3)) {
            p.setPen(QPen(QColor(70, 45, 30), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, foot - h * 0.8), QPointF(x, foot - h * 0.65));
        }
    }
    p.setPen(Qt::NoPen);
    // Thirty small glows, with radii 3 to 7, scattered between y 500 and 620.
    for (int i = 0; i < 30; ++i)
        glow(p, {rng.uniform(0, 640), rng.uniform(500, 620)}, rng.uniform(3, 7), QColor(220, 255, 120, 200));
    p.end();
    settleAboutBands(img);
    hazeAboutText(img, {QColor(232, 240, 248), QColor(250, 246, 222), {3, 9}, 13});
    // The crescent moon stands where the closing animation draws its circle and points its arrow; it keeps
    // its light over the darkened sky.
    beginPainting(p, img);
    const QPointF moon(440, 104);
    glow(p, moon, 60, QColor(220, 230, 255, 110));
    p.setBrush(QColor(250, 245, 220));
    p.drawEllipse(moon, 25, 25);
    p.setBrush(QColor(26, 32, 80));
    // The crescent comes from covering the disc with a flat-coloured disc offset up and to the
    // right. That colour has to match the sky behind the moon, so changing the sky gradients or
    // the haze makes the covering disc show.
    p.drawEllipse(moon + QPointF(11, -8), 22, 22);
    return img;
}

QImage islandSunset()
{
    QImage img = newCanvas();
    QPainter p;
    beginPainting(p, img);
    // Fixed seed for the clouds and ripples, drawn in order from this rng.
    Rng rng(2020);

    p.fillRect(img.rect(), linear({0, 0}, {0, 380},
                                  {{0.0, QColor(60, 20, 90)}, {0.45, QColor(200, 60, 90)}, {0.8, QColor(255, 150, 60)},
                                   {1.0, QColor(255, 220, 120)}}));
    // The glow and the sun share the centre (230, 380), which is exactly the horizon where the sea
    // begins.
    glow(p, {230, 380}, 300, QColor(255, 210, 110, 200));
    for (auto [x, y, w] : {std::tuple{120.0, 90.0, 230.0}, {420.0, 60.0, 260.0}, {560.0, 200.0, 180.0},
                           {330.0, 250.0, 150.0}, {40.0, 260.0, 110.0}})
        cloud(p, {x, y}, w, QColor(255, 190, 120, 220), QColor(130, 40, 90, 220), rng);
    p.setPen(Qt::NoPen);
    p.setBrush(radial({230, 380}, 80, {{0.0, QColor(255, 250, 200)}, {1.0, QColor(255, 200, 90)}}));
    // Half the sun disc lies below y 380. The sea painted next covers that half, leaving a sun
    // half-set on the horizon.
    p.drawEllipse(QPointF(230, 380), 70, 70);

    const QRectF sea(0, 380, W, 260);
    p.fillRect(sea, linear(sea.topLeft(), sea.bottomLeft(),
                           {{0.0, QColor(230, 110, 80)}, {0.4, QColor(120, 50, 100)}, {1.0, QColor(30, 20, 70)}}));
    p.fillRect(sea, linear({0, 0}, {W, 0}, {{0.0, QColor(0, 0, 40, 60)}, {1.0, QColor(40, 0, 60, 80)}}));
    // Warm ripples under the sun's span (x 160 to 300) form its reflection before the general
    // ripples.
    ripples(p, QRectF(150, 385, 170, 250), 140, QColor(255, 230, 140), rng);
    ripples(p, sea, 120, QColor(255, 160, 140), rng);

    // The island and its palms are dark against the glow.
    QPainterPath island(QPointF(380, 392));
    // The island and the spit below run to W + 5, so their shapes carry past the right edge rather
    // than ending on it.
    island.cubicTo(430, 330, 560, 320, W + 5, 340);
    island.lineTo(W + 5, 395);
    island.closeSubpath();
    p.setBrush(QColor(40, 20, 40));
    p.drawPath(island);
    // Three palms lean different ways. The tallest, at 200 and leaning left, stands in the middle.
    palm(p, {470, 360}, 150, 0.25, QColor(35, 15, 35));
    palm(p, {540, 345}, 200, -0.15, QColor(30, 12, 30));
    palm(p, {610, 350}, 120, 0.3, QColor(38, 18, 38));
    p.setBrush(QColor(35, 15, 35));
    p.drawPolygon(QPolygonF{{400, 385}, {440, 350}, {480, 385}});

    sailboat(p, {90, 410}, 70, QColor(60, 25, 60));
    // Dolphins leaping in an arc.
    for (auto [x, y, s] : {std::tuple{300.0, 470.0, 1.0}, {380.0, 500.0, 0.8}}) {
        // Each body is closed by two curves: an upper arc from the tail (x − 40s, y) to the nose
        // (x + 40s, y − 5s), and a flatter lower arc back. With s = 0.8, the dolphin is 64 wide.
        QPainterPath dolphin(QPointF(x - 40 * s, y));
        dolphin.cubicTo(x - 20 * s, y - 40 * s, x + 20 * s, y - 40 * s, x + 40 * s, y - 5 * s);
        dolphin.cubicTo(x + 15 * s, y - 25 * s, x - 15 * s, y - 22 * s, x - 40 * s, y);
        p.setBrush(QColor(40, 20, 60));
        p.drawPath(dolphin);
        // The dorsal fin is a triangle rising 15·s above the back.
        p.drawPolygon(QPolygonF{{x - 5 * s, y - 30 * s}, {x + 8 * s, y - 45 * s}, {x + 8 * s, y - 30 * s}});
    }
    for (auto [x, y, sp] : {std::tuple{380.0, 160.0, 20.0}, {410.0, 140.0, 16.0}, {440.0, 170.0, 14.0}})
        bird(p, {x, y}, sp, QColor(50, 20, 50));

    // A sandy spit in the bottom right with a hut.
    QPainterPath spit(QPointF(300, W + 5));
    spit.cubicTo(400, 560, 520, 540, W + 5, 530);
    spit.lineTo(W + 5, W + 5);
    spit.closeSubpath();
    p.setBrush(linear({300, 530}, {W, W}, {{0.0, QColor(160, 90, 80)}, {1.0, QColor(80, 40, 50)}}));
    p.drawPath(spit);
    p.setBrush(QColor(60, 30, 30));
    // The hut's body spans x 520 to 590. The roof overhangs it by 15 each side and peaks at (555,
    // 460), and the glow marks a lit doorway.
    p.drawRect(QRectF(520, 500, 70, 50));
    p.setBrush(QColor(120, 70, 40));
    p.drawPolygon(QPolygonF{{505, 505}, {605, 505}, {555, 460}});
    glow(p, {540, 520}, 25, QColor(255, 200, 90, 220));
    p.end();
    settleAboutBands(img);
    return img;
}
