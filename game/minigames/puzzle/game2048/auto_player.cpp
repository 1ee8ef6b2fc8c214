#include "game/minigames/puzzle/game2048/auto_player.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Game2048 {
namespace {

static_assert(SIZE == 4, "the search is written for a 4 x 4 board");

// Square index of column x, row y; the search visits empty squares in this order.
constexpr int at(int x, int y) { return x * 4 + y; }

// ---- Packed board --------------------------------------------------------
//
// Square i = at(x, y) is the nibble at bits 4i..4i+3, holding log2 of the
// value (0 empty), so each 16-bit lane is one column, row 0 in its low
// nibble. Slides and scores come from tables indexed by a whole lane. Used
// while no tile of the search can reach 65536 (see fitsPacked).

using Lane = std::uint16_t;

// Slides one line of four values towards v[0]; a tile made by a merge does not
// merge again. Values are tile values or exponents: `merge` gives the result.
template <class T, class Merge>
void slideLine(T (&v)[4], Merge merge) {
    int p = 0;
    for (int i = 1; i < 4; ++i) {
        if (v[i] == 0) continue;
        const T value = v[i];
        v[i] = 0;
        if (v[p] == 0) {
            v[p] = value;
        } else if (v[p] == value) {
            v[p] = merge(value);
            ++p;
        } else {
            v[++p] = value;
        }
    }
}

struct LaneScore {
    std::int32_t towardsLow;  // sum over the lane of (3 - row) x value
    std::int32_t sum;         // sum of the lane's values
};

struct LaneTables {
    Lane towardsLow[1 << 16];   // the lane slid towards row 0
    Lane towardsHigh[1 << 16];  // the lane slid towards row 3
    LaneScore score[1 << 16];

    LaneTables() {
        for (unsigned lane = 0; lane < (1u << 16); ++lane) {
            int e[4], r[4];
            for (int i = 0; i < 4; ++i) e[i] = (lane >> (4 * i)) & 0xF;
            for (int i = 0; i < 4; ++i) r[i] = e[3 - i];
            LaneScore s{0, 0};
            for (int i = 0; i < 4; ++i) {
                const int value = e[i] ? 1 << e[i] : 0;
                s.towardsLow += (3 - i) * value;
                s.sum += value;
            }
            score[lane] = s;
            // 15 + 15 would make 65536, which fitsPacked keeps out of the search.
            const auto merge = [](int exponent) { return std::min(exponent + 1, 15); };
            slideLine(e, merge);
            slideLine(r, merge);
            Lane low = 0, high = 0;
            for (int i = 0; i < 4; ++i) {
                low |= static_cast<Lane>(e[i] << (4 * i));
                high |= static_cast<Lane>(r[3 - i] << (4 * i));
            }
            towardsLow[lane] = low;
            towardsHigh[lane] = high;
        }
    }
};

// 512 KB, built on first use.
const LaneTables& tables() {
    static const LaneTables t;
    return t;
}

// Swaps rows and columns: square (x, y) goes to (y, x).
constexpr std::uint64_t transpose(std::uint64_t b) {
    // Nibble pairs within 8 x 8-bit blocks, then 16-bit blocks across lanes.
    const std::uint64_t a = (b & 0xF0F00F0FF0F00F0Full) | ((b & 0x0000F0F00000F0F0ull) << 12) |
                            ((b & 0x0F0F00000F0F0000ull) >> 12);
    return (a & 0xFF00FF0000FF00FFull) | ((a & 0x00FF00FF00000000ull) >> 24) |
           ((a & 0x00000000FF00FF00ull) << 24);
}

constexpr std::uint64_t kLowBits = 0x1111111111111111ull;

// One bit (the nibble's lowest) for every zero nibble of `v`.
constexpr std::uint64_t zeroNibbles(std::uint64_t v) {
    std::uint64_t t = v | (v >> 1);
    t |= t >> 2;
    return ~t & kLowBits;
}

struct PackedRep {
    using Board = std::uint64_t;

