// Cutting a picture into cells and giving each cell its own identity.
#include "board/picturegrid.h"

#include <algorithm>
#include <atomic>

namespace {
std::uint64_t nextHandle()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}

CellPicture::CellPicture(QImage image) : m_image(std::move(image)), m_handle(nextHandle()) {}

void PictureGrid::setSource(const QImage& picture)
{
    // A picture narrower or lower than the grid lets neighbouring cells share its pixels rather than leave any
    // empty. It is never enlarged, nor its pixels copied twice: one pixel wide and millions tall, either would
    // take gigabytes.
    const int w = std::max(1, picture.width() / columns);
    const int h = std::max(1, picture.height() / rows);
    std::array<QRect, cellCount> areas;
    for (int i = 0; i < cellCount; ++i) {
        const QPoint corner(std::min((i % columns) * w, picture.width() - w), std::min((i / columns) * h, picture.height() - h));
        areas[i] = QRect(corner, QSize(w, h));
        const auto same = std::find(areas.begin(), areas.begin() + i, areas[i]);
        const QImage cell = same != areas.begin() + i ? m_cells[same - areas.begin()]->image() : picture.copy(areas[i]);
        m_cells[i] = std::make_shared<const CellPicture>(cell);
    }
}
