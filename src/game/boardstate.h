// The board as a value: which cell of the picture each piece shows, and the marked piece.
#pragma once

#include <array>

struct BoardState {
    static constexpr int pieceCount = 16;

    // pieces[k] is the cell piece k shows (cells and pieces share one index, row by row). A board
    // that was never dealt shows every cell in its own place.
    std::array<int, pieceCount> pieces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    int sel_first = -1; // the marked piece, -1 = none

    // Whether piece i shows its own cell.
    bool inPlace(int i) const { return pieces[i] == i; }
    // Whether every piece shows its own cell.
    bool allInPlace() const
    {
        for (int i = 0; i < pieceCount; ++i) {
            if (!inPlace(i))
                return false;
        }
        return true;
    }
};
