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

// Scenes register from static initialisers, so the list is read when the
// benchmark runs: one argument per scene, by its place in the sorted names.
void SceneFrameByIndex(benchmark::State& state) {
    const std::vector<std::string> names = eng::SceneManager::Names();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= names.size()) {
        state.SkipWithError("no scene with this number");
        for (auto _ : state) {
        }
        return;
    }
    SceneFrame(state, names[index]);
}
BENCHMARK(SceneFrameByIndex)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
