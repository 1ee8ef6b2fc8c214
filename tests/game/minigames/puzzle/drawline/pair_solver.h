// A test solver for line-drawing levels: one path per pair over the cells
// other pairs' dots leave free, no two paths sharing a cell.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "game/minigames/puzzle/drawline/level.h"

namespace GameDrawLine::testing {

// Searches depth first with backtracking: Pair starts a path, Extend grows it cell by cell, and on
// reaching the second dot Extend calls Pair for the next one. The level is held by reference and
// must outlive the solver. Its dot indices must lie on the board, because they index owner_
// directly.
class PairSolver {
public:
    PairSolver(int rows, int cols, const Level& level) : rows_(rows), cols_(cols), level_(level) {
        owner_.assign(static_cast<std::size_t>(rows * cols), -1);
        for (std::size_t k = 0; k < level.dotsPairs.size(); ++k) {
            // Both dots are claimed before the search begins, so an earlier path cannot run over a
            // later pair's dot.
            owner_[static_cast<std::size_t>(level.dotsPairs[k].firstDot.index)] = static_cast<int>(k);
            owner_[static_cast<std::size_t>(level.dotsPairs[k].secondDot.index)] = static_cast<int>(k);
        }
    }

    // The paths, dot to dot, in pair order; none when there is no solution
    // within the search budget.
    std::optional<std::vector<std::vector<int>>> Solve(long budget = 2'000'000) {
        budget_ = budget;
        paths_.assign(level_.dotsPairs.size(), {});
        if (Pair(0)) return paths_;
        return std::nullopt;
    }

private:
    std::vector<int> Neighbours(int cell) const {
        const int r = cell / cols_, c = cell % cols_;
        std::vector<int> out;
        // The column tests stop a step from wrapping into another row: with 3 columns, cell 2 has
        // no right neighbour although cell 3 exists.
        if (c + 1 < cols_) out.push_back(cell + 1);
        if (c > 0) out.push_back(cell - 1);
        if (r > 0) out.push_back(cell - cols_);
        if (r + 1 < rows_) out.push_back(cell + cols_);
        return out;
    }
    int Distance(int a, int b) const { return std::abs(a / cols_ - b / cols_) + std::abs(a % cols_ - b % cols_); }

    // Whether pair k can still join over free cells.
    bool Reachable(std::size_t k) const {
        const int from = level_.dotsPairs[k].firstDot.index, to = level_.dotsPairs[k].secondDot.index;
        std::vector<bool> seen(owner_.size(), false);
        std::vector<int> todo{from};
        seen[static_cast<std::size_t>(from)] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            if (at == to) return true;
            for (int n : Neighbours(at)) {
                const int o = owner_[static_cast<std::size_t>(n)];
                // A claimed cell blocks the flood, except for pair k's own second dot, which is
                // the goal.
                if (seen[static_cast<std::size_t>(n)] || (o != -1 && !(o == static_cast<int>(k) && n == to))) continue;
                seen[static_cast<std::size_t>(n)] = true;
                todo.push_back(n);
            }
        }
        return false;
    }

    // Pair k is left out because its path is half built and already claims cells; Extend finds the
    // end of that one itself.
    bool LaterPairsReachable(std::size_t k) const {
        for (std::size_t j = k + 1; j < level_.dotsPairs.size(); ++j)
            if (!Reachable(j)) return false;
        return true;
    }

    bool Pair(std::size_t k) {
        if (k == level_.dotsPairs.size()) return true;
        for (std::size_t j = k; j < level_.dotsPairs.size(); ++j)
            if (!Reachable(j)) return false;
        paths_[k] = {level_.dotsPairs[k].firstDot.index};
        return Extend(k);
    }

    bool Extend(std::size_t k) {
        // Each call costs one unit. Once the budget is spent, further calls fail at once and the
        // search unwinds to an empty result.
        if (--budget_ < 0) return false;
        const int at = paths_[k].back(), to = level_.dotsPairs[k].secondDot.index;
        std::vector<int> next = Neighbours(at);
        // Cells nearest the target come first, so an adjacent second dot (distance 0) is tried
        // before any detour.
        std::sort(next.begin(), next.end(), [&](int a, int b) { return Distance(a, to) < Distance(b, to); });
        for (int n : next) {
            if (n == to) {
                paths_[k].push_back(n);
                if (Pair(k + 1)) return true;
                // Joining here left no solution for the later pairs, so the loop goes on to look
                // for a longer route for pair k.
                paths_[k].pop_back();
                continue;
            }
            if (owner_[static_cast<std::size_t>(n)] != -1) continue;
            // The claim must precede the check below, which reads owner_ to see whether this step
            // cuts off a later pair.
            owner_[static_cast<std::size_t>(n)] = static_cast<int>(k);
            paths_[k].push_back(n);
            if (LaterPairsReachable(k) && Extend(k)) return true;
            paths_[k].pop_back();
            owner_[static_cast<std::size_t>(n)] = -1;
        }
        return false;
    }

    int rows_, cols_;
    const Level& level_;
    // Holds -1 for a free cell, otherwise the index of the pair whose dot or path occupies it.
    // Backtracking frees path cells again; those of a found solution stay claimed.
    std::vector<int> owner_;
    std::vector<std::vector<int>> paths_;
    long budget_ = 0;
};

}  // namespace GameDrawLine::testing
