// Packing sprite cells into an atlas: the free-rectangle packer alone, for
// a few hundred cells of mixed sizes as an atlas build would hand it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/core/util/sprite_packer.h"

namespace {

std::vector<SpRect> Cells(int count, int maxSide) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> side(4, maxSide);
    std::vector<SpRect> cells(static_cast<std::size_t>(count));
    for (SpRect& c : cells) {
        c.W = side(rng);
        c.H = side(rng);
    }
    return cells;
}

void BM_SpMaxRectsPack(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<SpRect> cells = Cells(count, 48);
    int placed = 0;
    for (auto _ : state) {
        SpMaxRects packer(1024, 1024);
        std::vector<SpRect> work = cells;
        placed = 0;
        for (SpRect& c : work) placed += packer.TryPack(c) ? 1 : 0;
        benchmark::DoNotOptimize(packer.children.data());
    }
    state.counters["placed"] = placed;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpMaxRectsPack)->Arg(64)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

// Trimming and padding one 64 x 64 sprite with a transparent margin.
void BM_SpRectTrimAndExpand(benchmark::State& state) {
    auto src = std::make_shared<SpSource>();
    src->Trim = true;
    src->PadSize = 2;
    SpPixels img(64, 64);
    for (int y = 8; y < 56; ++y)
        for (int x = 10; x < 50; ++x) img.SetPixel(x, y, eng::Rgba{200, 100, 50, 255});
    for (auto _ : state) {
        SpRect r;
        r.Source = src;
        r.Pixels = std::make_shared<SpPixels>(img);
        r.Trim();
        benchmark::DoNotOptimize(r.ExpandedPixels().pixels.data());
    }
}
BENCHMARK(BM_SpRectTrimAndExpand)->Unit(benchmark::kMicrosecond);

}  // namespace
