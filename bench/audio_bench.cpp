// Cost of the software mixer: one second of 44.1 kHz stereo output mixed in
// the blocks Advance uses. The "core_percent" counter is the share of one core
// that mixing takes in real time (time to mix 1 s of audio / 1 s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace {

// A decaying mono tone at 22.05 kHz, like the piano samples.
std::shared_ptr<eng::AudioClip> ToneClip() {
    constexpr int kRate = 22050;
    constexpr int kSamples = 2 * kRate;
    auto clip = eng::AudioClip::Create("tone", kSamples, 1, kRate);
    std::vector<float> data(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        double t = static_cast<double>(i) / kRate;
        data[i] = static_cast<float>(0.3 * std::exp(-2.0 * t) *
                                     std::sin(2.0 * std::numbers::pi * 261.63 * t));
    }
    clip->SetData(data, 0);
    return clip;
}

void BM_MixOneSecond(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    eng::Mixer mixer;
    auto clip = ToneClip();
    for (int i = 0; i < voices; ++i) {
        eng::VoiceId v = mixer.CreateVoice();
        mixer.SetClip(v, clip);
        mixer.SetLoop(v, true);  // every voice sounds for the whole measurement
        mixer.SetVolume(v, 0.5f);
        mixer.SetPitch(v, static_cast<float>(std::pow(2.0, (i % 49 - 24) / 12.0)));
        mixer.Play(v);
    }
    std::vector<float> block(eng::Mixer::kMaxBlockFrames * eng::Mixer::kOutputChannels);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int done = 0; done < eng::Mixer::kOutputRate; done += eng::Mixer::kMaxBlockFrames) {
            int n = std::min(eng::Mixer::kMaxBlockFrames, eng::Mixer::kOutputRate - done);
            mixer.Mix(block.data(), n);
        }
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // Each iteration mixes one second of audio.
    state.counters["core_percent"] =
        100.0 * spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixOneSecond)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
