// Fixed-step cost of the 3D physics world: many static colliders with
// nothing changing, and the same with one collider moved every step. Every
// frame runs one fixed step; the baseline is the same frame without
// colliders, so the difference is the physics step.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/scenes/scenes.h"

namespace {

// Frames as long as the fixed step, so every frame runs one physics step.
eng::EngineConfig OneStepFrames() {
    eng::EngineConfig c;
    c.frameStep = 0.02;
    return c;
}

// A grid of objects with a unit box each (or none), far enough apart that none touch.
std::vector<eng::BoxCollider*> BuildGrid(int count, bool withColliders = true) {
    std::vector<eng::BoxCollider*> out;
    eng::BuildBatch([&] {
        const int side = 100;
        for (int i = 0; i < count; ++i) {
            auto* g = eng::GameObject::Create("box");
            g->transform()->SetPosition({float(i % side) * 3.0f, 0.0f, float(i / side) * 3.0f});
            if (withColliders) out.push_back(g->AddComponent<eng::BoxCollider>());
        }
    });
    return out;
}

void SetPerCollider(benchmark::State& state, int count) {
    state.counters["per_collider"] =
        benchmark::Counter(double(count) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same frames without colliders: what the frame costs apart from physics.
void BM_Physics3DBaselineNoColliders(benchmark::State& state) {
    eng::Engine engine(OneStepFrames());
    const int count = int(state.range(0));
    BuildGrid(count, false);
    engine.Step();
    for (auto _ : state) engine.Step();
    SetPerCollider(state, count);
}
BENCHMARK(BM_Physics3DBaselineNoColliders)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Physics3DStepStaticColliders(benchmark::State& state) {
    eng::Engine engine(OneStepFrames());
    const int count = int(state.range(0));
    BuildGrid(count);
    engine.Step();
    engine.Step();
    for (auto _ : state) engine.Step();
    SetPerCollider(state, count);
}
BENCHMARK(BM_Physics3DStepStaticColliders)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Physics3DStepOneColliderMoving(benchmark::State& state) {
    eng::Engine engine(OneStepFrames());
    const int count = int(state.range(0));
    auto boxes = BuildGrid(count);
    engine.Step();
    engine.Step();
    eng::Transform* moving = boxes.front()->transform();
    float x = 0;
    for (auto _ : state) {
        x = x > 1.0f ? 0.0f : x + 0.01f;
        moving->SetPosition({x, 0.0f, 0.0f});
        engine.Step();
    }
    SetPerCollider(state, count);
}
BENCHMARK(BM_Physics3DStepOneColliderMoving)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
