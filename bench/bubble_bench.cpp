// The bubble shooter's costs: one shot from release to a settled board on a
// 250-row level (flight steps, docking, chain, cut-off search, lowest linked
// row), goal at most 1 ms; and one frame of the scene with a full 250-row
// board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/board_search.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/level_rules.h"
#include "game/bubble/board/controller/shot_rules.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"

namespace {

using namespace bubble;

struct Ball {
    BubbleType kind;
    BubbleType type() const { return kind; }
};

// 250 rows: colours 1, 3 and 4 down to row 245, a band of colour 2 in rows
// 246 and 247, and rows 248 and 249 hanging from the band with a gap in
// columns 4 to 6 that the shot flies up. The shot of colour 2 bursts the band
// and drops what hangs from it.
void FillFullBoard(BasicBubbleGrid<Ball*>& grid, std::deque<Ball>& store) {
    static constexpr int kOthers[3] = {1, 3, 4};
    std::mt19937 rng(42);
    for (int r = 0; r < G::rows; ++r)
        for (int c = 0; c < ((r & 1) ? G::cols - 1 : G::cols); ++c) {
            if (r >= 248 && c >= 4 && c <= 6) continue;
            const int kind = (r == 246 || r == 247) ? 2 : kOthers[rng() % 3];
            store.push_back({ToType(kind)});
            grid.Set(r, c, &store.back());
        }
}

void BM_BubbleShotReleaseToSettledBoard(benchmark::State& state) {
    CommonDataBubble::ResetAll();
    CommonDataBubble::current_game_type = BubbleGameType::TopRow;
    BasicBubbleGrid<Ball*> grid;
    std::deque<Ball> store;
    FillFullBoard(grid, store);
    BoardSearch search(G::rows, G::cols);
    const float R = G::radius, w = 2 * R * G::cols, h = 2 * R + Misc::kSqrt3 * R * (G::rows - 1);
    LBRect rect(-w / 2, -h / 2, w, h);
    rect.SetTop(SettleTop(grid.MaxRow(), 8));
    Ball shot{BubbleType::Color2};
    int steps = 0, burst = 0, dropped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::deque<Ball> board = store;  // the same full board each time
        BasicBubbleGrid<Ball*> g;
        g.Reset(G::rows + 1, G::cols);
        for (int r = 0, i = 0; r < G::rows; ++r)
            for (int c = 0; c < ((r & 1) ? G::cols - 1 : G::cols); ++c)
                if (grid.Get(r, c)) g.Set(r, c, &board[static_cast<size_t>(i++)]);
        state.ResumeTiming();

        ShotRules<Ball*> rules(g, rect, BubbleGameType::TopRow, 0.82f);
        rules.shotType = shot.kind;
        float x = 0, y = -300, dx = 0, dy = 1;  // straight up the gap
        FlightStep s;
        for (steps = 0; steps < 500; ++steps) {
            s = rules.Step(G::bubbleSpeed, x, y, dx, dy);
            if (s.info.final || s.loss != ShotLoss::None) break;
            x = s.info.x, y = s.info.y, dx = s.info.dx, dy = s.info.dy;
        }
        const Index cell = Misc::PositionToIndex(rect, {s.info.x, s.info.y, 0});
        g.Set(cell, &shot);
        std::vector<Index> chain = search.GetChain(g, cell, shot.kind);
        if (chain.size() >= 3)
            for (Index i : chain) g.Remove(i);
        std::vector<Index> cut = search.GetUnlinked(g);
        for (Index i : cut) g.Remove(i);
        benchmark::DoNotOptimize(search.LowestLinkedRow());
        burst = static_cast<int>(chain.size());
        dropped = static_cast<int>(cut.size());
    }
    state.counters["flight_steps"] = steps;
    state.counters["chain"] = burst;
    state.counters["dropped"] = dropped;
}
BENCHMARK(BM_BubbleShotReleaseToSettledBoard)->Unit(benchmark::kMicrosecond);

// A frame of the scene once a full 250-row level has settled.
void BM_BubbleSceneFrameWithAFullBoard(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bubble_bench_levels";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "leveldatashoot1.txt") << "99 shots\ntype 2\ntarget 11\n";
    {
        std::ofstream grid(dir / "leveldata1.txt");
        std::mt19937 rng(7);
        for (int r = 0; r < 250; ++r) {
            const int cells = (r & 1) ? 10 : 11;
            for (int c = 0; c < cells; ++c) grid << (c ? " " : "") << 1 + rng() % 4;
            grid << "\n";
        }
    }
    {
        auto engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        Levels::SetLevelDir(dir.string());  // after the engine start, which resets it
        eng::SceneManager::LoadScene("BubbleShooter");
        for (int i = 0; i < 330; ++i) engine->Step();  // past the 4.5 s first settle
        auto* board = eng::FindObjectOfType<BubbleManager>();
        state.counters["bubbles"] = board ? board->_grid->Count() : 0;
        for (auto _ : state) engine->Step();
    }
    Levels::SetLevelDir("");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BubbleSceneFrameWithAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
