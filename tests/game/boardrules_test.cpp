// The rules of one click, the whole picture, the clock's tick and the solution's penalty.
#include "game/boardrules.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Each case sets a selection and clicks once, then checks the verdict, the new selection and that
// only the marked and clicked cells traded places.
TEST(SelectionTest, OneClickFollowsTheStateTable)
{
    struct Case {
        const char* state;
        int selFirst;
        int click;
        ClickResult result;
        int selFirstAfter;
        bool exchanged;
    };
    // A selFirst of -1 means nothing is marked; the last two cases try the ends of the 0..15
    // range.
    const Case cases[] = {
        {"Idle", -1, 6, ClickResult::Marked, 6, false},
        {"Marked(6), same piece", 6, 6, ClickResult::Unmarked, -1, false},
        {"Marked(6), other piece", 6, 11, ClickResult::Swapped, -1, true},
        {"Marked(0), last piece", 0, 15, ClickResult::Swapped, -1, true},
        {"Marked(15), first piece", 15, 0, ClickResult::Swapped, -1, true},
    };
    for (const Case& c : cases) {
        BoardState board;
        std::swap(board.pieces[3], board.pieces[12]); // some cells away from home, so an exchange shows
        board.sel_first = c.selFirst;
        const auto before = board.pieces;
        EXPECT_EQ(clickPiece(board, c.click), c.result) << c.state;
        EXPECT_EQ(board.sel_first, c.selFirstAfter) << c.state;
        auto expected = before;
        // The expected layout is the one before the click with the old mark and the click
        // exchanged; for example, Marked(6) clicked at 11 trades cells 6 and 11.
        if (c.exchanged)
            std::swap(expected[c.selFirst], expected[c.click]);
        EXPECT_EQ(board.pieces, expected) << c.state;
    }
}

// A default board is whole; marking 2 then clicking 9 trades them, leaving only those two cells
// away from home.
TEST(SelectionTest, ThePictureIsWholeOnlyWhenEveryCellIsHome)
{
    BoardState board;
    EXPECT_TRUE(board.allInPlace());
    clickPiece(board, 2);
    clickPiece(board, 9);
    EXPECT_FALSE(board.allInPlace());
    for (int i = 0; i < BoardState::pieceCount; ++i)
        EXPECT_EQ(board.inPlace(i), i != 2 && i != 9) << i;
    // Clicking the same two cells again, in either order, trades them back and makes the picture
    // whole.
    clickPiece(board, 9);
    clickPiece(board, 2);
    EXPECT_TRUE(board.allInPlace());
}

TEST(ClockTest, SecondsRollOverIntoMinutes)
{
    struct Case {
        int min, sec, minAfter, secAfter;
    };
    // The 32767 and 65535 cases check that minutes keep counting past 16-bit limits.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 58, 0, 59}, {0, 59, 1, 0}, {1, 59, 2, 0}, {32767, 59, 32768, 0}, {65535, 59, 65536, 0},
    };
    for (const Case& c : cases) {
        ClockTime clock{c.min, c.sec};
        tickClock(clock);
        EXPECT_EQ(clock.clock_min, c.minAfter) << c.min << ":" << c.sec;
        EXPECT_EQ(clock.clock_sec, c.secAfter) << c.min << ":" << c.sec;
    }
}

TEST(ClockTest, TheSolutionCostsTenSeconds)
{
    struct Case {
        int min, sec, minAfter, secAfter;
    };
    // The penalty adds ten seconds and carries into minutes: 0:50 becomes 1:00, 0:55 becomes 1:05
    // and 7:59 becomes 8:09.
    const Case cases[] = {{0, 45, 0, 55}, {0, 50, 1, 0}, {0, 55, 1, 5}, {2, 0, 2, 10}, {7, 59, 8, 9}};
    for (const Case& c : cases) {
        ClockTime clock{c.min, c.sec};
        addSolutionPenalty(clock);
        EXPECT_EQ(clock.clock_min, c.minAfter) << c.min << ":" << c.sec;
        EXPECT_EQ(clock.clock_sec, c.secAfter) << c.min << ":" << c.sec;
    }
}

} // namespace
