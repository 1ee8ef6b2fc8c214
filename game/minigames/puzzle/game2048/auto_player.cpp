#include "game/minigames/puzzle/game2048/auto_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Game2048 {
namespace {

static_assert(SIZE == 4, "the search is written for a 4 x 4 board");

// The board flattened as grid[x][y] -> cells[x * 4 + y].
using Cells = std::array<int, 16>;

Cells toCells(const Grid& grid) {
    Cells c{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) c[x * 4 + y] = grid[x][y];
    return c;
}

Grid toGrid(const Cells& c) {
    Grid grid{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) grid[x][y] = c[x * 4 + y];
    return grid;
}

// Slides one line towards c[0]; a tile made by a merge does not merge again.
void moveCells(int (&c)[4]) {
    int p = 0;
    for (int i = 1; i < 4; ++i) {
        if (c[i] == 0) continue;
        if (c[p] == 0) {
            c[p] = c[i];
            c[i] = 0;
        } else {
            const int value = c[i];
            c[i] = 0;
            if (c[p] == value) {
                c[p] *= 2;
                ++p;
            } else {
                ++p;
                c[p] = value;
            }
        }
    }
}

// Runs moveCells on the four lines given by their squares, ordered from the
// destination edge outward.
void shiftLines(Cells& cells, const int (&lines)[4][4]) {
    for (const auto& line : lines) {
        int c[4] = {cells[line[0]], cells[line[1]], cells[line[2]], cells[line[3]]};
        moveCells(c);
        for (int i = 0; i < 4; ++i) cells[line[i]] = c[i];
    }
}

// Square index of column x, row y.
constexpr int at(int x, int y) { return x * 4 + y; }

constexpr int kUpLines[4][4] = {{at(0, 0), at(0, 1), at(0, 2), at(0, 3)},
                                {at(1, 0), at(1, 1), at(1, 2), at(1, 3)},
                                {at(2, 0), at(2, 1), at(2, 2), at(2, 3)},
                                {at(3, 0), at(3, 1), at(3, 2), at(3, 3)}};
constexpr int kRightLines[4][4] = {{at(3, 0), at(2, 0), at(1, 0), at(0, 0)},
                                   {at(3, 1), at(2, 1), at(1, 1), at(0, 1)},
                                   {at(3, 2), at(2, 2), at(1, 2), at(0, 2)},
                                   {at(3, 3), at(2, 3), at(1, 3), at(0, 3)}};
constexpr int kDownLines[4][4] = {{at(0, 3), at(0, 2), at(0, 1), at(0, 0)},
                                  {at(1, 3), at(1, 2), at(1, 1), at(1, 0)},
                                  {at(2, 3), at(2, 2), at(2, 1), at(2, 0)},
                                  {at(3, 3), at(3, 2), at(3, 1), at(3, 0)}};
constexpr int kLeftLines[4][4] = {{at(0, 0), at(1, 0), at(2, 0), at(3, 0)},
                                  {at(0, 1), at(1, 1), at(2, 1), at(3, 1)},
                                  {at(0, 2), at(1, 2), at(2, 2), at(3, 2)},
                                  {at(0, 3), at(1, 3), at(2, 3), at(3, 3)}};

void shift_up(Cells& c) { shiftLines(c, kUpLines); }
void shift_right(Cells& c) { shiftLines(c, kRightLines); }
void shift_down(Cells& c) { shiftLines(c, kDownLines); }
void shift_left(Cells& c) { shiftLines(c, kLeftLines); }

void moveKI(Cells& c, int direction) {
    switch (direction) {
        case AutoPlayer::kUp:
            shift_up(c);
            break;
        case AutoPlayer::kRight:
            shift_right(c);
            break;
        case AutoPlayer::kDown:
            shift_down(c);
            break;
        case AutoPlayer::kLeft:
            shift_left(c);
            break;
        default:
            break;
    }
}

bool compareGrids(const Cells& a, const Cells& b) { return a == b; }

bool hasMove(const Cells& c) {
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const int v = c[at(x, y)];
            if (v == 0) return true;
            if (y + 1 < 4 && v == c[at(x, y + 1)]) return true;
            if (x + 1 < 4 && v == c[at(x + 1, y)]) return true;
        }
    }
    return false;
}

int evaluateHeuristic(const Cells& c) {
    int best = 0;
    for (const auto& weights : AutoPlayer::weight_matrices) {
        int sum = 0;
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) sum += weights[r][col] * c[at(col, r)];
        best = std::max(best, std::abs(sum));
    }
    return best;
}

