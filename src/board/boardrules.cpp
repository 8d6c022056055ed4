// The board's rules: one click on a piece, the completion test, the clock and its penalty.
#include "board/boardrules.h"

ClickResult clickPiece(BoardState& board, int p)
{
    // Once the game is over, the selection stays as it was, so no marker changes either.
    if (board.game_over)
        return ClickResult::Ignored;

    // Fills the first free slot. For example, with nothing marked, a click on 5 sets sel_first = 5
    // and leaves sel_second at -1.
    if (board.sel_first == -1)
        board.sel_first = p;
    else if (board.sel_second == -1)
        board.sel_second = p;

    // A click on 7 while 5 is marked fills sel_second = 7. The pictures are exchanged through hlp,
    // and both slots are cleared for the next pair.
    if (board.sel_first > -1 && board.sel_second > -1 && board.sel_first != board.sel_second) {
        board.hlp = board.pieces[board.sel_first];
        board.pieces[board.sel_first] = board.pieces[board.sel_second];
        board.pieces[board.sel_second] = board.hlp;
        board.sel_first = -1;
        board.sel_second = -1;
        return ClickResult::Swapped;
    }
    // A second click on the marked piece (5, then 5) fills both slots with the same index, so the
    // mark is dropped instead of swapping a piece with itself.
    if (board.sel_first == board.sel_second) {
        board.sel_first = -1;
        board.sel_second = -1;
        return ClickResult::Unmarked;
    }
    return ClickResult::Marked;
}

bool pictureWhole(const BoardState& board, const PictureGrid& grid)
{
    bool whole = grid.hasSource();
    for (int i = 0; i < BoardState::pieceCount; ++i)
        whole = inPlace(board, grid, i) && whole;
    return whole;
}

void tickClock(BoardState& board)
{
    // The carry at 59 keeps seconds within 0–59. For example, 2:59 becomes 3:00.
    if (board.clock_sec == 59) {
        board.clock_min += 1;
        board.clock_sec = 0;
    } else {
        board.clock_sec += 1;
    }
}

void addSolutionPenalty(BoardState& board)
{
    // Ten seconds are added with carry. For example, 2:55 becomes 3:05 (55 − 50 = 5), while 2:49
    // becomes 2:59.
    if (board.clock_sec >= 50) {
        board.clock_min += 1;
        board.clock_sec -= 50;
    } else {
        board.clock_sec += 10;
    }
}
