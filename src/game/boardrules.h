// The board's rules: one click on a piece, the clock's tick and the solution's penalty.
#pragma once

#include "game/boardstate.h"
#include "game/clocktime.h"

// What the window must carry out after a click.
enum class ClickResult {
    Ignored,  // the game is over: nothing changes, not even the frames
    Marked,   // the piece is marked
    Unmarked, // the marked piece was clicked again
    Swapped,  // two pieces exchanged their cells
};

// A click on piece p of a game in play: it marks p, takes the mark away from p, or exchanges the
// cells of the marked piece and p. Between events at most one piece is marked.
ClickResult clickPiece(BoardState& board, int p);

// One second more on the game clock.
void tickClock(ClockTime& clock);

// Looking at the solution costs ten seconds.
void addSolutionPenalty(ClockTime& clock);
