// The board's state: which cell picture each piece shows, the selection, the clock, game over.
#pragma once

#include "board/picturegrid.h"

#include <array>

struct BoardState {
    static constexpr int pieceCount = PictureGrid::cellCount;

    int sel_first = 0;  // first marked piece, -1 = none
    int sel_second = 0; // second marked piece, -1 = none
    bool game_over = false;
    int last_tile = 0;
    int clock_min = 0;
    int clock_sec = 0;
    std::array<int, pieceCount> tile_order{}; // cell shown by each piece after the last shuffle
    std::array<CellRef, pieceCount> pieces;   // the picture object each piece holds
    CellRef hlp;                              // the holding image used during a swap
};

// Whether piece i shows cell i of the grid, judged by the cell's identity, never by pixels.
inline bool inPlace(const BoardState& board, const PictureGrid& grid, int i)
{
    return handleOf(board.pieces[i]) == handleOf(grid.cell(i));
}
