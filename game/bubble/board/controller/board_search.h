// The board's two searches, on any grid of bubbles: the chain of a docked
// shot's colour and the cells no longer linked to the top (or, on a round
// board, to the centre). Plain code over BasicBubbleGrid, so the rules run
// without a scene; the board controller keeps one instance per level.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

class BoardSearch {
public:
    // rows x cols marks; a cell counts as valid when 0 <= row < rows and
    // 0 <= col < cols (column 10 of an odd row is valid and never occupied).
    BoardSearch(int rows, int cols) { Resize(rows, cols); }

    void Resize(int rows, int cols) {
        _rows = std::max(rows, 0);
        _cols = std::max(cols, 0);
        _visited.assign(static_cast<size_t>(_rows) * static_cast<size_t>(_cols), false);
    }
    int rows() const { return _rows; }
    int cols() const { return _cols; }

    bool IsIndexValid(Index i) const { return i.row >= 0 && i.row < _rows && i.col >= 0 && i.col < _cols; }
    bool Visited(Index i) const { return IsIndexValid(i) && _visited[Offset(i)]; }
    void ClearVisitedList() { std::fill(_visited.begin(), _visited.end(), false); }

    // A plain colour t, or the net-chain colour t + 80, may join.
    static bool JoinsChain(BubbleType cell, BubbleType t) {
        return t != BubbleType::None && (cell == t || ToInt(cell) == ToInt(t) + 80);
    }

    // Breadth-first from `start` (which joins without a test), neighbours in
    // their fixed order; empty for a shot of no colour.
    template <class Cell>
    std::vector<Index> GetChain(const BasicBubbleGrid<Cell>& grid, Index start, BubbleType t) {
        std::vector<Index> out;
        if (!IsIndexValid(start)) return out;
        ClearVisitedList();
        std::deque<Index> queue{start};
        Mark(start);
        while (!queue.empty()) {
            Index cur = queue.front();
            queue.pop_front();
            out.push_back(cur);
            for (Index n : Misc::GetNeighbours(cur)) {
                if (!IsIndexValid(n) || Visited(n)) continue;
                const Cell& cell = grid.Get(n);
                if (!static_cast<bool>(cell) || !JoinsChain(cell->type(), t)) continue;
                Mark(n);
                queue.push_back(n);
            }
        }
        return out;
    }

    // Every occupied cell not linked to row 0, in row order. The marks stay
    // for LowestLinkedRow.
    template <class Cell>
    std::vector<Index> GetUnlinked(const BasicBubbleGrid<Cell>& grid) {
        ClearVisitedList();
        std::deque<Index> queue;
        for (int c = 0; c < _cols; ++c)
            if (Occupied(grid, Index(0, c))) {
                Mark(Index(0, c));
                queue.push_back(Index(0, c));
            }
        Spread(grid, queue);
        return Unmarked(grid);
    }

    // The same linked to the centre cell of a round board; the centre is
    // queued unmarked, so a centre with no occupied neighbour is cut off.
    template <class Cell>
    std::vector<Index> GetUnlinkedRotate(const BasicBubbleGrid<Cell>& grid, Index centre = Index(4, 5)) {
        ClearVisitedList();
        std::deque<Index> queue{centre};
        Spread(grid, queue);
        return Unmarked(grid);
    }

    // The same linked to one hold cell, which counts as linked whether or
    // not it holds a bubble (the hanging net's top centre).
    template <class Cell>
    std::vector<Index> GetUnlinkedFrom(const BasicBubbleGrid<Cell>& grid, Index hold) {
        ClearVisitedList();
        std::deque<Index> queue;
        if (IsIndexValid(hold)) {
            Mark(hold);
            queue.push_back(hold);
        }
        Spread(grid, queue);
        return Unmarked(grid);
    }

    // The greatest row with a mark from the last search; 0 when none.
    int LowestLinkedRow() const {
        for (int r = _rows - 1; r >= 0; --r)
            for (int c = 0; c < _cols; ++c)
                if (_visited[Offset(Index(r, c))]) return r;
        return 0;
    }

private:
    size_t Offset(Index i) const { return static_cast<size_t>(i.row) * static_cast<size_t>(_cols) + static_cast<size_t>(i.col); }
    void Mark(Index i) { _visited[Offset(i)] = true; }

    template <class Cell>
    bool Occupied(const BasicBubbleGrid<Cell>& grid, Index i) const {
        return IsIndexValid(i) && static_cast<bool>(grid.Get(i));
    }

    template <class Cell>
    void Spread(const BasicBubbleGrid<Cell>& grid, std::deque<Index>& queue) {
        while (!queue.empty()) {
            Index cur = queue.front();
            queue.pop_front();
            for (Index n : Misc::GetNeighbours(cur)) {
                if (!Occupied(grid, n) || Visited(n)) continue;
                Mark(n);
                queue.push_back(n);
            }
        }
    }

    template <class Cell>
    std::vector<Index> Unmarked(const BasicBubbleGrid<Cell>& grid) const {
        std::vector<Index> out;
        for (int r = 0; r < _rows; ++r)
            for (int c = 0; c < _cols; ++c)
                if (Occupied(grid, Index(r, c)) && !_visited[Offset(Index(r, c))]) out.push_back(Index(r, c));
        return out;
    }

    std::vector<bool> _visited;
    int _rows = 0;
    int _cols = 0;
};

}  // namespace bubble
