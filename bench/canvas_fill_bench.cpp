// The interface's translucent panels alone: a whole-screen dimmer and the
// panel drawn on it, at an alpha whose inverse fits a signed byte and at one
// whose does not, over a 540x960 surface.
#include <benchmark/benchmark.h>

#include "engine/render/canvas2d.h"

namespace {

void TranslucentPanels(benchmark::State& state) {
    eng::Canvas2D canvas(540, 960);
    canvas.Clear({90, 160, 70, 255});
    const auto alpha = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        canvas.FillRect({0, -83, 540, 1126}, {0, 0, 0, alpha});
        canvas.FillRect({34.2f, 396.4f, 472, 168}, {26, 31, 46, 242});
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}

}  // namespace

BENCHMARK(TranslucentPanels)->Arg(140)->Arg(89)->Unit(benchmark::kMicrosecond);
