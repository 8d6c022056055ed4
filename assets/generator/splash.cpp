// The splash background: a calm evening lake, dark enough for the title drawn over it.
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
                                  {{0.0, QColor(8, 12, 40)}, {0.55, QColor(25, 35, 85)}, {0.85, QColor(70, 50, 100)},
                                   {1.0, QColor(170, 90, 70)}}));
    stars(p, QRectF(0, 0, width, 200), 120, rng, 1.8);
    glow(p, {440, waterTop}, 260, QColor(255, 140, 70, 110));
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

    // Faint seams of a four by four puzzle over the whole scene.
    p.setPen(QPen(QColor(255, 230, 180, 28), 1.5));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(width * i / 4.0, 0), QPointF(width * i / 4.0, height));
        p.drawLine(QPointF(0, height * i / 4.0), QPointF(width, height * i / 4.0));
    }
    return img;
}
