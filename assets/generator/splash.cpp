// The splash background: a lake at dawn, light above for the dark title and red note, dark water below for the yellow line.
#include "scenes.h"
#include "scenery.h"

QImage splash()
{
    constexpr int width = 590, height = 393, waterTop = 280;
    QImage img = newCanvas(width, height);
    QPainter p;
    beginPainting(p, img);
    Rng rng(1);

    p.fillRect(img.rect(), linear({0, 0}, {0, waterTop},
                                  {{0.0, QColor(250, 240, 215)}, {0.45, QColor(248, 218, 180)},
                                   {0.8, QColor(236, 170, 140)}, {1.0, QColor(200, 120, 100)}}));
    glow(p, {440, waterTop}, 260, QColor(255, 220, 150, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 70));
    p.drawPath(ridge(width, 260, 90, 170, waterTop, 2));
    p.setBrush(QColor(15, 25, 45));
    p.drawPath(ridge(width, 282, 45, 90, waterTop, 3));
    // A few lit windows of a far village.
    for (int i = 0; i < 14; ++i)
        glow(p, {rng.uniform(330, 520), rng.uniform(262, 276)}, rng.uniform(2, 4), QColor(255, 210, 120, 230));

    p.end();
    reflect(img, waterTop, QColor(8, 12, 35), 0.6);
    beginPainting(p, img);
    ripples(p, QRectF(0, waterTop + 3, width, height - waterTop), 90, QColor(160, 170, 230), rng);
    return img;
}
