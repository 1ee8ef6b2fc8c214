// The cell store of a bubble board and the questions asked of the whole
// board, independent of what a cell holds: Cell is a nullable handle to a
// bubble (eng::Ptr<Bubble> on the board, a plain pointer in tests) with
// `cell->type()`. Every index is checked: a read outside the grid answers
// empty, a write outside it is logged and ignored.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/grid_index.h"

namespace bubble {

// One bubble's part of the small shake where a shot docks.
struct ShakeStep {
    Index cell;
    float push = 0;      // sideways, negative to the left
    float up = 0;        // upward
    float duration = 0;  // out and the same back
    bool mayDip = true;  // a bubble at scale 1.08 dips first
};

template <class Cell>
class BasicBubbleGrid {
public:
    BasicBubbleGrid() { Reset(G::rows + 1, G::cols); }

    // Empties the grid and sizes it anew.
    void Reset(int rows, int cols) {
        _rows = std::max(rows, 0);
        _cols = std::max(cols, 0);
        _grids.assign(static_cast<size_t>(_rows) * static_cast<size_t>(_cols), Cell{});
    }

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    bool Contains(Index i) const { return i.row >= 0 && i.row < _rows && i.col >= 0 && i.col < _cols; }

    Cell Get(Index i) const { return Contains(i) ? _grids[Offset(i)] : Cell{}; }
    Cell Get(int row, int col) const { return Get(Index(row, col)); }

    // False (and a log line) outside the grid.
    bool Set(Index i, Cell b) {
        if (!Contains(i)) {
            OutOfGrid("Set", i);
            return false;
        }
        _grids[Offset(i)] = std::move(b);
        return true;
    }
    bool Set(int row, int col, Cell b) { return Set(Index(row, col), std::move(b)); }

    void Remove(Index i) {
        if (!Contains(i)) {
            OutOfGrid("Remove", i);
            return;
        }
        _grids[Offset(i)] = Cell{};
    }
    void Remove(int row, int col) { Remove(Index(row, col)); }

    bool Occupied(Index i) const { return Contains(i) && static_cast<bool>(_grids[Offset(i)]); }

    // The largest row index that holds a bubble; -1 when empty.
    int MaxRow() const {
        for (int r = _rows - 1; r >= 0; --r)
            for (int c = 0; c < _cols; ++c)
                if (Occupied(Index(r, c))) return r;
        return -1;
    }

    int Count() const {
        int n = 0;
        for (const Cell& cell : _grids)
            if (static_cast<bool>(cell)) ++n;
        return n;
    }

    // The distinct plain colours in reach of the shooter, first met from the
    // lowest scanned row upward, each row left to right.
    std::vector<BubbleType> GetAllUniqueTypes() const {
        std::vector<BubbleType> out;
        const int maxRow = MaxRow();
        if (maxRow < 0) return out;
        const int type = CommonDataBubble::current_game_type;
        const bool early = CommonDataBubble::level_number <= 5;
        if (BubbleGameType::IsRoundBoard(type)) CollectColours(LastScanRow(), 0, out);
        else CollectColours(maxRow, std::max(maxRow - (early ? 3 : 7), 0), out);
        if (out.empty()) {
            if (type == BubbleGameType::RotatingMonster) CollectColours(LastScanRow(), 0, out);
            else CollectColours(maxRow, std::max(maxRow - (early ? 6 : 10), 0), out);
        }
        return out;
    }

    // Plain colours of the eight lowest occupied rows (all rows in game type 4).
    std::vector<Cell> GetAllBubbleCanMoveTo() const { return PlainBubblesInReach(7); }
    // The same over nine rows.
    std::vector<Cell> GetAllBubbleCanGiveBomb() const { return PlainBubblesInReach(8); }

    // The shake of a shot docked at `docked`: up to four rows from the
    // docking row upward, never row 0, bubbles within two columns, lasers
    // excluded. A round board pushes harder upward and never dips its energy
    // core or big monster.
    std::vector<ShakeStep> ShakePlan(Index docked, bool roundBoard) const {
        std::vector<ShakeStep> out;
        const int lastRow = std::max(docked.row - 4, 0) + 1;
        for (int row = docked.row, j = 0; row >= lastRow; --row, ++j) {
            if (row >= _rows) continue;
            int k = 0;
            for (int col = 0; col < _cols; ++col) {
                const Cell& cell = _grids[Offset(Index(row, col))];
                if (!static_cast<bool>(cell) || std::abs(col - docked.col) > 2) continue;
                const int kind = ToInt(cell->type());
                if (kind >= 91 && kind <= 96) continue;
                ++k;
                ShakeStep s;
                s.cell = Index(row, col);
                float push = static_cast<float>(7 - j);
                s.push = col <= docked.col ? -push : push;
                s.up = roundBoard ? static_cast<float>(15 - 2 * k) : static_cast<float>(8 - k);
                s.duration = 0.4f - 0.05f * static_cast<float>(k);
                s.mayDip = !(roundBoard && (kind == 50 || kind == 53));
                out.push_back(s);
            }
        }
        return out;
    }

private:
    size_t Offset(Index i) const { return static_cast<size_t>(i.row) * static_cast<size_t>(_cols) + static_cast<size_t>(i.col); }

    int LastScanRow() const { return std::min(G::rows, _rows - 1); }

    static bool IsPlainColour(int kind) { return kind >= 1 && kind <= maxNormalColorType; }

    void CollectColours(int fromRow, int toRow, std::vector<BubbleType>& out) const {
        for (int r = std::min(fromRow, _rows - 1); r >= toRow && r >= 0; --r)
            for (int c = 0; c < _cols; ++c) {
                const Cell& cell = _grids[Offset(Index(r, c))];
                if (!static_cast<bool>(cell)) continue;
                BubbleType t = cell->type();
                if (IsPlainColour(ToInt(t)) && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
            }
    }

    std::vector<Cell> PlainBubblesInReach(int extraRows) const {
        std::vector<Cell> out;
        const int maxRow = MaxRow();
        if (maxRow < 0) return out;
        int from = maxRow, to = std::max(maxRow - extraRows, 0);
        if (CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster) {
            from = LastScanRow();
            to = 0;
        }
        for (int r = from; r >= to; --r)
            for (int c = 0; c < _cols; ++c) {
                const Cell& cell = _grids[Offset(Index(r, c))];
                if (static_cast<bool>(cell) && IsPlainColour(ToInt(cell->type()))) out.push_back(cell);
            }
        return out;
    }

    void OutOfGrid(const char* op, Index i) const {
        eng::Log::Warning("BubbleGrid." + std::string(op) + ": cell (" + std::to_string(i.row) + ", " +
                          std::to_string(i.col) + ") is outside the " + std::to_string(_rows) + "x" +
                          std::to_string(_cols) + " grid; ignored");
    }

    std::vector<Cell> _grids;
    int _rows = 0;
    int _cols = 0;
};

}  // namespace bubble
