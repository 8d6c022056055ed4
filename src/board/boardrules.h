// The board's rules: one click on a piece, the completion test, the clock and its penalty.
#pragma once

#include "board/boardstate.h"

// What the window must carry out after a click.
enum class ClickResult {
    Ignored,  // the game is over: nothing changes, not even the frames
    Marked,   // the piece is marked
    Unmarked, // the marked piece was clicked again
    Swapped,  // two pieces exchanged their pictures
};

// A click on piece p. Between events at most one piece is marked (sel_first); a second piece
// exchanges its picture object with the marked one's, through the holding image, so each
// picture keeps the identity of its cell.
ClickResult clickPiece(BoardState& board, int p);

// Whether every piece shows its own cell; never true before a picture is set.
bool pictureWhole(const BoardState& board, const PictureGrid& grid);

// One second more on the game clock.
void tickClock(BoardState& board);

// Looking at the solution costs ten seconds.
void addSolutionPenalty(BoardState& board);
