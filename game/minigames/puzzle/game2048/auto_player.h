// The 2048 automatic player: an expectimax search over copies of the board,
// the player's four moves alternating with a new 2 or 4 on every empty
// square, scored by a weighted-sum heuristic. Behind the flag `solver`, which
// nothing switches on; while it runs it replaces the player's input.
//
// The search packs a board into 64 bits and slides whole lines through
// lookup tables; boards whose tiles the packed form cannot hold are searched
// as plain values, with the same result.
#pragma once

#include <array>

#include "game/minigames/puzzle/game2048/board.h"

namespace Game2048 {

class AutoPlayer {
public:
    // Directions of the search, in the order they are tried.
    static constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3, kNoMove = -1;

    static constexpr std::array<int, 2> MOVES{2, 4};
    static constexpr std::array<double, 2> PROBABILITIES{0.9, 0.1};
    // [matrix][row][column]: 3 - r - c and c - r.
    static constexpr int weight_matrices[2][4][4] = {
        {{3, 2, 1, 0}, {2, 1, 0, -1}, {1, 0, -1, -2}, {0, -1, -2, -3}},
        {{0, 1, 2, 3}, {-1, 0, 1, 2}, {-2, -1, 0, 1}, {-3, -2, -1, 0}},
    };

    bool solver = false;
    float elapsed = 0.0f;         // seconds gathered towards the next decision
    float solverInterval = 0.2f;  // seconds between decisions
    float sliderDepth = 1.0f;     // search depth, used as a whole number

    struct SearchStats {
        long long nodes = 0;  // move and chance nodes visited
    };

    // Call once a frame while the round waits for a move. Gathers time while
    // `solver` is on and decides once `solverInterval` has passed. Answers
    // none when off, not due yet, or when no move changes the board (the
    // requested movement is then left as it is).
    Movement update(float deltaTime, const Grid& grid);

    // One decision now, at depth().
    Movement KI(const Grid& grid) const;

    // `sliderDepth` as a whole number; below 1 is raised to 1 (a smaller depth
    // never reaches a leaf).
    int depth() const;

    // 0 up, 1 right, 2 down, 3 left, or -1 when no move changes the board.
    // Ties go to the later direction. A depth below 1 is raised to 1.
    static int bestDirection(const Grid& grid, int depth, SearchStats* stats = nullptr);

    // Expected value of a board about to get its new tile.
    static double computerMove(const Grid& grid, int depth);

    // Larger of |sum of weight x value| over the two weight matrices.
    static int evaluateHeuristic(const Grid& grid);
    static bool hasMove(const Grid& grid);
    // Applies the shift of a search direction (0-3) to the board.
    static void moveKI(Grid& grid, int direction);
};

}  // namespace Game2048
