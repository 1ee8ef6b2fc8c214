// Frame cost of the object model: per-component update at several world
// sizes, what objects without per-frame hooks cost, and the overhead of many
// pending delayed calls and running routines.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/calls/scheduler.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0;
    void OnUpdate() override { angle += 0.5f; }
};

class Waiter : public eng::Component {
    PG_COMPONENT(Waiter, eng::Component)
public:
    int ticks = 0;
    void Tick() { ++ticks; }
    eng::Routine Loop() {
        for (;;) {
            co_await eng::WaitForSeconds(0.25f);
            ++ticks;
        }
    }
};
PG_METHODS(Waiter) { PG_METHOD(Waiter, Tick); }

void BM_FrameWith1000ObjectsOf3Components(benchmark::State& state) {
    eng::Engine engine;
    eng::BuildBatch([] {
        for (int i = 0; i < 1000; ++i) {
            auto* g = eng::GameObject::Create("obj");
            for (int c = 0; c < 3; ++c) g->AddComponent<Spinner>();
        }
    });
    engine.Step();
    for (auto _ : state) engine.Step();
    // Seconds per component update (shown with an SI prefix, e.g. 20n).
    state.counters["per_component_update"] =
        benchmark::Counter(3000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000ObjectsOf3Components)->Unit(benchmark::kMicrosecond);

// One updating component on each of N objects: the frame's cost per update.
void BM_ComponentUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::BuildBatch([n] {
        for (int i = 0; i < n; ++i) eng::GameObject::Create("obj")->AddComponent<Spinner>();
    });
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["per_component_update"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdate)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A component that defines no per-frame hook.
class Still : public eng::Component {
public:
    int value = 0;
    void OnStart() override { ++value; }
};

// N objects with a hook-less component each, next to one updating object:
// the frame should cost what the empty frame costs.
void BM_ObjectsWithoutHooks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::BuildBatch([n] {
        eng::GameObject::Create("ticking")->AddComponent<Spinner>();
        for (int i = 0; i < n; ++i) eng::GameObject::Create("still")->AddComponent<Still>();
    });
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["per_still_object"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjectsWithoutHooks)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPendingCallsAndRoutines(benchmark::State& state) {
    eng::Engine engine;
    std::vector<Waiter*> waiters;
    eng::BuildBatch([&] {
        for (int i = 0; i < 1000; ++i) waiters.push_back(eng::GameObject::Create("w")->AddComponent<Waiter>());
    });
    engine.Step();
    for (int i = 0; i < 10000; ++i) waiters[i % 1000]->Invoke("Tick", 1e6f);  // pending, never due
    for (auto* w : waiters) w->StartRoutine(w->Loop());
    for (auto _ : state) engine.Step();
    state.counters["pending_calls"] = static_cast<double>(engine.scheduler().size());
}
BENCHMARK(BM_FrameWithPendingCallsAndRoutines)->Unit(benchmark::kMicrosecond);

// 1,000 repeating calls due every frame: the scheduler's dispatch by name.
void BM_DueRepeatingCalls(benchmark::State& state) {
    eng::Engine engine;
    std::vector<Waiter*> waiters;
    eng::BuildBatch([&] {
        for (int i = 0; i < 1000; ++i) waiters.push_back(eng::GameObject::Create("w")->AddComponent<Waiter>());
    });
    engine.Step();
    for (auto* w : waiters) w->InvokeRepeating("Tick", 0.0f, 0.001f);  // due at every frame
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["per_call"] = benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DueRepeatingCalls)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    eng::Engine engine;
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
