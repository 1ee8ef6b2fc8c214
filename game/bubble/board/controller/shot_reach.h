// The cells a special shot takes: its occupied neighbours, the whole row, the
// double ring and the clean ball's strip. Plain code over BasicBubbleGrid.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

template <class Cell>
class ShotReach {
public:
    // Where a cell's bubble stands; by default its cell's flat place.
    using Positions = std::function<glm::vec2(Index)>;

    ShotReach(const BasicBubbleGrid<Cell>& grid, const LBRect& rect, Positions positions = {})
        : _grid(grid), _rect(rect), _positions(std::move(positions)) {}

    // The occupied neighbours in the fixed order, the cell itself never.
    std::vector<Index> GetRange(Index i) const {
        const int r = i.row, c = i.col;
        const bool odd = (r & 1) != 0;
        std::vector<Index> candidates;
        if (c - 1 >= 0) candidates.emplace_back(r, c - 1);
        if (c + 1 < G::cols) candidates.emplace_back(r, c + 1);
        if (odd && c + 1 < G::cols) candidates.emplace_back(r + 1, c + 1);
        if (!odd && c - 1 >= 0) candidates.emplace_back(r + 1, c - 1);
        candidates.emplace_back(r + 1, c);
        if (r - 1 >= 0) {
            if (odd && c + 1 < G::cols) candidates.emplace_back(r - 1, c + 1);
            if (!odd && c - 1 >= 0) candidates.emplace_back(r - 1, c - 1);
            candidates.emplace_back(r - 1, c);
        }
        std::vector<Index> out;
        for (Index n : candidates)
            if (Occupied(n) && !Spared(n)) out.push_back(n);
        return out;
    }

    std::vector<Index> Gethorizontal(Index i) const {
        std::vector<Index> out;
        for (int c = 0; c < G::cols; ++c) {
            const Index n(i.row, c);
            if (!Occupied(n)) continue;
            const int k = Kind(n);
            if (k != 50 && k != 53) out.push_back(n);
        }
        return out;
    }

    // Occupied cells of rows r-2..r+2 whose bubbles stand within 4 radii of
    // this one, blast-proof bubbles and the round boards' centres left out.
    std::vector<Index> GetDoubleRange(Index i) const {
        if (!Occupied(i)) return {};
        return Ring(i, [this](Index n) { return Kind(n) != 46 && !Spared(n); });
    }

    // The splash first, then the plain colours and other splashes near it.
    std::vector<Index> GetDoubleRangeSplash(Index i) const {
        std::vector<Index> out{i};
        if (!Occupied(i)) return out;
        for (Index n : Ring(i, [this](Index n) {
                 const int k = Kind(n);
                 return (k >= 1 && k <= 8) || k == 30;
             }))
            if (!(n == i)) out.push_back(n);
        return out;
    }

    static bool IsDoubleRangeCloseEnough(glm::vec2 a, glm::vec2 b) {
        const float reach = 4.0f * G::radius;
        const glm::vec2 d = a - b;
        return d.x * d.x + d.y * d.y <= reach * reach;
    }

    std::vector<Index> GetClearobstacles(Index i) const {
        std::vector<Index> out;
        const bool odd = (i.row & 1) != 0;
        for (int r = i.row; r >= 0 && r >= i.row - 9; --r) {
            std::vector<Index> row{Index(r, i.col)};
            if (((r ^ i.row) & 1) != 0) row.emplace_back(r, odd ? i.col + 1 : i.col - 1);
            for (Index n : row) {
                if (!OnBoard(n) || !Occupied(n)) continue;
                const int k = Kind(n);
                if (k != 50 && k != 53) out.push_back(n);
            }
        }
        return out;
    }

private:
    template <class Keep>
    std::vector<Index> Ring(Index i, Keep keep) const {
        std::vector<Index> out;
        const glm::vec2 centre = Position(i);
        for (int r = i.row - 2; r <= i.row + 2; ++r) {
            if (r < 0 || r >= G::rows) continue;
            const int cols = (r & 1) ? G::cols - 1 : G::cols;
            for (int c = 0; c < cols; ++c) {
                const Index n(r, c);
                if (!Occupied(n) || !IsDoubleRangeCloseEnough(Position(n), centre)) continue;
                if (keep(n)) out.push_back(n);
            }
        }
        return out;
    }
    glm::vec2 Position(Index n) const {
        return _positions ? _positions(n) : glm::vec2(Misc::IndexToPosition(_rect, n, 0.0f));
    }
    bool OnBoard(Index n) const {
        return n.row >= 0 && n.row < G::rows && n.col >= 0 && n.col < ((n.row & 1) ? G::cols - 1 : G::cols);
    }
    bool Occupied(Index n) const { return _grid.Occupied(n); }
    int Kind(Index n) const { return ToInt(_grid.Get(n)->type()); }
    // The centre pieces of the round boards are never taken by a reach.
    bool Spared(Index n) const {
        const int t = CommonDataBubble::current_game_type, k = Kind(n);
        return (t == BubbleGameType::RotatingMonster && k == 53) || (t == BubbleGameType::EnergyRotating && k == 50);
    }

    const BasicBubbleGrid<Cell>& _grid;
    LBRect _rect;
    Positions _positions;
};

}  // namespace bubble
