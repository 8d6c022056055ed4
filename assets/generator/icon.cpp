// The program icon: a picture cut into 4 x 4 tiles, one tile lifted out of place and marked.
#include "icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // The board: a rounded frame holding a sunset picture cut into tiles.
    QPainterPath board;
    board.addRoundedRect(QRectF(8, 8, 240, 240), 28, 28);
    p.fillPath(board, QColor(40, 44, 64));
    QLinearGradient sky(0, 24, 0, 232);
    sky.setColorAt(0, QColor(52, 80, 170));
    sky.setColorAt(0.55, QColor(250, 150, 90));
    sky.setColorAt(1, QColor(60, 140, 80));
    p.setClipPath(board);
    const qreal cell = 52, gap = 4, origin = 24;
    for (int i = 0; i < 16; ++i) {
        if (i == 6)
            continue; // the lifted tile is drawn last
        const QRectF tile(origin + (i % 4) * (cell + gap), origin + (i / 4) * (cell + gap), cell, cell);
        p.fillRect(tile, sky);
    }
    p.setBrush(QColor(255, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(128, 132), 34, 34); // the sun across the tiles
    p.setClipping(false);

    // The lifted tile, out of its place and marked with the small black circle.
    const QRectF lifted(origin + 2 * (cell + gap) + 14, origin + (cell + gap) - 14, cell, cell);
    p.setPen(QPen(QColor(20, 20, 30), 4));
    p.setBrush(QColor(250, 150, 90));
    p.drawRect(lifted);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(lifted.center(), 9, 9);
    return image;
}

} // namespace

bool writeIcons(const QDir& iconsRoot)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!iconsRoot.mkpath(folder)
            || !drawIcon(size).save(iconsRoot.filePath(folder + QStringLiteral("/io.github.kivandi.png"))))
            return false;
    }
    return true;
}
