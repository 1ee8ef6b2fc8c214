/*
 * Checks the 2048 rules and the automatic player on plain values, with no scene loaded. Boards
 * written as screen rows pass through fromRows into the column-first Grid that Board and
 * AutoPlayer work on, and results are compared in that same form. Random input is either scripted
 * or drawn from a fixed seed, so a failure repeats on the next run. The player's search is
 * compared with a second, unoptimised search that slides tiles through Board::move, so a wrong
 * slide in Board also shows up as a search mismatch. Direction numbers 0 to 3 stand for up, right,
 * down and left in both searches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "game/minigames/puzzle/game2048/auto_player.h"
#include "game/minigames/puzzle/game2048/board.h"
#include "game/minigames/puzzle/game2048/scoring.h"
#include "game/minigames/puzzle/game2048/swipe.h"

namespace Game2048 {
namespace {

// Boards are written as they look on screen: rows from the top, columns from the left.
using Rows = std::array<std::array<int, SIZE>, SIZE>;

// Swaps the indices: a Grid is addressed column first, so the value at rows[2][1] (third row,
// second column) lands in g[1][2]. Filling a Grid straight from a screen layout would mirror it
// along the diagonal and turn up into left.
Grid fromRows(const Rows& rows) {
    Grid g{};
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) g[x][y] = rows[y][x];
    return g;
}

// Sets only the grid; score and coin keep the values a new Board starts with, so a test that cares
// about adding to a total sets them itself.
Board boardOf(const Rows& rows) {
    Board b;
    b.grid = fromRows(rows);
    return b;
}

// Full, and no two neighbours equal whatever is moved where: all values differ.
constexpr Rows kDistinctFull = {{{8, 16, 32, 64},
                                 {128, 256, 512, 1024},
                                 {2048, 4096, 8192, 16384},
                                 {32768, 65536, 131072, 262144}}};

// ---- Board: slides, merges, score and coins ----

struct MoveCase {
    const char* name;
    Rows before;
    Movement movement;
    Rows after;
    // What this one move adds, not the total afterwards. A merge scores the value of one of its
    // two tiles: 2,2,4,4 gives 2 + 4 = 6, not the 12 of the merged tiles.
    int score;
    int coin;
};

// A tile made by a merge does not merge again in the same move: 2,2,2,2 becomes 4,4 and not 8, and
// 4,4,8 becomes 8,8 and not 16. Pairs are taken from the edge the tiles move towards. In the last
// case the merges of 2, 16 and 512 score 530 and pay 0 + 1 + 20 = 21 coins.
const MoveCase kMoveCases[] = {
    {"column 2,2,4,4 up",
     {{{2, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {4, 0, 0, 0}}},
     Movement::up,
     {{{4, 0, 0, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     6,
     0},
    {"column 2,2,2,2 up",
     {{{0, 2, 0, 0}, {0, 2, 0, 0}, {0, 2, 0, 0}, {0, 2, 0, 0}}},
     Movement::up,
     {{{0, 4, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4,
     0},
    {"column 4,_,4,8 up",
     {{{0, 0, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 4}, {0, 0, 0, 8}}},
     Movement::up,
     {{{0, 0, 0, 8}, {0, 0, 0, 8}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4,
     0},
    {"row 2,2,4,4 left",
     {{{0, 0, 0, 0}, {2, 2, 4, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::left,
     {{{0, 0, 0, 0}, {4, 8, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     6,
     0},
    {"row 4,4,2,2 right",
     {{{4, 4, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::right,
     {{{0, 0, 8, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     6,
     0},
    {"row 2,2,2,2 right",
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 2, 2, 2}}},
     Movement::right,
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 4, 4}}},
     4,
     0},
    {"column 8,4,_,4 down",
     {{{0, 0, 8, 0}, {0, 0, 4, 0}, {0, 0, 0, 0}, {0, 0, 4, 0}}},
     Movement::down,
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 8, 0}, {0, 0, 8, 0}}},
     4,
     0},
    {"row 4,_,4,8 left",
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 4, 8}, {0, 0, 0, 0}}},
     Movement::left,
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {8, 8, 0, 0}, {0, 0, 0, 0}}},
     4,
     0},
    // Coins go by the value of each merging tile.
    {"two 16s",
     {{{16, 16, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::left,
     {{{32, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     16,
     1},
    {"two 8192s",
     {{{0, 0, 0, 8192}, {0, 0, 0, 8192}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::down,
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 16384}}},
     8192,
     320},
    {"two 16384s",
     {{{16384, 16384, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::right,
     {{{0, 0, 0, 32768}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     16384,
     0},
    {"several merges add up",
     {{{2, 2, 16, 16}, {512, 512, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     Movement::left,
     {{{4, 32, 0, 0}, {1024, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     530,
     21},
};

TEST(Game2048Board, SlidesAndMergesWithTheirScoreAndCoins) {
    for (const auto& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        Board b = boardOf(c.before);
        // Starting from totals other than zero separates the two reports: the MoveResult holds the
        // gain of this move alone, while the board adds that gain to what it already had.
        b.score = 100;
        b.coin = 7;
        const MoveResult r = b.move(c.movement);
        EXPECT_TRUE(r.changed);
        EXPECT_EQ(b.grid, fromRows(c.after));
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.coin, c.coin);
        EXPECT_EQ(b.score, 100 + c.score);
        EXPECT_EQ(b.coin, 7 + c.coin);
    }
}

// The component animates the tile named after `from` towards `to`, in board
// coordinates whichever way the board was turned for the slide.
TEST(Game2048Board, ReportsEachSlideInBoardCoordinates) {
    // Each slide is a from square and a to square, both as column then row. For left, the 2s at
    // (1, 2) and (2, 2) both end at (0, 2): a merge is reported as two slides sharing one
    // destination, so both tiles get animated.
    struct Case {
        Movement movement;
        std::vector<TileSlide> slides;
    };
    // One tile at column 1, row 2, and a 2 beside it at column 2 for a merge.
    const Rows before = {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 2, 0}, {0, 0, 0, 0}}};
    const Case cases[] = {
        {Movement::up, {{{1, 2}, {1, 0}}, {{2, 2}, {2, 0}}}},
        {Movement::down, {{{2, 2}, {2, 3}}, {{1, 2}, {1, 3}}}},
        {Movement::left, {{{1, 2}, {0, 2}}, {{2, 2}, {0, 2}}}},
        {Movement::right, {{{2, 2}, {3, 2}}, {{1, 2}, {3, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        Board b = boardOf(before);
        const MoveResult r = b.move(c.movement);
        // The order of the slides is left open, since it depends on how the board is walked for
        // each direction; only the set of slides matters here.
        EXPECT_THAT(r.slides, testing::UnorderedElementsAreArray(c.slides));
    }
}

TEST(Game2048Board, MoveThatChangesNothingLeavesEverythingAsItWas) {
    // Full, with one equal pair side by side in a row: only left and right can move.
    const Rows rows = {{{2, 4, 8, 16}, {4, 8, 16, 32}, {8, 16, 32, 64}, {16, 32, 128, 128}}};
    for (Movement m : {Movement::up, Movement::down, Movement::none}) {
        SCOPED_TRACE(static_cast<int>(m));
        Board b = boardOf(rows);
        const MoveResult r = b.move(m);
        EXPECT_FALSE(r.changed);
        EXPECT_TRUE(r.slides.empty());
        EXPECT_EQ(b.grid, fromRows(rows));
        EXPECT_EQ(b.score, 0);
        // The board is full, yet the pair of 128s still allows a move, so a move that fails in one
        // direction must not end the round.
        EXPECT_FALSE(b.gameEnded());
    }
    // A fresh board shows that the same position does move to the left: the two 128s merge and
    // score 128 once.
    Board b = boardOf(rows);
    EXPECT_TRUE(b.move(Movement::left).changed);
    EXPECT_EQ(b.score, 128);
}

TEST(Game2048Board, EndTest) {
    struct Case {
        const char* name;
        Rows rows;
        bool over;
    };
    // The round ends only when both conditions hold: no empty square and no equal neighbours in a
    // row or a column. The last case has no pair at all, but its single hole is enough to keep the
    // round going.
    const Case cases[] = {
        {"full, no pairs", kDistinctFull, true},
        {"full, one pair in a row",
         {{{8, 16, 32, 64},
           {128, 256, 512, 1024},
           {2048, 4096, 4096, 16384},
           {32768, 65536, 131072, 262144}}},
         false},
        {"full, one pair in a column",
         {{{8, 16, 32, 64},
           {128, 256, 512, 64},
           {2048, 4096, 8192, 16384},
           {32768, 65536, 131072, 262144}}},
         false},
        {"one square empty",
         {{{8, 16, 32, 64},
           {128, 0, 512, 1024},
           {2048, 4096, 8192, 16384},
           {32768, 65536, 131072, 262144}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing inside the loop gives each case its own log, so the message from the first
        // case cannot satisfy or spoil the check of a later one.
        eng::LogCapture log;
        EXPECT_EQ(boardOf(c.rows).gameEnded(), c.over);
        EXPECT_EQ(log.Contains("Game Over"), c.over);
    }
}

// The square at column x, row y goes to column 3 - y, row x. The 2 at (1, 0) therefore lands at
// (3, 1) and the 3 at (3, 3) lands at (0, 3). The 1 and 2 together tell a clockwise turn from a
// counter-clockwise one or a mirror image.
TEST(Game2048Board, QuarterTurnIsClockwise) {
    Board b = boardOf({{{1, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 3}}});
    b.rotateBoard();
    EXPECT_EQ(b.grid, fromRows({{{0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 0}, {3, 0, 0, 0}}}));
}

// ---- Board: new tiles ----

// Answers the scripted numbers in turn and records what it was asked.
struct ScriptedRandom {
    explicit ScriptedRandom(std::vector<int> scripted = {}) : answers(std::move(scripted)) {}

    std::vector<int> answers;
    // The (min, max) pair of each request in order, so a test can check the ranges asked for as
    // well as what was done with the answers.
    std::vector<std::pair<int, int>> asked;
    size_t next = 0;

    // The returned function keeps a pointer to this object, so the object must outlive it. Answers
    // are passed on without being clamped to the range, which lets a test feed an index outside
    // it; once the script runs out, the answer is min.
    RandomRange fn() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            return next < answers.size() ? answers[next++] : min;
        };
    }
};

TEST(Game2048Board, NewTileValueAndSquare) {
    struct Case {
        int draw;    // of [0, 99000], standing for [0, 0.99]
        int square;  // index among the empty squares, row by row
        int value;
        Square at;
    };
    // Row 0 full but for column 3; rows 1-3 empty but for (0, 1).
    const Rows rows = {{{2, 4, 8, 0}, {16, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    // The empty squares are counted row by row: (3, 0) is 0, (1, 1) is 1, (2, 1) is 2 and (3, 3)
    // is 11. The draws 89999 and 90000 sit on either side of the limit where a new tile changes
    // from 2 to 4.
    const Case cases[] = {
        {0, 0, 2, {3, 0}},
        {89999, 1, 2, {1, 1}},
        {90000, 2, 4, {2, 1}},
        {99000, 11, 4, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        Board b = boardOf(rows);
        ScriptedRandom random({c.draw, c.square});
        const auto tile = b.generateRandomTile(random.fn());
        ASSERT_TRUE(tile.has_value());
        EXPECT_EQ(tile->value, c.value);
        EXPECT_EQ(tile->square, c.at);
        EXPECT_EQ(b.grid[c.at.x][c.at.y], c.value);
        EXPECT_EQ(b.filledCount(), 5);
        // The upper bound is exclusive: 99001 allows draws up to 99000, and 12 matches the twelve
        // empty squares with indices 0 to 11. The value is drawn before the square, and the
        // scripted answers rely on that order.
        const std::vector<std::pair<int, int>> asked = {{0, 99001}, {0, 12}};
        EXPECT_EQ(random.asked, asked);
    }
}

TEST(Game2048Board, NoNewTileOnAFullBoardOrABadRandomAnswer) {
    Board full = boardOf(kDistinctFull);
    ScriptedRandom random;
    EXPECT_FALSE(full.generateRandomTile(random.fn()).has_value());
    // A full board is recognised before any number is drawn, so no request is made with an empty
    // range of squares.
    EXPECT_TRUE(random.asked.empty());

    Board b = boardOf({{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    // Fifteen squares are empty, so the valid indices are 0 to 14 and 15 is the first one past the
    // end. The leading 0 in the script answers the draw for the value. The same board serves all
    // three cases, so a tile placed by a refused draw would show in the count.
    for (int bad : {-1, 15, 99}) {
        SCOPED_TRACE(bad);
        eng::LogCapture log;
        ScriptedRandom badRandom({0, bad});
        EXPECT_FALSE(b.generateRandomTile(badRandom.fn()).has_value());
        EXPECT_EQ(b.filledCount(), 1);
        EXPECT_TRUE(log.Contains("no new tile"));
    }
}

// ---- Coins, best score, swipes ----

TEST(Game2048Scoring, CoinTable) {
    // Looked up by the value of one merging tile, not of the tile it makes. The table starts at
    // 16, ends at 8192 and does not double evenly (32 and 64 both pay 2). Other values, including
    // 0 and 3, pay nothing.
    const std::pair<int, int> table[] = {
        {2, 0},      {4, 0},     {8, 0},     {16, 1},    {32, 2},    {64, 2},
        {128, 4},    {256, 5},   {512, 20},  {1024, 40}, {2048, 80}, {4096, 160},
        {8192, 320}, {16384, 0}, {32768, 0}, {0, 0},     {3, 0},
    };
    for (const auto& [value, coins] : table) {
        SCOPED_TRACE(value);
        EXPECT_EQ(coinsForMerge(value), coins);
    }
}

// The score must be strictly higher: equalling the old best returns nullopt, and so does a first
// round that ends at 0 with no best yet. The key is pinned because stored scores are found under
// it.
TEST(Game2048Scoring, NewBestOnlyWhenBeaten) {
    EXPECT_EQ(newBest(120, 100), 120);
    EXPECT_EQ(newBest(100, 100), std::nullopt);
    EXPECT_EQ(newBest(0, 0), std::nullopt);
    EXPECT_EQ(newBest(80, 100), std::nullopt);
    EXPECT_STREQ(kBestScoreKey, "hiscore");
}

TEST(Game2048Swipe, Classification) {
    struct Case {
        float dx, dy;
        Movement m;
    };
    // A positive dy means up. The longer axis decides, so (20, 50) is up, and there is no minimum
    // length, since 0.5 to the right already counts. Equal lengths on both axes, the zero swipe
    // among them, give none.
    const Case cases[] = {
        {0, 50, Movement::up},      {0, -3, Movement::down},    {-80, 0, Movement::left},
        {0.5f, 0, Movement::right}, {20, 50, Movement::up},     {-50, -20, Movement::left},
        {0, 0, Movement::none},     {40, 40, Movement::none},   {-40, 40, Movement::none},
        {40, -40, Movement::none},  {-30, -30, Movement::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(classifySwipe(c.dx, c.dy), c.m);
    }
}

// ---- Automatic player ----

// The plain definitions of the leaf score, for any tile values.
bool plainHasMove(const Grid& g) {
    // Looking only at the next square down and the next one to the right still meets each pair of
    // neighbours once, and the bounds tests keep the last row and column inside the grid.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (g[x][y] == 0) return true;
            if (y + 1 < 4 && g[x][y] == g[x][y + 1]) return true;
            if (x + 1 < 4 && g[x][y] == g[x + 1][y]) return true;
        }
    return false;
}

// Takes the largest absolute weighted sum over the weight matrices, so a strongly negative sum
// counts as much as a positive one. The matrices are indexed row first and the grid column first,
// hence w[r][c] beside g[c][r].
int plainHeuristic(const Grid& g) {
    int best = 0;
    for (const auto& w : AutoPlayer::weight_matrices) {
        int sum = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) sum += w[r][c] * g[c][r];
        best = std::max(best, std::abs(sum));
    }
    return best;
}

// The search written out plainly from its definition, without a memo, on the
// board's own slides: the optimised search must give the very same numbers.
struct ReferenceSearch {
    // Turns a direction number into a Movement. The positions matter twice: they must agree with
    // the numbers AutoPlayer uses, and the later entry wins when two directions are worth the
    // same.
    static constexpr Movement kOrder[4] = {Movement::up, Movement::right, Movement::down,
                                           Movement::left};

    // Replaces g with the board after the move and tells whether anything moved. The score and
    // coins of the move vanish with the local Board, as the search values positions only.
    static bool shifted(Grid& g, int direction) {
        Board b;
        b.grid = g;
        const bool changed = b.move(kOrder[direction]).changed;
        g = b.grid;
        return changed;
    }

    // The expected value over each empty square with each of the two new tiles, weighted by the
    // tile's probability and divided by the total weight. A move that changed the board leaves at
    // least one hole, so the zero result serves only full boards passed in directly. The sums are
    // compared exactly with AutoPlayer's, so adding the terms in another order could cause a
    // mismatch through rounding.
    static double chance(const Grid& g, int depth) {
        double sum = 0, weights = 0;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                if (g[x][y] != 0) continue;
                for (int k = 0; k < 2; ++k) {
                    Grid copy = g;
                    copy[x][y] = AutoPlayer::MOVES[k];
                    sum += player(copy, depth - 1) * AutoPlayer::PROBABILITIES[k];
                    weights += AutoPlayer::PROBABILITIES[k];
                }
            }
        return weights > 0 ? sum / weights : 0;
    }

    // At depth 0 a board without a move is worth 0, whatever its weighted sum. Above that the best
    // direction counts, and a blocked board also gives 0 because result never rises.
    static double player(const Grid& g, int depth) {
        if (depth == 0) return plainHasMove(g) ? plainHeuristic(g) : 0;
        double result = 0;
        for (int d = 0; d < 4; ++d) {
            Grid copy = g;
            if (shifted(copy, d)) result = std::max(result, chance(copy, depth - 1));
        }
        return result;
    }

    // Values of -1 mark directions that move nothing, and choice stays -1 if none does. One full
    // depth is a move plus a new tile, so the search below the first move gets 2 * depth - 1: for
    // depth 2 that runs chance 3, player 2, chance 1, player 0. An even number would make player
    // miss its stop at 0.
    static std::pair<int, std::array<double, 4>> decide(const Grid& g, int depth) {
        std::array<double, 4> values{-1, -1, -1, -1};
        double best = 0;
        int choice = -1;
        for (int d = 0; d < 4; ++d) {
            Grid copy = g;
            if (!shifted(copy, d)) continue;
            values[d] = chance(copy, 2 * depth - 1);
            // Starting at 0 and comparing with <= lets a legal direction worth 0 be chosen at all,
            // and gives ties to the later direction.
            if (best <= values[d]) best = values[d], choice = d;
        }
        return {choice, values};
    }
};

// Checks the chosen direction and then the value behind each direction, because two searches can
// agree on the choice while their numbers differ.
void expectSameDecision(const Grid& g, int depth) {
    const auto [choice, values] = ReferenceSearch::decide(g, depth);
    EXPECT_EQ(AutoPlayer::bestDirection(g, depth), choice);
    for (int d = 0; d < 4; ++d) {
        // This direction moves nothing, so the plain search has no value to compare with.
        if (values[d] < 0) continue;
        Grid copy = g;
        AutoPlayer::moveKI(copy, d);
        EXPECT_EQ(AutoPlayer::computerMove(copy, 2 * depth - 1), values[d]) << "direction " << d;
    }
}

// Boards of powers of two up to 2^maxExponent, each square empty one time in `emptyOneIn`.
std::vector<Grid> randomBoards(int count, int maxExponent, int emptyOneIn, unsigned seed) {
    // The generator is seeded by the caller, so the same arguments produce the same boards on each
    // run. Exponents run from 1 to maxExponent: with 3, the tiles are 2, 4 or 8.
    std::mt19937 random(seed);
    std::vector<Grid> boards;
    for (int n = 0; n < count; ++n) {
        Grid g{};
        for (auto& column : g)
            for (int& v : column)
                v = random() % emptyOneIn == 0 ? 0 : 1 << (1 + random() % maxExponent);
        boards.push_back(g);
    }
    return boards;
}

TEST(Game2048AutoPlayer, SwitchedOffByDefault) {
    AutoPlayer ai;
    EXPECT_FALSE(ai.solver);
    EXPECT_EQ(ai.sliderDepth, 1.0f);
    EXPECT_FLOAT_EQ(ai.solverInterval, 0.2f);
    const Grid g = fromRows({{{0, 0, 0, 0}, {64, 0, 0, 0}, {32, 0, 0, 0}, {0, 0, 0, 0}}});
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(ai.update(1.0f, g), Movement::none);
    // Time does not add up while the player is off, so switching it on later starts a whole
    // interval instead of firing at once.
    EXPECT_EQ(ai.elapsed, 0.0f);
}

TEST(Game2048AutoPlayer, DecidesOncePerInterval) {
    AutoPlayer ai;
    ai.solver = true;
    const Grid g = fromRows({{{0, 0, 0, 0}, {64, 0, 0, 0}, {32, 0, 0, 0}, {0, 0, 0, 0}}});
    // Two steps of 0.15 s make 0.30 s, which passes the 0.2 s interval once and carries 0.1 s
    // over. The next 0.05 s brings that to 0.15 s, still short of a decision.
    EXPECT_EQ(ai.update(0.15f, g), Movement::none);
    EXPECT_EQ(ai.update(0.15f, g), Movement::up);
    EXPECT_NEAR(ai.elapsed, 0.1f, 1e-6f);
    EXPECT_EQ(ai.update(0.05f, g), Movement::none);
}

TEST(Game2048AutoPlayer, Heuristic) {
    struct Case {
        const char* name;
        Rows rows;
        int value;
    };
    // A lone tile in any of the three corners tried is worth three times its value, thanks to the
    // absolute value and the choice of the better matrix.
    const Case cases[] = {
        {"empty", {}, 0},
        {"2 top left", {{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 6},
        {"8 top right", {{{0, 0, 0, 8}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 24},
        {"4 bottom right", {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}}}, 12},
        // S0 = 3*2 + 2*4 - 16 = -2, S1 = 4 - 2*16 = -28
        {"mixed", {{{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 16, 0, 0}}}, 28},
        // S0 = 0, S1 = 16
        {"centre", {{{0, 0, 0, 0}, {0, 0, 16, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AutoPlayer::evaluateHeuristic(fromRows(c.rows)), c.value);
    }
}

TEST(Game2048AutoPlayer, FullBoardWithoutPairsIsWorthNothing) {
    const Grid dead = fromRows(kDistinctFull);
    EXPECT_FALSE(AutoPlayer::hasMove(dead));
    // The weighted sum takes no notice of whether a move is left, so a dead board can look good;
    // the search needs hasMove as well.
    EXPECT_GT(AutoPlayer::evaluateHeuristic(dead), 0);
    EXPECT_EQ(AutoPlayer::computerMove(dead, 1), 0.0);

    // One hole: every new tile makes a dead board, so the hole is worth 0 too;
    // give the hole a 2 beside it and a new 2 there keeps a move.
    Rows holed = kDistinctFull;
    holed[0][0] = 0;
    EXPECT_EQ(AutoPlayer::computerMove(fromRows(holed), 1), 0.0);
    holed[0][1] = 2;
    Grid withTwo = fromRows(holed);
    withTwo[0][0] = 2;
    // A new 2 in the corner pairs with the 2 beside it and comes with probability 0.9. A new 4
    // matches neither that 2 nor the 128 below, so it leaves a dead board and adds 0.
    EXPECT_DOUBLE_EQ(AutoPlayer::computerMove(fromRows(holed), 1),
                     0.9 * AutoPlayer::evaluateHeuristic(withTwo));
}

TEST(Game2048AutoPlayer, BlockedBoardRequestsNothing) {
    const Grid dead = fromRows(kDistinctFull);
    EXPECT_EQ(AutoPlayer::bestDirection(dead, 1), AutoPlayer::kNoMove);
    EXPECT_EQ(AutoPlayer::bestDirection(dead, 3), AutoPlayer::kNoMove);
    AutoPlayer ai;
    ai.solver = true;
    EXPECT_EQ(ai.KI(dead), Movement::none);
    // A full second passes the interval, so a decision is really made here and finds nothing to
    // ask for.
    EXPECT_EQ(ai.update(1.0f, dead), Movement::none);
}

TEST(Game2048AutoPlayer, TieGoesToTheLaterDirection) {
    // Only up and left move anything, and both end in dead boards worth 0.
    Rows holed = kDistinctFull;
    // With only the top-left corner empty, the rest of row 0 already lies against the right edge
    // and the rest of column 0 against the bottom. The smallest tile is 8, so a new 2 or 4 pairs
    // with nothing.
    holed[0][0] = 0;
    const Grid g = fromRows(holed);
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(AutoPlayer::bestDirection(g, depth), AutoPlayer::kLeft);
    }
    AutoPlayer ai;
    EXPECT_EQ(ai.KI(g), Movement::left);
}

TEST(Game2048AutoPlayer, ChoiceOnASmallBoard) {
    // Up stacks 64 over 32 in the top-left corner; down and right score less.
    const Grid g = fromRows({{{0, 0, 0, 0}, {64, 0, 0, 0}, {32, 0, 0, 0}, {0, 0, 0, 0}}});
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(AutoPlayer::bestDirection(g, depth), AutoPlayer::kUp);
    }
    AutoPlayer ai;
    EXPECT_EQ(ai.KI(g), Movement::up);
}

TEST(Game2048AutoPlayer, DepthIsAWholeNumberOfAtLeastOne) {
    // The fraction is cut off (2.7 becomes 2) and anything below 1 is raised to 1. NaN has to be
    // caught before the conversion, since turning it into an int is undefined in C++.
    const std::pair<float, int> cases[] = {
        {1.0f, 1},
        {2.7f, 2},
        {3.0f, 3},
        {0.0f, 1},
        {0.5f, 1},
        {-4.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& [slider, depth] : cases) {
        SCOPED_TRACE(slider);
        AutoPlayer ai;
        ai.sliderDepth = slider;
        EXPECT_EQ(ai.depth(), depth);
    }
    // A depth below 1 searches like depth 1 instead of running until the board fills.
    const Grid g = fromRows({{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    AutoPlayer::SearchStats one, zero;
    EXPECT_EQ(AutoPlayer::bestDirection(g, 0, &zero), AutoPlayer::bestDirection(g, 1, &one));
    // Equal node counts show that both searches did the same amount of work, which the same choice
    // alone would not prove.
    EXPECT_EQ(zero.nodes, one.nodes);
}

// The memo below a chance node is keyed on the whole board. Keyed on the tiles
// alone, two boards holding the same tiles in other squares shared one value
// from depth 2 on; these boards hit that.
TEST(Game2048AutoPlayer, SearchMatchesThePlainDefinition) {
    struct Case {
        Rows rows;
        int depth;
    };
    const Case cases[] = {
        {{{{0, 0, 0, 0}, {64, 0, 0, 0}, {32, 0, 0, 0}, {0, 0, 0, 0}}}, 1},
        {{{{0, 0, 0, 0}, {64, 0, 0, 0}, {32, 0, 0, 0}, {0, 0, 0, 0}}}, 2},
        {{{{2, 4, 0, 0}, {0, 2, 0, 0}, {0, 0, 8, 0}, {0, 0, 0, 16}}}, 2},
        {{{{2, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 4}}}, 2},
        {{{{128, 64, 32, 16}, {4, 8, 16, 2}, {2, 0, 4, 0}, {0, 0, 0, 2}}}, 2},
        {{{{128, 64, 32, 16}, {4, 8, 16, 2}, {2, 0, 4, 0}, {0, 0, 0, 2}}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " depth " << c.depth);
        expectSameDecision(fromRows(c.rows), c.depth);
    }
}

TEST(Game2048AutoPlayer, LeafScoreAndShiftsMatchTheDefinitionsOnRandomBoards) {
    const Movement order[4] = {Movement::up, Movement::right, Movement::down, Movement::left};
    // Exponent 15 is the packed form's largest value; 17 forces the wide form.
    for (const int maxExponent : {3, 15, 17}) {
        for (const Grid& g : randomBoards(2000, maxExponent, 3, 17u + maxExponent)) {
            SCOPED_TRACE(testing::PrintToString(g));
            EXPECT_EQ(AutoPlayer::hasMove(g), plainHasMove(g));
            EXPECT_EQ(AutoPlayer::evaluateHeuristic(g), plainHeuristic(g));
            // The player has its own slide code, separate from Board's. Any difference between
            // them would make it plan with positions the game never reaches.
            for (int d = 0; d < 4; ++d) {
                Grid shifted = g;
                AutoPlayer::moveKI(shifted, d);
                Board b;
                b.grid = g;
                b.move(order[d]);
                ASSERT_EQ(shifted, b.grid) << "direction " << d;
            }
        }
    }
}

TEST(Game2048AutoPlayer, SearchMatchesThePlainDefinitionOnRandomBoards) {
    int n = 0;
    for (const Grid& g : randomBoards(60, 7, 2, 5u)) {
        SCOPED_TRACE(testing::Message() << "board " << n++ << " " << testing::PrintToString(g));
        expectSameDecision(g, 1);
        expectSameDecision(g, 2);
    }
    // The plain search has no memo, so each further depth multiplies its work by up to four
    // directions and two tiles for each empty square. At depth 3 the boards must stay few and
    // fuller: one square in three is empty here, against one in two above.
    for (const Grid& g : randomBoards(3, 7, 3, 9u)) {
        SCOPED_TRACE(testing::PrintToString(g));
        expectSameDecision(g, 3);
    }
}

// Tiles the search could merge past 32768, and values that are not powers of
// two, are searched on the wide form with the same result.
TEST(Game2048AutoPlayer, BoardsBeyondThePackedFormGetTheSameChoice) {
    const Rows cases[] = {
        // 65536 is one merge away.
        {{{32768, 32768, 0, 0}, {2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}}},
        // Total 65532: the new tiles of the search could add up to 65536.
        {{{32768, 16384, 8192, 4096}, {2048, 1024, 512, 256}, {128, 64, 32, 16}, {8, 4, 0, 0}}},
        // Past the packed form already.
        {{{65536, 2, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 2}, {0, 0, 0, 0}}},
        // Not powers of two.
        {{{3, 3, 0, 0}, {6, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 0, 2}}},
    };
    for (const auto& rows : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        for (int depth : {1, 2}) expectSameDecision(fromRows(rows), depth);
    }
    Grid g = fromRows(cases[0]);
    // Merging the two 32768s gives 2^16, one exponent more than the packed form can hold, so the
    // shift itself must also handle the larger tile.
    AutoPlayer::moveKI(g, AutoPlayer::kLeft);
    EXPECT_EQ(g[0][0], 65536);
}

TEST(Game2048AutoPlayer, ShiftsMatchTheBoardsMoves) {
    // The rows cover a double merge, gaps between equal tiles and three equal tiles in line. In
    // 8,8,8 the direction picks the pair: left gives 16,8 and right gives 8,16.
    const Rows rows = {{{2, 2, 4, 4}, {0, 2, 0, 2}, {8, 8, 8, 0}, {4, 0, 4, 16}}};
    const Movement order[4] = {Movement::up, Movement::right, Movement::down, Movement::left};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Grid shifted = fromRows(rows);
        AutoPlayer::moveKI(shifted, d);
        Board b = boardOf(rows);
        b.move(order[d]);
        EXPECT_EQ(shifted, b.grid);
    }
}

}  // namespace
}  // namespace Game2048
