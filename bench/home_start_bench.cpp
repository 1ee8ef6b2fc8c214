// The home's start with a saved pet name of 1,000,000 characters against a
// short one: the first 300 frames of "GameScene". Goal: the long name starts
// as fast as the short one (a saved text is cut on read to what its reader
// uses, and the name field trims in one pass).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/median_frame.h"
#include "engine/app/engine.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"

namespace {

void HomeStart(benchmark::State& state) {
    const std::string name = state.range(0) ? std::string(1000000, 'n') : std::string("Rex");
    for (auto _ : state) {
        eng::Engine engine(PortraitWindow());
        RunProgramHooks(engine);
        eng::Prefs::SetString("GamePetName", name);
        eng::Prefs::SetInt("TheNameIsLoad", 0);  // the naming panel opens with the saved name
        eng::SceneManager::LoadScene("GameScene");
        engine.RunFrames(300);
    }
    state.SetLabel(state.range(0) ? "1,000,000-character name" : "short name");
    eng::Log::SetConsoleLevel(eng::LogLevel::Info);
}

}  // namespace

BENCHMARK(HomeStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
