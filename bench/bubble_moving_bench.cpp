// The hanging net's cost: one shot on a level whose net holds 100 rows, from
// release to settled boards (flight steps with the moving-board contact
// test, docking, the chain, the hanging fill over the whole net, the drop,
// the walls and the depth measure). Goal: at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/level_rules.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/moving/create_mesh.h"

namespace {

using namespace bubble;

// 100 net rows of colours 1, 3 and 4, a band of colour 2 in rows 96 and 97,
// and rows 98 and 99 hanging from it with a gap in columns 4 to 6.
void WriteNetLevel(const std::filesystem::path& dir) {
    std::ofstream(dir / "leveldatashoot1.txt") << "99 shots\ntype 3\ntarget 50\naddtype 2\n";
    std::ofstream(dir / "leveldata1.txt") << "1 1 1 1 1 1 1 1 1 1 1\n1 81 1 1 1 1 1 1 81 1\n- - - - - 80\n";
    std::ofstream net(dir / "leveldataadd1.txt");
    std::mt19937 rng(11);
    static constexpr int kOthers[3] = {1, 3, 4};
    for (int r = 0; r < 100; ++r) {
        const int cells = (r & 1) ? 10 : 11;
        for (int c = 0; c < cells; ++c) {
            net << (c ? " " : "");
            if (r >= 98 && c >= 4 && c <= 6) net << "-";
            else net << ((r == 96 || r == 97) ? 2 : kOthers[rng() % 3]);
        }
        net << "\n";
    }
}

void BM_NetShotReleaseToSettledBoards(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bubble_net_bench_levels";
    std::filesystem::create_directories(dir);
    WriteNetLevel(dir);
    {
        auto engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        Levels::SetLevelDir(dir.string());
        eng::SceneManager::LoadScene("BubbleShooter");
        engine->Step();
        auto* board = eng::FindObjectOfType<BubbleManager>();
        int steps = 0, left = 0;
        for (auto _ : state) {
            state.PauseTiming();
            CommonDataBubble::level_number = 1;
            board->LoadNextLevel();
            engine->Step();  // the last build's objects go at the frame's end
            CreateMesh* net = board->createMesh.get();
            // Settled as the depth measure leaves it: the net's last row near the launcher.
            const float top = SettleTop(board->current_max_rows, board->show_rows);
            eng::tween::Kill(board->ball_parent->transform());
            board->ball_parent->transform()->SetPosition({0.0f, top, 0.0f});
            board->_boundRect.SetTop(top);
            BubbleManager::RemoveBall(board->_shooter);
            // The shot starts below the gap of the net's last rows and flies straight up.
            const glm::vec3 gap = net->CellWorld(Index(99, 5));
            Bubble* shot = board->GetOneBubbleAtPosition(gap - glm::vec3(0.0f, 120.0f, 0.0f), BubbleType::Color2);
            board->_shooter = shot;
            board->_shootingAngle = 90.0f;
            board->StartFire();  // the release's own bookkeeping
            shot->transform()->SetPosition(gap - glm::vec3(0.0f, 120.0f, 0.0f));
            state.ResumeTiming();

            for (steps = 0; steps < 200 && board->_fired && board->_shooter.get() == shot; ++steps) board->FlightStep();
            left = net->boxGrid->Count();
        }
        state.counters["flight_steps"] = steps;
        state.counters["net_bubbles_left"] = left;
    }
    Levels::SetLevelDir("");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NetShotReleaseToSettledBoards)->Unit(benchmark::kMicrosecond);

}  // namespace
