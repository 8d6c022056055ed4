// The rules of one click, the completion test, the clock's tick and the keys of keyboard play.
#include "board/keyboard.h"
#include "board/boardrules.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A board whose pieces show the cells of a plain picture in their own places.
struct SolvedBoard {
    PictureGrid grid;
    BoardState board;
    SolvedBoard()
    {
        // Every cell of a one-colour picture has the same pixels, so only cell identity can tell
        // whether a piece is home.
        QImage plain(64, 64, QImage::Format_RGB32);
        plain.fill(Qt::gray);
        grid.setSource(plain);
        // -1 means no mark, the Idle row of the selection table.
        board.sel_first = -1;
        board.sel_second = -1;
        // Piece i shows cell i, so the board starts solved.
        for (int i = 0; i < BoardState::pieceCount; ++i)
            board.pieces[i] = grid.cell(i);
    }
};

// Each row gives the mark before, the finished flag, the piece clicked, the result, the mark after
// and whether two pieces were exchanged. "Marked(0), last piece" covers the first and last places.
TEST(SelectionTest, OneClickFollowsTheStateTable)
{
    struct Case {
        const char* state;
        int selFirst;
        bool gameOver;
        int click;
        ClickResult result;
        int selFirstAfter;
        bool exchanged;
    };
    const Case cases[] = {
        {"Idle", -1, false, 6, ClickResult::Marked, 6, false},
        {"Marked(6), same piece", 6, false, 6, ClickResult::Unmarked, -1, false},
        {"Marked(6), other piece", 6, false, 11, ClickResult::Swapped, -1, true},
        {"Marked(0), last piece", 0, false, 15, ClickResult::Swapped, -1, true},
        {"Finished, idle", -1, true, 6, ClickResult::Ignored, -1, false},
        {"Finished, a mark left from before", 6, true, 11, ClickResult::Ignored, 6, false},
    };
    for (const Case& c : cases) {
        SolvedBoard s;
        s.board.sel_first = c.selFirst;
        s.board.game_over = c.gameOver;
        const auto before = s.board.pieces;
        EXPECT_EQ(clickPiece(s.board, c.click), c.result) << c.state;
        EXPECT_EQ(s.board.sel_first, c.selFirstAfter) << c.state;
        // No click leaves sel_second set.
        EXPECT_EQ(s.board.sel_second, -1) << c.state;
        auto expected = before;
        // Only on an exchange are the first mark's place and the clicked place swapped in the
        // expected order. hlp must then hold what the first place showed before.
        if (c.exchanged) {
            std::swap(expected[c.selFirst], expected[c.click]);
            EXPECT_EQ(s.board.hlp, before[c.selFirst]) << "the holding image keeps the first picture";
        }
        EXPECT_EQ(s.board.pieces, expected) << c.state;
    }
}

TEST(SelectionTest, ThePictureIsWholeOnlyWhenEveryCellIsHome)
{
    SolvedBoard s;
    EXPECT_TRUE(pictureWhole(s.board, s.grid));
    // Clicking 2 then 9 exchanges them; clicking 9 then 2 exchanges them back.
    clickPiece(s.board, 2);
    clickPiece(s.board, 9);
    EXPECT_FALSE(pictureWhole(s.board, s.grid)) << "a one-colour picture is judged by identity, not pixels";
    clickPiece(s.board, 9);
    clickPiece(s.board, 2);
    EXPECT_TRUE(pictureWhole(s.board, s.grid));

    // A default grid and board stand for the state after a failed load.
    const PictureGrid empty;
    const BoardState nothing;
    EXPECT_FALSE(pictureWhole(nothing, empty)) << "empty pieces after a failed load are no finished game";
}

TEST(ClockTest, SecondsRollOverIntoMinutes)
{
    struct Case {
        int min, sec, minAfter, secAfter;
    };
    // The cases at 32767 and 65535 check that minutes pass 16-bit limits without wrapping.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 58, 0, 59}, {0, 59, 1, 0}, {1, 59, 2, 0}, {32767, 59, 32768, 0}, {65535, 59, 65536, 0},
    };
    for (const Case& c : cases) {
        BoardState board;
        board.clock_min = c.min;
        board.clock_sec = c.sec;
        tickClock(board);
        EXPECT_EQ(board.clock_min, c.minAfter) << c.min << ":" << c.sec;
        EXPECT_EQ(board.clock_sec, c.secAfter) << c.min << ":" << c.sec;
    }
}

TEST(KeyboardTest, SixteenKeysStandForThePiecesRowByRow)
{
    const char* rows[] = {"1234", "qwer", "asdf", "zxcv"};
    for (int piece = 0; piece < 16; ++piece) {
        // piece / 4 picks the row and piece % 4 the column: piece 6 gives rows[1][2], which is
        // 'e'.
        const QChar key = QLatin1Char(rows[piece / 4][piece % 4]);
        EXPECT_EQ(pieceForKey(key), piece) << char(key.unicode());
        EXPECT_EQ(pieceForKey(key.toUpper()), piece) << char(key.toUpper().unicode());
    }
    // Higher digits, neighbouring letters and control characters all give -1, no piece.
    for (const char ignored : {'0', '5', '9', 'y', 'Y', 't', 'b', ' ', '!', '\r', '\x11'})
        EXPECT_EQ(pieceForKey(QLatin1Char(ignored)), -1) << int(ignored);
}

} // namespace
