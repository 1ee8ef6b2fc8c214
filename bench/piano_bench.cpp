// The touch piano's sound path.
//
// BM_PianoTouchToSound: a touch arrives between two frames on a key of the
// "Piano" scene; the engine's frame loop reads it, the piano strikes, and the
// mixer's output for that frame carries the note. Counters:
// - frames_to_sound: frames run from the touch to the one whose mix has it;
// - samples_into_mix: output frames of that mix before the note starts (the
//   recording's own near-silent first samples aside);
// - worst_case_ms: a touch that just missed a frame's input step waits one
//   whole frame, then the note's first block waits behind what the sound
//   device still holds, which the SDL sink keeps at about one mixer block
//   (headless runs hold nothing, so the block is assumed);
// - budget_ms: one frame plus one mixer block (16.7 + 11.6 ms at 60 Hz and
//   512 frames at 44.1 kHz).
//
// BM_PianoTwentyVoices: 20 of the piano's voices ringing at once (the struck
// sample at 20 different pitches), one second of output mixed per iteration;
// "core_percent" is the share of one core that takes in real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/engine.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "game/piano/piano_keys.h"
#include "game/piano/piano_touch_script.h"

namespace {

constexpr float kAudible = 1e-3f;  // -60 dBFS

// Index of the first audible frame in interleaved stereo, or -1.
int FirstAudible(const float* samples, int frames) {
    for (int i = 0; i < frames; ++i)
        if (std::fabs(samples[2 * i]) > kAudible || std::fabs(samples[2 * i + 1]) > kAudible) return i;
    return -1;
}

// Keeps count of the output and notes where sound first appears after Arm().
class ListeningSink final : public eng::AudioSink {
public:
    void Write(const float* samples, int frames) override {
        if (armed_ && heardAt_ < 0)
            if (int i = FirstAudible(samples, frames); i >= 0) heardAt_ = written_ + i;
        written_ += frames;
    }
    void Arm() {
        armed_ = true;
        armedAt_ = written_;
        heardAt_ = -1;
    }
    bool heard() const { return heardAt_ >= 0; }
    // Output frames between Arm() and the first audible one.
    long long delay() const { return heardAt_ - armedAt_; }

private:
    long long written_ = 0;
    long long armedAt_ = 0;
    long long heardAt_ = -1;
    bool armed_ = false;
};

void BM_PianoTouchToSound(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    auto sink = std::make_unique<ListeningSink>();
    ListeningSink* ear = sink.get();
    engine.GetSystem<eng::AudioSystem>()->SetOutputSink(std::move(sink));
    eng::SceneManager::LoadScene("Piano");
    engine.Step();
    auto* piano = eng::FindObjectOfType<PianoTouchScript>();
    if (!piano) {
        state.SkipWithError("the Piano scene has no piano");
        return;
    }
    piano->sustain = false;  // a let-go key falls silent, so each strike is heard afresh
    engine.Step();
    int key = 0;
    while (piano->PlayRect(key).x < 0) ++key;
    const eng::Rect r = piano->PlayRect(key);
    const glm::vec2 at{r.x + r.width / 2, eng::Screen::height() - (r.y + r.height / 2)};
    // The recording itself starts at a zero crossing: the frames a voice of
    // its own takes to become audible are the note's, not the latency.
    const int lead = [&] {
        eng::Mixer alone;
        eng::VoiceId v = alone.CreateVoice();
        alone.SetClip(v, piano->Instrument1);
        alone.SetPitch(v, piano::PitchFactor(piano->SemitoneOffset() + piano::pitches1[key]));
        alone.SetVolume(v, piano->StrikeVolume());
        alone.Play(v);
        std::vector<float> out(2 * 256);
        alone.Mix(out.data(), 256);
        return std::max(0, FirstAudible(out.data(), 256));
    }();

    long long framesTotal = 0, samplesTotal = 0, worstSamples = 0, strikes = 0;
    const double frameSeconds = engine.config().frameStep;
    for (auto _ : state) {
        ear->Arm();
        eng::ScriptedInput::TouchDown(0, at);
        int frames = 0;
        while (!ear->heard() && frames < 10) {
            engine.Step();
            ++frames;
        }
        if (!ear->heard()) {
            state.SkipWithError("the strike was never heard");
            break;
        }
        framesTotal += frames;
        samplesTotal += ear->delay() - lead;
        worstSamples = std::max(worstSamples, ear->delay() - lead);
        ++strikes;
        state.PauseTiming();
        eng::ScriptedInput::TouchUp(0);
        engine.RunFrames(3);  // lifted, let go, silent
        state.ResumeTiming();
    }
    if (strikes == 0) return;
    const double frameMs = 1000.0 * frameSeconds;
    const double blockMs = 1000.0 * eng::Mixer::kMaxBlockFrames / eng::Mixer::kOutputRate;
    const double queuedMs = 1000.0 * ear->QueuedFrames() / eng::Mixer::kOutputRate;
    state.counters["frames_to_sound"] = static_cast<double>(framesTotal) / strikes;
    state.counters["samples_into_mix"] = static_cast<double>(samplesTotal) / strikes;
    state.counters["worst_case_ms"] =
        frameMs + 1000.0 * worstSamples / eng::Mixer::kOutputRate + std::max(queuedMs, blockMs);
    state.counters["budget_ms"] = frameMs + blockMs;
}
BENCHMARK(BM_PianoTouchToSound)->Unit(benchmark::kMicrosecond);

void BM_PianoTwentyVoices(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    eng::SceneManager::LoadScene("Piano");
    engine.Step();
    auto* piano = eng::FindObjectOfType<PianoTouchScript>();
    if (!piano) {
        state.SkipWithError("the Piano scene has no piano");
        return;
    }
    // Twenty keys around the middle of the keyboard, each struck as a touch
    // would: every note lasts longer than the second mixed per iteration.
    std::vector<eng::AudioSource*> voices;
    for (int k = 9; k < 29; ++k) voices.push_back(piano->Voice(k, 1));
    eng::Mixer& mixer = engine.GetSystem<eng::AudioSystem>()->mixer();
    std::vector<float> block(eng::Mixer::kMaxBlockFrames * eng::Mixer::kOutputChannels);
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const int k = 9 + static_cast<int>(i);
            voices[i]->SetPitch(piano::PitchFactor(piano->SemitoneOffset() + piano::pitches1[k]));
            voices[i]->SetVolume(piano->StrikeVolume());
            voices[i]->Play();
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int done = 0; done < eng::Mixer::kOutputRate; done += eng::Mixer::kMaxBlockFrames) {
            const int n = std::min(eng::Mixer::kMaxBlockFrames, eng::Mixer::kOutputRate - done);
            mixer.Mix(block.data(), n);
        }
        spent += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(block.data());
        int sounding = 0;
        for (auto* v : voices) sounding += v->isPlaying();
        if (sounding != 20) {
            state.SkipWithError("a voice ended before the second was mixed");
            break;
        }
    }
    state.counters["core_percent"] = 100.0 * spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PianoTwentyVoices)->Unit(benchmark::kMillisecond);

}  // namespace
