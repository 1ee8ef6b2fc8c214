// Whole-frame timing shared by the frame benchmarks: one engine step per
// iteration, the median frame reported as "median_ms".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/log/log.h"

// The window's portrait size, quiet logs and the program's own set-up hooks,
// as the game starts.
inline eng::EngineConfig PortraitWindow() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    return cfg;
}

inline void RunProgramHooks(eng::Engine& engine) {
    if (auto& created = eng::GetProgramHooks().onEngineCreated) created(engine);
}

inline void TimeFrames(benchmark::State& state, eng::Engine& engine) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (ms.empty()) return;
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
