// Camera::main() is asked many times a frame (input, follow rigs, UI
// hit tests): its cost with a few to many cameras in the world.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"

namespace {

// N cameras, the tagged one created last so a search has to pass all others;
// with `tagged` false none carries the tag and the first one answers.
void CameraMain(benchmark::State& state, bool tagged) {
    const int n = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::BuildBatch([n, tagged] {
        for (int i = 0; i < n; ++i) {
            auto* g = eng::GameObject::Create("Camera");
            if (tagged && i == n - 1) g->tag = "MainCamera";
            g->AddComponent<eng::Camera>();
        }
    });
    engine.Step();
    for (auto _ : state) benchmark::DoNotOptimize(eng::Camera::main());
}

void BM_CameraMainTaggedLast(benchmark::State& state) { CameraMain(state, true); }
void BM_CameraMainUntagged(benchmark::State& state) { CameraMain(state, false); }
BENCHMARK(BM_CameraMainTaggedLast)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_CameraMainUntagged)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