    static constexpr std::uint64_t exponentOf(int value) {
        return static_cast<std::uint64_t>(std::countr_zero(static_cast<unsigned>(value)));
    }

    static Board place(Board b, int square, int k) {
        static constexpr std::uint64_t kExponents[2] = {exponentOf(AutoPlayer::MOVES[0]),
                                                         exponentOf(AutoPlayer::MOVES[1])};
        return b | (kExponents[k] << (4 * square));
    }

    // Bit i set for every empty square i.
    static unsigned emptySquares(Board b) {
        std::uint64_t z = zeroNibbles(b);
        unsigned mask = 0;
        while (z) {
            mask |= 1u << (std::countr_zero(z) / 4);
            z &= z - 1;
        }
        return mask;
    }

    static Board slideLanes(Board b, const Lane* table) {
        return static_cast<Board>(table[b & 0xFFFF]) |
               static_cast<Board>(table[(b >> 16) & 0xFFFF]) << 16 |
               static_cast<Board>(table[(b >> 32) & 0xFFFF]) << 32 |
               static_cast<Board>(table[b >> 48]) << 48;
    }

    static Board move(Board b, int direction) {
        const LaneTables& t = tables();
        switch (direction) {
            case AutoPlayer::kUp:
                return slideLanes(b, t.towardsLow);
            case AutoPlayer::kDown:
                return slideLanes(b, t.towardsHigh);
            case AutoPlayer::kLeft:
                return transpose(slideLanes(transpose(b), t.towardsLow));
            case AutoPlayer::kRight:
                return transpose(slideLanes(transpose(b), t.towardsHigh));
            default:
                return b;
        }
    }

    static bool hasMove(Board b) {
        if (zeroNibbles(b)) return true;
        // Equal neighbours down a column (not across the lane's edge) or along a row.
        constexpr std::uint64_t kDownPairs = 0x0111011101110111ull;
        constexpr std::uint64_t kAcrossPairs = 0x0000111111111111ull;
        return (zeroNibbles(b ^ (b >> 4)) & kDownPairs) || (zeroNibbles(b ^ (b >> 16)) & kAcrossPairs);
    }

    // Weights 3 - r - c and c - r, r the row and c the column, regrouped by
    // column c:  sum(3 - r) v - c S  and  c S - sum r v,  where
    // sum r v = 3 S - sum(3 - r) v.
    static int heuristic(Board b) {
        const LaneScore* score = tables().score;
        int first = 0, second = 0;
        for (int c = 0; c < 4; ++c) {
            const LaneScore s = score[(b >> (16 * c)) & 0xFFFF];
            first += s.towardsLow - c * s.sum;
            second += c * s.sum - (3 * s.sum - s.towardsLow);
        }
        return std::max(std::abs(first), std::abs(second));
    }

    static std::uint64_t hash(Board b) { return b * 0x9E3779B97F4A7C15ull; }
};

// ---- Wide board ----------------------------------------------------------
//
// The board as 16 values, cells[at(x, y)]: for the boards the packed form
// cannot hold, so every board gets the same choice.

struct WideRep {
    using Board = std::array<int, 16>;

    static Board place(Board b, int square, int k) {
        b[square] = AutoPlayer::MOVES[k];
        return b;
    }

    static unsigned emptySquares(const Board& b) {
        unsigned mask = 0;
        for (int i = 0; i < 16; ++i)
            if (b[i] == 0) mask |= 1u << i;
        return mask;
    }

    // Squares of each line, from the destination edge outward.
    static constexpr int line(int direction, int lane, int step) {
        switch (direction) {
            case AutoPlayer::kUp:
                return at(lane, step);
            case AutoPlayer::kDown:
                return at(lane, 3 - step);
            case AutoPlayer::kLeft:
                return at(step, lane);
            default:
                return at(3 - step, lane);
        }
    }

    static Board move(Board b, int direction) {
        if (direction < 0 || direction > 3) return b;
        for (int lane = 0; lane < 4; ++lane) {
            int v[4];
            for (int s = 0; s < 4; ++s) v[s] = b[line(direction, lane, s)];
            slideLine(v, [](int value) { return value * 2; });
            for (int s = 0; s < 4; ++s) b[line(direction, lane, s)] = v[s];
        }
        return b;
    }

