// The picture grid: sixteen cells whose identity, not their pixels, says where they belong.
#include "board/picturegrid.h"
#include "procstatus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Before setSource the grid has no picture, and cell(0) gives a reference whose handle is zero,
// the value the later tests treat as no cell.
TEST(PictureGridTest, HasNoCellsBeforeAPictureIsSet)
{
    PictureGrid grid;
    EXPECT_FALSE(grid.hasSource());
    EXPECT_EQ(handleOf(grid.cell(0)), 0u);
}

TEST(PictureGridTest, OneColourPictureStillHasSixteenDistinctStableCells)
{
    // A 400 x 400 picture cut four by four gives 100 x 100 cells, and every cell has the same blue
    // pixels, so sixteen different handles show that identity does not come from content.
    QImage plain(400, 400, QImage::Format_RGB32);
    plain.fill(Qt::blue);
    PictureGrid grid;
    grid.setSource(plain);

    std::set<std::uint64_t> handles;
    for (int i = 0; i < PictureGrid::cellCount; ++i) {
        // Asking twice for the same index must give the same handle, so a cell is not made afresh
        // on each call.
        EXPECT_EQ(handleOf(grid.cell(i)), handleOf(grid.cell(i))) << i;
        EXPECT_NE(handleOf(grid.cell(i)), 0u);
        EXPECT_EQ(grid.cell(i)->image().size(), QSize(100, 100));
        handles.insert(handleOf(grid.cell(i)));
    }
    EXPECT_EQ(handles.size(), 16u);
}

TEST(PictureGridTest, CellsAreCutRowByRow)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    // Pixel i lies at column i % 4 and row i / 4 with red i * 10, so each one-pixel cell's colour
    // tells which cell it is; for example, cell 6 is column 2, row 1, with red 60.
    for (int i = 0; i < 16; ++i)
        picture.setPixel(i % 4, i / 4, qRgb(i * 10, 0, 0));
    PictureGrid grid;
    grid.setSource(picture);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(qRed(grid.cell(i)->image().pixel(0, 0)), i * 10) << i;
}

TEST(PictureGridTest, IdentitySurvivesPassingThePictureOn)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PictureGrid grid;
    grid.setSource(picture);
    CellRef a = grid.cell(3);
    CellRef b = grid.cell(7);
    // The handles travel with the swapped references, as pictures move between pieces, while the
    // grid's own cells stay at their indexes.
    std::swap(a, b);
    EXPECT_EQ(handleOf(a), handleOf(grid.cell(7)));
    EXPECT_EQ(handleOf(b), handleOf(grid.cell(3)));
}

TEST(PictureGridTest, ANewPictureReplacesEveryCell)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::green);
    PictureGrid grid;
    grid.setSource(picture);
    const CellRef old = grid.cell(5);
    // Setting even the same image again makes new cells, so a reference kept from before matches
    // none of them.
    grid.setSource(picture);
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(handleOf(grid.cell(i)), handleOf(old));
}

TEST(PictureGridTest, TinyPicturesStillGiveSixteenCells)
{
    // None of these sizes divides evenly by four in at least one direction, and one has a single
    // pixel, yet every cell must still hold an image.
    for (const QSize size : {QSize(1, 1), QSize(3, 200), QSize(200, 2)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        PictureGrid grid;
        grid.setSource(picture);
        for (int i = 0; i < 16; ++i)
            EXPECT_FALSE(grid.cell(i)->image().isNull()) << size.width() << "x" << size.height() << " cell " << i;
    }
}

// Fuzzing found a 58-byte bitmap of 1 x 3.7 million pixels: stretched to four pixels wide before cutting,
// and its cells copied apart, it took eight times the picture. Cells over the same pixels now share one copy.
TEST(PictureGridTest, ANarrowPictureIsCutWithoutBeingEnlarged)
{
    QImage picture(1, 4'000'000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const long pictureKb = long(picture.sizeInBytes() / 1024);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak counts from here
    const long peakBefore = procStatusKb("VmHWM");
    PictureGrid grid;
    grid.setSource(picture);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(grid.cell(i)->image().size(), QSize(1, 1'000'000)) << i;
    EXPECT_LT(procStatusKb("VmHWM") - peakBefore, 2 * pictureKb) << "the cells take about as much as the picture";
}

} // namespace