// Hash of the memo's key, which is the board itself: the position of every
// value counts, and equal hashes are told apart by comparing the boards.
uint64_t calcHash(const Cells& c) {
    uint64_t h = 1469598103934665603ull;
    for (int v : c) {
        h ^= static_cast<uint32_t>(v);
        h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
}

// Values of the move nodes' children below one chance node, by board.
class Memo {
public:
    void clear() {
        used_.fill(false);
        count_ = 0;
    }

    const double* find(const Cells& key, uint64_t hash) const {
        for (unsigned i = hash & kMask, n = 0; n < kSlots; i = (i + 1) & kMask, ++n) {
            if (!used_[i]) return nullptr;
            if (hashes_[i] == hash && compareGrids(keys_[i], key)) return &values_[i];
        }
        return nullptr;
    }

    void store(const Cells& key, uint64_t hash, double value) {
        // A chance node has at most 15 x 2 x 4 children, so this stays under
        // half full; past that a value would only go unremembered.
        if (count_ * 2 >= kSlots) return;
        unsigned i = hash & kMask;
        while (used_[i]) i = (i + 1) & kMask;
        used_[i] = true;
        hashes_[i] = hash;
        keys_[i] = key;
        values_[i] = value;
        ++count_;
    }

private:
    static constexpr unsigned kSlots = 256;
    static constexpr unsigned kMask = kSlots - 1;
    std::array<bool, kSlots> used_{};
    std::array<uint64_t, kSlots> hashes_;
    std::array<Cells, kSlots> keys_;
    std::array<double, kSlots> values_;
    unsigned count_ = 0;
};

struct Search {
    long long nodes = 0;

    double computerMove(const Cells& board, int depth);
    double playerMove(const Cells& board, int depth, Memo* table);

private:
    // One memo per chance-node level, reused: kept off the stack and only
    // made where the children are not leaves (leaves never consult it).
    std::vector<std::unique_ptr<Memo>> memos_;
    size_t level_ = 0;
};

double Search::computerMove(const Cells& board, int depth) {
    ++nodes;
    Memo* table = nullptr;
    if (depth - 1 > 0) {
        if (level_ == memos_.size()) memos_.push_back(std::make_unique<Memo>());
        table = memos_[level_].get();
        table->clear();
        ++level_;
    }
    double sum = 0.0;
    double weights = 0.0;
    for (int i = 0; i < 16; ++i) {
        if (board[i] != 0) continue;
        for (int k = 0; k < 2; ++k) {
            Cells copy = board;
            copy[i] = AutoPlayer::MOVES[k];
            sum += playerMove(copy, depth - 1, table) * AutoPlayer::PROBABILITIES[k];
            weights += AutoPlayer::PROBABILITIES[k];
        }
    }
    if (table) --level_;
    return weights > 0.0 ? sum / weights : 0.0;
}

double Search::playerMove(const Cells& board, int depth, Memo* table) {
    ++nodes;
    if (depth <= 0 || !table) return hasMove(board) ? evaluateHeuristic(board) : 0.0;
    double result = 0.0;
    for (int direction = 0; direction < 4; ++direction) {
        Cells copy = board;
        moveKI(copy, direction);
        if (compareGrids(copy, board)) continue;
        const uint64_t hash = calcHash(copy);
        double value;
        if (const double* stored = table->find(copy, hash)) {
            value = *stored;
        } else {
            value = computerMove(copy, depth - 1);
            table->store(copy, hash, value);
        }
        if (value > result) result = value;
    }
    return result;
}

Movement movementFor(int direction) {
    switch (direction) {
        case AutoPlayer::kUp:
            return Movement::up;
        case AutoPlayer::kRight:
            return Movement::right;
        case AutoPlayer::kDown:
            return Movement::down;
        case AutoPlayer::kLeft:
            return Movement::left;
        default:
            return Movement::none;
    }
}

// Deeper searches never finish within a frame anyway; the cap only keeps
// 2 * depth - 1 and the float conversion defined.
constexpr int kDepthCap = 1 << 20;

}  // namespace

Movement AutoPlayer::update(float deltaTime, const Grid& grid) {
    if (!solver) return Movement::none;
    elapsed += deltaTime;
    if (!(elapsed > solverInterval)) return Movement::none;
    elapsed -= solverInterval;
    return KI(grid);
}

Movement AutoPlayer::KI(const Grid& grid) const {
    return movementFor(bestDirection(grid, depth()));
}

int AutoPlayer::depth() const {
    if (!(sliderDepth >= 1.0f)) return 1;  // also NaN
    if (sliderDepth >= static_cast<float>(kDepthCap)) return kDepthCap;
    return static_cast<int>(sliderDepth);
}

int AutoPlayer::bestDirection(const Grid& grid, int depth, SearchStats* stats) {
    if (depth < 1) depth = 1;
    if (depth > kDepthCap) depth = kDepthCap;
    const Cells board = toCells(grid);
    Search search;
    double best = 0.0;
    int choice = kNoMove;
    for (int direction = 0; direction < 4; ++direction) {
        Cells copy = board;
        ::Game2048::moveKI(copy, direction);
        if (compareGrids(copy, board)) continue;
        const double value = search.computerMove(copy, 2 * depth - 1);
        if (best <= value) {
            best = value;
            choice = direction;
        }
    }
    if (stats) stats->nodes += search.nodes;
    return choice;
}

double AutoPlayer::computerMove(const Grid& grid, int depth) {
    Search search;
    return search.computerMove(toCells(grid), depth < 1 ? 1 : depth);
}

int AutoPlayer::evaluateHeuristic(const Grid& grid) {
    return ::Game2048::evaluateHeuristic(toCells(grid));
}

bool AutoPlayer::hasMove(const Grid& grid) { return ::Game2048::hasMove(toCells(grid)); }

void AutoPlayer::moveKI(Grid& grid, int direction) {
    Cells c = toCells(grid);
    ::Game2048::moveKI(c, direction);
    grid = toGrid(c);
}

}  // namespace Game2048
