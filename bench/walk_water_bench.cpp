// The walk scene's whole frame at 540x960 with the pet beside the pool
// (the reflection drawn) and on the pool's floor (the camera under water:
// fog, the sun's light pattern, the screen band). Goal: median frame at
// most 4 ms in both.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/median_frame.h"
#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/water/jp_water.h"
#include "scenes/walk_world.h"

namespace {

void WalkWaterFrame(benchmark::State& state) {
    const bool under = state.range(0) != 0;
    eng::Engine engine(PortraitWindow());
    RunProgramHooks(engine);
    eng::SceneManager::LoadScene("WalkScene");
    engine.Step();
    auto* walker = eng::FindObjectOfType<PlayerMove>();
    auto* pool = eng::FindObjectOfType<JPWater>();
    if (!walker || !pool) {
        state.SkipWithError("no walker or pool");
        for (auto _ : state) {
        }
        return;
    }
    // Facing +z from the ramp's side of the pool's south half, or on the
    // ground south of the pool looking at it.
    walker->transform()->SetPosition(under ? glm::vec3(kPoolCentre.x, kPoolFloorY + 0.05f, kPoolCentre.z + 2)
                                           : glm::vec3(kPoolCentre.x, 0.05f, kPoolCentre.z - kPoolHalfSize - 6));
    engine.GetSystem<eng::RenderSystem>()->SetDrawEveryFrame(true);
    engine.RunFrames(90);

    TimeFrames(state, engine);
    state.counters["screenWaterY"] = pool->screenWaterY;
    eng::Log::SetConsoleLevel(eng::LogLevel::Info);
}
// Arg: 0 = beside the pool, 1 = under water.
BENCHMARK(WalkWaterFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
