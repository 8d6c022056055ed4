// The program icon: a picture cut into 4 x 4 tiles, one tile lifted out of place and marked. The small
// sizes are drawn for themselves: the same idea in fewer, bolder shapes on the pixel grid.
#include "icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage drawLargeIcon(int size)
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
    QLinearGradient sky(0, 18, 0, 238);
    sky.setColorAt(0, QColor(52, 80, 170));
    sky.setColorAt(0.55, QColor(250, 150, 90));
    sky.setColorAt(1, QColor(60, 140, 80));
    p.setClipPath(board);
    const qreal cell = 52, gap = 4, origin = 18; // the tiles centred on the board
    for (int i = 0; i < 16; ++i) {
        if (i == 6)
            continue; // the lifted tile is drawn last
        const QRectF tile(origin + (i % 4) * (cell + gap), origin + (i / 4) * (cell + gap), cell, cell);
        p.fillRect(tile, sky);
    }
    p.setBrush(QColor(255, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(128, 128), 34, 34); // the sun across the tiles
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

// Whole pixels for one small size: the board's margin, tile and gap, the lifted tile's outline and mark.
struct SmallLayout {
    int size, margin, tile, gap, outline, mark;
};

// Two by two tiles of sky and land on a dark board in the lower left; the tile of the top right corner
// is lifted out of its place into the free corner, outlined and marked with the black dot.
QImage drawSmallIcon(const SmallLayout& l)
{
    QImage image(l.size, l.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int board = 2 * l.margin + 2 * l.tile + l.gap;
    const int top = l.size - board;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 64));
    p.setRenderHint(QPainter::Antialiasing); // only the board's corners are round
    p.drawRoundedRect(QRect(0, top, board, board), l.margin + 1, l.margin + 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto tile = [&](int column, int row) {
        return QRect(l.margin + column * (l.tile + l.gap), top + l.margin + row * (l.tile + l.gap), l.tile, l.tile);
    };
    p.fillRect(tile(0, 0), QColor(90, 140, 235));
    p.fillRect(tile(0, 1), QColor(70, 170, 90));
    p.fillRect(tile(1, 1), QColor(70, 170, 90));
    // The sun sits on the horizon, at the inner corner of the sky tile.
    const int sun = l.tile / 2 + 1;
    p.fillRect(QRect(tile(0, 0).right() - sun + 1, tile(0, 0).bottom() - sun + 1, sun, sun), QColor(255, 220, 90));

    const int lifted = l.tile + 2 * l.outline;
    const QRect outer(l.size - lifted, 0, lifted, lifted);
    p.fillRect(outer, QColor(20, 20, 30));
    const QRect inner = outer.adjusted(l.outline, l.outline, -l.outline, -l.outline);
    p.fillRect(inner, QColor(250, 150, 90));
    const int dotOffset = (l.tile - l.mark) / 2;
    p.fillRect(QRect(inner.left() + dotOffset, inner.top() + dotOffset, l.mark, l.mark), Qt::black);
    return image;
}

QImage drawIcon(int size)
{
    static constexpr SmallLayout small[] = {
        {16, 1, 5, 2, 1, 1},
        {22, 1, 7, 3, 1, 3},
        {24, 2, 7, 3, 2, 3},
    };
    for (const SmallLayout& layout : small)
        if (layout.size == size)
            return drawSmallIcon(layout);
    return drawLargeIcon(size);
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
