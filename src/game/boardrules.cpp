// The board's rules: one click on a piece, the clock's tick and the solution's penalty.
#include "game/boardrules.h"

#include <utility>

// There is no range check on p. The caller must pass 0..15.
ClickResult clickPiece(BoardState& board, int p)
{
    if (board.sel_first == -1) {
        board.sel_first = p;
        return ClickResult::Marked;
    }
    // Any second click clears the mark. For example, with sel_first 3, a click on 7 swaps
    // pieces[3] and pieces[7] and leaves sel_first at -1.
    const int first = std::exchange(board.sel_first, -1);
    if (first == p)
        return ClickResult::Unmarked;
    std::swap(board.pieces[first], board.pieces[p]);
    return ClickResult::Swapped;
}

void tickClock(ClockTime& clock)
{
    // At 0:59 the next tick gives 1:00.
    if (clock.clock_sec == 59) {
        clock.clock_min += 1;
        clock.clock_sec = 0;
    } else {
        clock.clock_sec += 1;
    }
}

void addSolutionPenalty(ClockTime& clock)
{
    // At 0:55, adding ten seconds gives 1:05, because 55 - 50 = 5. At 0:40 it gives 0:50.
    if (clock.clock_sec >= 50) {
        clock.clock_min += 1;
        clock.clock_sec -= 50;
    } else {
        clock.clock_sec += 10;
    }
}
