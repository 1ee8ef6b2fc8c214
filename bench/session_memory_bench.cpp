// Memory over a whole session: one engine loads every registered scene in
// turn, as a player going through the game would, each drawn for a second.
// Reports the process's peak resident size over the session ("peak_mb") and
// and the heap still in use after the last scene ("heap_end_mb").
// Goal: peak_mb at most 48. Each scene's resident size and heap after it go
// to stderr, to find what a scene leaves behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/median_frame.h"
#include "engine/app/engine.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"

namespace {

// VmHWM or VmRSS of this process, in MB.
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// Starts a new peak from the current resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double HeapMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void RunScene(eng::Engine& engine, const std::string& name) {
    eng::SceneManager::LoadScene(name);
    engine.RunFrames(60);
}

void SessionMemory(benchmark::State& state) {
    double peak = 0, heapEnd = 0;
    for (auto _ : state) {
        malloc_trim(0);
        ResetPeak();
        eng::Engine engine(PortraitWindow());
        RunProgramHooks(engine);
        engine.GetSystem<eng::RenderSystem>()->SetDrawEveryFrame(true);
        for (const std::string& name : eng::SceneManager::Names()) {
            RunScene(engine, name);
            std::fprintf(stderr, "%-28s rss %6.1f MB  heap %6.1f MB\n", name.c_str(),
                                             StatusMb("VmRSS:"), HeapMb());
        }
        peak = StatusMb("VmHWM:");
        heapEnd = HeapMb();
    }
    state.counters["peak_mb"] = peak;
    state.counters["heap_end_mb"] = heapEnd;
    eng::Log::SetConsoleLevel(eng::LogLevel::Info);
}

}  // namespace

BENCHMARK(SessionMemory)->Iterations(1)->Unit(benchmark::kSecond);
