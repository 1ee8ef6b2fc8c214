// The named neighbours of a main-board cell (odd rows sit half a cell right)
// and whether a cell is on the board at all.
#pragma once

#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/grid_index.h"

namespace bubble {

// Row at least 0 and below the grid; columns 0-10 in even rows, 0-9 in odd rows.
inline bool OnBoard(Index n) {
    return n.row >= 0 && n.row < G::rows && n.col >= 0 && n.col < ((n.row & 1) ? G::cols - 1 : G::cols);
}
inline bool OddRow(Index i) { return (i.row & 1) != 0; }
inline Index LeftOf(Index i) { return {i.row, i.col - 1}; }
inline Index RightOf(Index i) { return {i.row, i.col + 1}; }
inline Index UpperLeft(Index i) { return OddRow(i) ? Index(i.row - 1, i.col) : Index(i.row - 1, i.col - 1); }
inline Index UpperRight(Index i) { return OddRow(i) ? Index(i.row - 1, i.col + 1) : Index(i.row - 1, i.col); }
inline Index LowerLeft(Index i) { return OddRow(i) ? Index(i.row + 1, i.col) : Index(i.row + 1, i.col - 1); }
inline Index LowerRight(Index i) { return OddRow(i) ? Index(i.row + 1, i.col + 1) : Index(i.row + 1, i.col); }

}  // namespace bubble
