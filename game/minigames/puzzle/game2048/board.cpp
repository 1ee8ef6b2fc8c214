/*
 * Carries out moves, new tiles and the end test on the grid. Sliding is written once, towards row
 * 0: move turns the board until the wanted edge is row 0, slides each column, then turns it back.
 * Because slides are found on the turned board, a lookup table converts their squares to unturned
 * coordinates before they are reported.
 */
#include "game/minigames/puzzle/game2048/board.h"

#include <charconv>
#include <string>

#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "game/minigames/puzzle/game2048/scoring.h"

namespace Game2048 {
namespace {

using Layer = std::array<std::array<Square, SIZE>, SIZE>;

// The same quarter turn that Board::rotateBoard applies to the grid.
void rotateMatrix(Layer& layer) {
    // The copy is needed because the loop overwrites squares it still has to read.
    Layer old = layer;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y) layer[x][y] = old[y][SIZE - 1 - x];
}

// rotMatrix[k][x][y]: the unturned square shown at (x, y) of the board turned
// k quarter turns, so slides on a turned board are reported in board terms.
std::array<Layer, 4> buildRotMatrix() {
    std::array<Layer, 4> m{};
    for (int k = 0; k < 4; ++k) {
        for (int x = 0; x < SIZE; ++x)
            for (int y = 0; y < SIZE; ++y) m[k][x][y] = Square{x, y};
        // Starting from squares that name themselves, k turns leave in each place the square that
        // came from there.
        for (int turn = 0; turn < k; ++turn) rotateMatrix(m[k]);
    }
    return m;
}

const std::array<Layer, 4>& rotMatrix() {
    static const std::array<Layer, 4> m = buildRotMatrix();
    return m;
}

// Every move is a slide towards row 0 of a turned board.
struct MovePlan {
    int turnsBefore;
    int layer;
    int turnsAfter;
};

std::optional<MovePlan> planFor(Movement movement) {
    switch (movement) {
        case Movement::up:
            return MovePlan{0, 0, 0};
        case Movement::left:
            // One turn brings column 0 to row 0, so a slide up is a slide left. Turns before and
            // after add up to four, which restores the orientation.
            return MovePlan{1, 1, 3};
        case Movement::down:
            return MovePlan{2, 2, 2};
        case Movement::right:
            return MovePlan{3, 3, 1};
        case Movement::none:
            break;
    }
    return std::nullopt;
}

// The new tile's value comes from a uniform draw in [0, 0.99], both ends
// included, here in steps of 0.00001; 0.9 and above gives the rare value.
constexpr int kDrawMax = 99000;
// Of the 99001 possible draws, 90000 to 99000 are rare: 9001 of them, about 9.1 percent.
constexpr int kDrawRare = 90000;

}  // namespace

void Board::clear() { grid = Grid{}; }

int Board::filledCount() const {
    int n = 0;
    for (const auto& column : grid)
        for (int v : column) n += v != 0;
    return n;
}

MoveResult Board::move(Movement movement) {
    MoveResult result;
    const auto plan = planFor(movement);
    if (!plan) return result;
    for (int i = 0; i < plan->turnsBefore; ++i) rotateBoard();
    result.changed = moveUp(plan->layer, result);
    for (int i = 0; i < plan->turnsAfter; ++i) rotateBoard();
    return result;
}

bool Board::moveUp(int layer, MoveResult& result) {
    bool changed = false;
    for (int x = 0; x < SIZE; ++x) changed |= slideArray(x, layer, result);
    return changed;
}

// Goes from row 0 outward, so the squares a tile may move to are already settled. Column 2, 2, 4,
// 0 becomes 4, 4, 0, 0: the merge in row 0 sets stop to 1, which keeps the old 4 from merging with
// the new one.
bool Board::slideArray(int x, int layer, MoveResult& result) {
    bool changed = false;
    int stop = 0;  // rows above it hold a tile merged in this move
    for (int y = 0; y < SIZE; ++y) {
        const int value = grid[x][y];
        if (value == 0) continue;
        const int t = findTarget(x, y, stop);
        if (t == y) continue;
        // findTarget names an occupied square other than the tile's own only when the values are
        // equal, so this is a merge.
        if (grid[x][t] != 0) {
            const int merging = grid[x][t];
            score += merging;
            coin += coinsForMerge(merging);
            result.score += merging;
            result.coin += coinsForMerge(merging);
            stop = t + 1;
        }
        // Adding covers both cases: an empty target takes the value, an equal one doubles.
        grid[x][t] += value;
        const auto& m = rotMatrix()[layer];
        result.slides.push_back(TileSlide{m[x][y], m[x][t]});
        grid[x][y] = 0;
        changed = true;
    }
    return changed;
}

// Looks back to the nearest tile at or below stop: an equal one is the target, otherwise the
// square just after it. With none found, the tile goes to stop. A result of y means it stays.
int Board::findTarget(int x, int y, int stop) const {
    if (y == 0) return 0;
    for (int r = y - 1; r >= stop; --r) {
        if (grid[x][r] == 0) continue;
        return grid[x][r] == grid[x][y] ? r : r + 1;
    }
    return stop;
}

std::optional<NewTile> Board::generateRandomTile(const RandomRange& random) {
    // Leaving on a full board also guarantees that the square draw below has at least one choice.
    if (filledCount() >= SIZE * SIZE || !random) return std::nullopt;
    const int draw = random(0, kDrawMax + 1);
    const int value = draw >= kDrawRare ? highestNewTileValue : lowestNewTileValue;

    std::vector<Square> empty;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (grid[x][y] == 0) empty.push_back(Square{x, y});
    const int pick = random(0, static_cast<int>(empty.size()));
    if (pick < 0 || pick >= static_cast<int>(empty.size())) {
        eng::Log::Warning("2048: random square " + eng::IntText(pick) + " outside 0.." +
                          eng::IntText(static_cast<long long>(empty.size()) - 1) + ", no new tile");
        return std::nullopt;
    }
    const Square square = empty[pick];
    grid[square.x][square.y] = value;
    return NewTile{square, value};
}

bool Board::gameEnded() const {
    // Checked first, so the neighbour tests never take two empty squares for an equal pair.
    if (filledCount() < SIZE * SIZE) return false;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y + 1 < SIZE; ++y)
            if (grid[x][y] == grid[x][y + 1]) return false;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x + 1 < SIZE; ++x)
            if (grid[x][y] == grid[x + 1][y]) return false;
    eng::Log::Info("Game Over");
    return true;
}

void Board::rotateBoard() {
    // For example, the bottom-left square (0, 3) moves to the top left (0, 0).
    const Grid old = grid;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y) grid[x][y] = old[y][SIZE - 1 - x];
}

}  // namespace Game2048
