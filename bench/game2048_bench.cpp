// One decision of the 2048 automatic player. Goals: a depth-3 decision
// under 0.5 ms, and at least 80 M boards a second, counting every board the
// search visits (leaves included; boards answered by the memo are not).
#include <benchmark/benchmark.h>

#include "game/minigames/puzzle/game2048/auto_player.h"

namespace {

// A typical mid-game board: six empty squares, every direction moves.
Game2048::Grid midGameBoard() {
    constexpr int rows[4][4] = {
        {64, 16, 4, 2},
        {8, 0, 2, 0},
        {4, 8, 0, 0},
        {2, 0, 2, 0},
    };
    Game2048::Grid g{};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) g[x][y] = rows[y][x];
    return g;
}

void BM_Game2048AutoPlayerDecision(benchmark::State& state) {
    const Game2048::Grid board = midGameBoard();
    const int depth = static_cast<int>(state.range(0));
    Game2048::AutoPlayer::SearchStats stats;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game2048::AutoPlayer::bestDirection(board, depth, &stats));
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(stats.nodes), benchmark::Counter::kIsRate);
    state.counters["nodes_per_decision"] =
        benchmark::Counter(static_cast<double>(stats.nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Game2048AutoPlayerDecision)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A late board the packed form cannot hold (65536 one merge away), which is
// searched as plain values.
void BM_Game2048AutoPlayerDecisionWide(benchmark::State& state) {
    Game2048::Grid board = midGameBoard();
    board[0][0] = 32768;
    board[1][0] = 32768;
    Game2048::AutoPlayer::SearchStats stats;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game2048::AutoPlayer::bestDirection(board, 3, &stats));
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(stats.nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Game2048AutoPlayerDecisionWide)->Unit(benchmark::kMicrosecond);

}  // namespace