    static bool hasMove(const Board& b) {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                const int v = b[at(x, y)];
                if (v == 0) return true;
                if (y + 1 < 4 && v == b[at(x, y + 1)]) return true;
                if (x + 1 < 4 && v == b[at(x + 1, y)]) return true;
            }
        }
        return false;
    }

    static int heuristic(const Board& b) {
        int best = 0;
        for (const auto& weights : AutoPlayer::weight_matrices) {
            int sum = 0;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) sum += weights[r][c] * b[at(c, r)];
            best = std::max(best, std::abs(sum));
        }
        return best;
    }

    static std::uint64_t hash(const Board& b) {
        std::uint64_t h = 1469598103934665603ull;
        for (int v : b) {
            h ^= static_cast<std::uint32_t>(v);
            h *= 1099511628211ull;
        }
        return h ^ (h >> 29);
    }
};

// ---- The search ----------------------------------------------------------

// Values of the move nodes' children below one chance node, by board.
// Emptied by a new generation rather than by clearing the slots.
template <class Key>
class Memo {
public:
    void clear() {
        if (++generation_ == 0) {
            stamps_.fill(0);
            generation_ = 1;
        }
        count_ = 0;
    }

    const double* find(const Key& key, std::uint64_t hash) const {
        for (unsigned i = slotOf(hash), n = 0; n < kSlots; i = (i + 1) & kMask, ++n) {
            if (stamps_[i] != generation_) return nullptr;
            if (keys_[i] == key) return &values_[i];
        }
        return nullptr;
    }

    void store(const Key& key, std::uint64_t hash, double value) {
        // A chance node has at most 15 x 2 x 4 children, so this stays under
        // half full; past that a value would only go unremembered.
        if (count_ * 2 >= kSlots) return;
        unsigned i = slotOf(hash);
        while (stamps_[i] == generation_) i = (i + 1) & kMask;
        stamps_[i] = generation_;
        keys_[i] = key;
        values_[i] = value;
        ++count_;
    }

private:
    static constexpr unsigned kSlots = 256;
    static constexpr unsigned kMask = kSlots - 1;
    static unsigned slotOf(std::uint64_t hash) { return static_cast<unsigned>(hash >> 56) & kMask; }

    std::array<std::uint32_t, kSlots> stamps_{};
    std::array<Key, kSlots> keys_;
    std::array<double, kSlots> values_;
    std::uint32_t generation_ = 0;
    unsigned count_ = 0;
};

template <class Rep>
struct Search {
    using Board = typename Rep::Board;
    long long nodes = 0;

    double computerMove(const Board& board, int depth);
    double playerMove(const Board& board, int depth, Memo<Board>* table);

private:
    // One memo per chance-node level, reused: kept off the stack and only
    // made where the children are not leaves (leaves never consult it).
    std::vector<std::unique_ptr<Memo<Board>>> memos_;
    size_t level_ = 0;
};

template <class Rep>
double Search<Rep>::computerMove(const Board& board, int depth) {
    ++nodes;
    Memo<Board>* table = nullptr;
    if (depth - 1 > 0) {
        if (level_ == memos_.size()) memos_.push_back(std::make_unique<Memo<Board>>());
        table = memos_[level_].get();
        table->clear();
        ++level_;
    }
    double sum = 0.0;
    double weights = 0.0;
    for (unsigned empty = Rep::emptySquares(board); empty; empty &= empty - 1) {
        const int square = std::countr_zero(empty);
        for (int k = 0; k < 2; ++k) {
            sum += playerMove(Rep::place(board, square, k), depth - 1, table) *
                   AutoPlayer::PROBABILITIES[k];
            weights += AutoPlayer::PROBABILITIES[k];
        }
    }
    if (table) --level_;
    return weights > 0.0 ? sum / weights : 0.0;
}

