// The picture grid: cuts one picture into 4 x 4 cells, each with a cheap identity.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>

// One cell picture. Its handle identifies it: every read of a cell gives the same object,
// and a piece holding it keeps that identity wherever the picture moves.
class CellPicture {
public:
    explicit CellPicture(QImage image);
    const QImage& image() const { return m_image; }
    std::uint64_t handle() const { return m_handle; }

private:
    QImage m_image;
    std::uint64_t m_handle;
};

using CellRef = std::shared_ptr<const CellPicture>;

// The handle of a picture held by a piece; 0 for no picture.
inline std::uint64_t handleOf(const CellRef& cell) { return cell ? cell->handle() : 0; }

class PictureGrid {
public:
    static constexpr int rows = 4;
    static constexpr int columns = 4;
    static constexpr int cellCount = rows * columns;

    // Replaces all cells with those of a new picture.
    void setSource(const QImage& picture);
    bool hasSource() const { return m_cells[0] != nullptr; }
    // Cell i (0..15, row by row); null until a source picture is set.
    CellRef cell(int index) const { return m_cells.at(index); }

private:
    std::array<CellRef, cellCount> m_cells;
};
