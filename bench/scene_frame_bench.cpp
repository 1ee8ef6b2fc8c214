// Every registered scene as the window runs it: the whole frame (game code,
// animation, the software-rendered picture and the interface) at 540x960,
// after a second of warm-up. Goal: median frame at most 4 ms in each scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/median_frame.h"
#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"

namespace {

void SceneFrame(benchmark::State& state, const std::string& scene) {
    eng::Engine engine(PortraitWindow());
    RunProgramHooks(engine);
    eng::SceneManager::LoadScene(scene);
    engine.GetSystem<eng::RenderSystem>()->SetDrawEveryFrame(true);
    engine.RunFrames(60);

    TimeFrames(state, engine);
    state.SetLabel(scene == engine.activeSceneName() ? scene : scene + " -> " + engine.activeSceneName());
    eng::Log::SetConsoleLevel(eng::LogLevel::Info);
}

}  // namespace

// Scenes register from static initialisers, so one benchmark per scene is
// registered here, once they all have: every scene is covered by name.
int main(int argc, char** argv) {
    for (const std::string& name : eng::SceneManager::Names())
        benchmark::RegisterBenchmark(("SceneFrame/" + name).c_str(), SceneFrame, name)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
