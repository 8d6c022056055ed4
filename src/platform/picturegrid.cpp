// Cutting a picture into cells and giving each cell its own identity.
#include "picturegrid.h"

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
    // A picture smaller than the grid would give empty cells; stretch it to one pixel a cell.
    const QImage source = picture.width() < columns || picture.height() < rows
        ? picture.scaled(std::max(picture.width(), columns), std::max(picture.height(), rows))
        : picture;
    const int w = source.width() / columns;
    const int h = source.height() / rows;
    for (int i = 0; i < cellCount; ++i)
        m_cells[i] = std::make_shared<const CellPicture>(source.copy((i % columns) * w, (i / columns) * h, w, h));
}
