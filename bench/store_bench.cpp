// Cost of one committed write and of one cached read on a file store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

// A fresh store file in its own folder under /tmp, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        char pattern[] = "/tmp/petgame_store_bench_XXXXXX";
        if (mkdtemp(pattern)) dir_ = pattern;
        store_ = eng::OpenFileStore(dir_ + "/prefs.db");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    eng::Store& store() { return *store_; }

private:
    std::string dir_;
    std::unique_ptr<eng::Store> store_;
};

// Each write is timed on its own, so "median_us" is the median of single
// commits (the occasional checkpoint shows in "p99_us", not in the median).
void BM_FileStoreSetInt(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 100; ++i) bench.store().SetInt("key" + std::to_string(i), i);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int value = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bench.store().SetInt("GameCoins", ++value);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BM_FileStoreSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FileStoreGetInt(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 100; ++i) bench.store().SetInt("key" + std::to_string(i), i);
    bench.store().SetInt("GameCoins", 200);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt("GameCoins"));
}
BENCHMARK(BM_FileStoreGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
