// The cells a special shot takes: its occupied neighbours, the whole row, the
// double ring and the clean ball's strip. Plain code over BasicBubbleGrid.
#pragma once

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
    ShotReach(const BasicBubbleGrid<Cell>& grid, const LBRect& rect) : _grid(grid), _rect(rect) {}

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

    std::vector<Index> GetDoubleRange(Index i) const {
        std::vector<Index> out;
        if (!Occupied(i)) return out;
        const glm::vec3 centre = Misc::IndexToPosition(_rect, i, 0.0f);
        const float reach = 4.0f * G::radius;
        for (int r = i.row - 2; r <= i.row + 2; ++r) {
            if (r < 0 || r >= G::rows) continue;
            const int cols = (r & 1) ? G::cols - 1 : G::cols;
            for (int c = 0; c < cols; ++c) {
                const Index n(r, c);
                if (!Occupied(n)) continue;
                const glm::vec3 at = Misc::IndexToPosition(_rect, n, 0.0f);
                const glm::vec2 d(at.x - centre.x, at.y - centre.y);
                if (d.x * d.x + d.y * d.y > reach * reach) continue;
                if (Kind(n) == 46 || Spared(n)) continue;
                out.push_back(n);
            }
        }
        return out;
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
};

}  // namespace bubble
