// Frame cost of the object model: per-component update, and the overhead of
// many pending delayed calls and running routines.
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

void BM_EmptyFrame(benchmark::State& state) {
    eng::Engine engine;
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
