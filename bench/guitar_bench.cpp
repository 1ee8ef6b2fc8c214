// The rhythm guitar's song clock against the mixer over the whole shipped
// song: the clock runs on frame time and is pulled to the audio position only
// on a drift over 0.1 s, so what it shows differs from what sounds by the
// error measured here, frame by frame while the clip plays.
//
// BM_GuitarSongClock/0: steady 60 Hz frames. /1: uneven frames (4 to 40 ms,
// seeded) with a 150 ms hitch every 5 s. /2: as /1, but the sound device
// runs 0.5 % fast against the frame clock (the mixer is advanced by that much
// more than the frame time), so drift builds up and gets corrected.
// Counters: max_error_ms, mean_error_ms (|clock - play position|, the
// position as the player's drift check reads it: the mix up to the frame
// before, so uneven frames show up as the difference of two frame steps),
// corrections (frames where the clock was pulled back), tail_error_ms (the
// largest error in the clip's last 3 s, where no correction is made).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/app/engine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/minigames/puzzle/guitar/song_data.h"
#include "game/minigames/puzzle/guitar/song_player.h"

namespace {

struct ClockRun {
    double maxError = 0, sumError = 0, tailError = 0;
    int frames = 0, corrections = 0;
};

ClockRun PlaySong(int mode) {
    eng::EngineConfig config;
    auto engine = std::make_unique<eng::Engine>(config);
    eng::GameObject* go = eng::GameObject::Create("Controller");
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* player = go->AddComponent<Guitar::SongPlayer>();
    engine->Step();
    const auto song = Guitar::LoadSong("guitar/song");
    if (!song || !player->SetSong(*song)) return {};
    player->Play();
    const float length = song->GetLengthInSeconds();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uneven(0.004, 0.040);
    ClockRun run;
    double elapsed = 0, nextHitch = 5.0;
    float audioLead = 0;  // a fast device: extra play position beyond frame time
    while (player->IsPlaying() && elapsed < length + 10.0) {
        double dt = 1.0 / 60.0;
        if (mode >= 1) {
            dt = uneven(random);
            if (elapsed >= nextHitch) {
                dt = 0.150;
                nextHitch += 5.0;
            }
        }
        const float before = player->SmoothAudioTime;
        // The position the player's frame update reads: the mix so far,
        // before this frame's audio step moves it on.
        const float position = source->time();
        const bool sounding = source->isPlaying();
        engine->Step(dt);
        elapsed += dt;
        if (mode == 2 && source->isPlaying()) {
            audioLead += static_cast<float>(std::min(dt, 0.1) * 0.005);
            if (audioLead > 0.001f) {
                source->SetTime(std::min(source->time() + audioLead, length));
                audioLead = 0;
            }
        }
        if (!sounding || !source->isPlaying() || player->SmoothAudioTime < 0) continue;
        const double error = std::fabs(player->SmoothAudioTime - position);
        // The engine caps a frame's time step (both clock and mixer see the cap).
        const float step = static_cast<float>(std::min(dt, 0.1));
        if (std::fabs(player->SmoothAudioTime - (before + step)) > 1e-4f) ++run.corrections;
        run.maxError = std::max(run.maxError, error);
        run.sumError += error;
        ++run.frames;
        if (player->SmoothAudioTime > length - Guitar::SongPlayer::kUncorrectedTail)
            run.tailError = std::max(run.tailError, error);
    }
    return run;
}

void BM_GuitarSongClock(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    ClockRun run;
    for (auto _ : state) {
        run = PlaySong(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(run.frames);
    }
    state.counters["max_error_ms"] = run.maxError * 1000.0;
    state.counters["mean_error_ms"] = run.frames ? run.sumError / run.frames * 1000.0 : 0.0;
    state.counters["tail_error_ms"] = run.tailError * 1000.0;
    state.counters["corrections"] = run.corrections;
    state.counters["frames"] = run.frames;
}
BENCHMARK(BM_GuitarSongClock)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