template <class Rep>
double Search<Rep>::playerMove(const Board& board, int depth, Memo<Board>* table) {
    ++nodes;
    if (depth <= 0 || !table) return Rep::hasMove(board) ? Rep::heuristic(board) : 0.0;
    double result = 0.0;
    for (int direction = 0; direction < 4; ++direction) {
        const Board moved = Rep::move(board, direction);
        if (moved == board) continue;
        const std::uint64_t hash = Rep::hash(moved);
        double value;
        if (const double* stored = table->find(moved, hash)) {
            value = *stored;
        } else {
            value = computerMove(moved, depth - 1);
            table->store(moved, hash, value);
        }
        if (value > result) result = value;
    }
    return result;
}

// The packed form holds values 2 to 32768 that are powers of two. A search
// placing `newTiles` tiles of at most 4 on every path cannot make 65536 while
// the board's total plus those tiles stays below it: a tile never exceeds the
// total.
bool fitsPacked(const Grid& grid, long long newTiles) {
    long long total = 0;
    for (const auto& column : grid) {
        for (int v : column) {
            if (v == 0) continue;
            if (v < 2 || v > 32768 || !std::has_single_bit(static_cast<unsigned>(v))) return false;
            total += v;
        }
    }
    return total + 4 * newTiles < 65536;
}

std::uint64_t toPacked(const Grid& grid) {
    std::uint64_t b = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (grid[x][y]) b |= PackedRep::exponentOf(grid[x][y]) << (4 * at(x, y));
    return b;
}

WideRep::Board toWide(const Grid& grid) {
    WideRep::Board c{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) c[at(x, y)] = grid[x][y];
    return c;
}

Grid toGrid(std::uint64_t b) {
    Grid grid{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const int e = (b >> (4 * at(x, y))) & 0xF;
            grid[x][y] = e ? 1 << e : 0;
        }
    return grid;
}

Grid toGrid(const WideRep::Board& c) {
    Grid grid{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) grid[x][y] = c[at(x, y)];
    return grid;
}

// Runs `f(rep, board)` on the packed form when it holds the grid through
// `newTiles` new tiles, else on the wide form.
template <class F>
auto withBoard(const Grid& grid, long long newTiles, F f) {
    if (fitsPacked(grid, newTiles)) return f(PackedRep{}, toPacked(grid));
    return f(WideRep{}, toWide(grid));
}

// Chance nodes on a path of a search started at chance depth `depth`.
long long newTilesBelow(int depth) { return (static_cast<long long>(depth) + 1) / 2; }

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
    return withBoard(grid, newTilesBelow(2 * depth - 1), [&](auto rep, const auto& board) {
        using Rep = decltype(rep);
        Search<Rep> search;
        double best = 0.0;
        int choice = kNoMove;
        for (int direction = 0; direction < 4; ++direction) {
            const auto moved = Rep::move(board, direction);
            if (moved == board) continue;
            const double value = search.computerMove(moved, 2 * depth - 1);
            if (best <= value) {
                best = value;
                choice = direction;
            }
        }
        if (stats) stats->nodes += search.nodes;
        return choice;
    });
}

double AutoPlayer::computerMove(const Grid& grid, int depth) {
    if (depth < 1) depth = 1;
    return withBoard(grid, newTilesBelow(depth), [&](auto rep, const auto& board) {
        Search<decltype(rep)> search;
        return search.computerMove(board, depth);
    });
}

int AutoPlayer::evaluateHeuristic(const Grid& grid) {
    return withBoard(grid, 0, [](auto rep, const auto& board) { return decltype(rep)::heuristic(board); });
}

bool AutoPlayer::hasMove(const Grid& grid) {
    return withBoard(grid, 0, [](auto rep, const auto& board) { return decltype(rep)::hasMove(board); });
}

void AutoPlayer::moveKI(Grid& grid, int direction) {
    grid = withBoard(grid, 0, [direction](auto rep, const auto& board) {
        return toGrid(decltype(rep)::move(board, direction));
    });
}

}  // namespace Game2048
