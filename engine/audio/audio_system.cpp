/*
 * Runs the sound of one world. Each frame it updates the microphone, works out the mix of every
 * positional source from its movement and the listener's pose, and then advances the mixer. The
 * mixer writes into a tap that forwards to the chosen output and remembers recent frames, from
 * which the listener's spectrum is computed. The static listener functions act on the current
 * world's system and fall back to defaults when there is none.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/microphone_recorder.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng {

// Passes the mix on to the real sink and keeps its last frames of both
// channels, oldest overwritten first, for the listener's spectrum.
class AudioSystem::Tap final : public AudioSink {
public:
    // The largest spectrum needs two frames per bin, so the ring holds just enough for it.
    static constexpr std::size_t kFrames = 2 * kMaxSpectrumBins;

    // The history starts as zeros, so a spectrum asked for before any sound was written reads as
    // silence.
    Tap() : out_(std::make_unique<NullAudioSink>()), history_(kFrames * Mixer::kOutputChannels) {}

    void SetOutput(std::unique_ptr<AudioSink> sink) {
        out_ = sink ? std::move(sink) : std::make_unique<NullAudioSink>();
    }

    void BeginFrame(int frames) override { out_->BeginFrame(frames); }
    void Write(const float* samples, int frames) override {
        out_->Write(samples, frames);
        // A block longer than the ring would overwrite itself, so only its newest frames are kept.
        const int keep = std::min<int>(frames, static_cast<int>(kFrames));
        const float* s = samples + static_cast<std::ptrdiff_t>(frames - keep) * Mixer::kOutputChannels;
        // Whole frames into the ring, in at most two runs.
        const std::size_t first = std::min<std::size_t>(keep, kFrames - at_);
        // With 16384 frames in the ring, at_ = 16000 and keep = 735, 384 frames go to the end, 351
        // to the start, and at_ becomes 351. The literal 2 here and in Last relies on stereo
        // output.
        std::copy_n(s, first * 2, history_.begin() + static_cast<std::ptrdiff_t>(at_ * 2));
        std::copy_n(s + first * 2, (keep - first) * 2, history_.begin());
        at_ = (at_ + static_cast<std::size_t>(keep)) % kFrames;
    }
    int QueuedFrames() const override { return out_->QueuedFrames(); }

    // The last `frames` frames of `channel`, oldest first.
    void Last(int channel, std::span<float> out) const {
        // Adding kFrames first keeps the unsigned subtraction from wrapping, provided out is no
        // longer than the ring. With a ring of 16384, at_ = 351 and 1024 frames wanted, reading
        // starts at 15711 and wraps after 673 frames.
        std::size_t at = (at_ + kFrames - out.size()) % kFrames;
        for (float& v : out) {
            v = history_[at * 2 + static_cast<std::size_t>(channel)];
            if (++at == kFrames) at = 0;
        }
    }

private:
    std::unique_ptr<AudioSink> out_;
    std::vector<float> history_;  // interleaved stereo ring
    std::size_t at_ = 0;
};

namespace {

const bool kRegistered = RegisterSystem(
    "audio", [](World& world) { return std::make_unique<AudioSystem>(world); });
const bool kResetRegistered = RegisterRunStaticReset([] { ResetMissingClipWarnings(); });

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), microphone_(std::make_unique<MicrophoneRecorder>()) {
    auto tap = std::make_unique<Tap>();
    // The mixer owns the tap; this plain pointer stays good only while the tap remains the mixer's
    // sink. Outputs are therefore swapped behind the tap, which also keeps the history.
    tap_ = tap.get();
    mixer_.SetSink(std::move(tap));
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetOutputSink(std::unique_ptr<AudioSink> sink) { tap_->SetOutput(std::move(sink)); }

void AudioSystem::SetMicrophoneBackend(std::unique_ptr<MicrophoneBackend> backend) {
    microphone_->SetBackend(std::move(backend));
}

// Stores a plain pointer, so a source must remove itself before it is destroyed, as
// AudioSource::ReleaseVoice does. Adding a source twice keeps the first entry and its last known
// position.
void AudioSystem::AddPositionalSource(AudioSource* source) {
    if (!source) return;
    for (const Positional& p : positional_)
        if (p.source == source) return;
    positional_.push_back({source, glm::vec3(0.0f), false});
}

void AudioSystem::RemovePositionalSource(AudioSource* source) {
    std::erase_if(positional_, [source](const Positional& p) { return p.source == source; });
}

namespace {

// Speed from the move since the last frame; none on the first frame seen.
glm::vec3 VelocityOf(const glm::vec3& now, glm::vec3& last, bool& moved, double dt) {
    glm::vec3 velocity(0.0f);
    // A move of 0.5 units in 0.02 seconds gives 25 units per second. A frame of zero length gives
    // no velocity rather than a division by zero.
    if (moved && dt > 0.0) velocity = (now - last) / static_cast<float>(dt);
    last = now;
    moved = true;
    return velocity;
}

}  // namespace

// Has to run before the mixer advances, so that the frame's audio is mixed with the current
// positions.
void AudioSystem::UpdatePositional(double dt) {
    SpatialPoint listener;
    listener.position = listenerPosition_;
    listener.velocity = VelocityOf(listenerPosition_, lastListenerPosition_, listenerMoved_, dt);
    const glm::vec3 right = listenerRotation_ * glm::vec3(1.0f, 0.0f, 0.0f);
    for (Positional& p : positional_) {
        SpatialPoint source;
        source.position = p.source->transform()->position();
        source.velocity = VelocityOf(source.position, p.lastPosition, p.moved, dt);
        mixer_.SetSpatialMix(p.source->voice_,
                             ComputeSpatialMix(p.source->spatialSettings(), listener, right, source));
    }
}

void AudioSystem::OnAudio() {
    // Unscaled time keeps sound running at normal speed when the game is slowed or its time scale
    // is 0.
    const double dt = world_.clock().unscaledDeltaTime;
    // Capture runs on even while the listener is paused: the microphone is
    // not something the player hears.
    microphone_->Update(dt);
    // Holding the mixer still stops all voices at once without touching the pause state of any
    // source.
    if (!listenerPaused_) {
        UpdatePositional(dt);
        mixer_.Advance(dt);
    }
    LogMissingClipSummary();
}

void AudioSystem::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const {
    std::fill(out.begin(), out.end(), 0.0f);
    if (!CheckSpectrumBins(static_cast<int>(out.size()), "AudioListener.GetSpectrumData")) return;
    if (channel < 0 || channel >= Mixer::kOutputChannels) {
        Log::Warning("AudioListener.GetSpectrumData: no channel " + std::to_string(channel));
        return;
    }
    // The ring still holds the frames heard before the pause, so it must not be read here.
    if (listenerPaused_) return;
    std::vector<float> samples(out.size() * 2);
    // The checks above matter to Last, which tests neither the channel nor the length itself.
    tap_->Last(channel, samples);
    MagnitudeSpectrum(samples, window, out);
}

SdlAudioDevices OpenSdlAudioDevices() { return {OpenSdlAudioSink(), OpenSdlMicrophoneBackend()}; }

void InstallSdlAudio(World& world, SdlAudioDevices devices) {
    AudioSystem* audio = world.GetSystem<AudioSystem>();
    if (!audio) return;
    // A device that could not be opened is null and leaves the present sink or microphone backend
    // in place.
    if (devices.sink) audio->SetOutputSink(std::move(devices.sink));
    if (devices.microphone) audio->SetMicrophoneBackend(std::move(devices.microphone));
}

// --- listener ----------------------------------------------------------------

float AudioListener::volume() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->mixer().GetMasterVolume() : 1.0f;
}

// Without a current audio system the value is dropped, not kept for a later one; the other
// listener setters do the same.
void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().SetMasterVolume(volume);
}

bool AudioListener::pause() {
    AudioSystem* audio = AudioSystem::Current();
    return audio && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPaused(paused);
}

glm::vec3 AudioListener::position() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->listenerPosition() : glm::vec3(0.0f);
}

void AudioListener::SetPosition(const glm::vec3& position) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPosition(position);
}

glm::quat AudioListener::rotation() {
    AudioSystem* audio = AudioSystem::Current();
    // glm's constructor takes w first, so this is the identity rotation.
    return audio ? audio->listenerRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void AudioListener::SetRotation(const glm::quat& rotation) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerRotation(rotation);
}

void AudioListener::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->GetSpectrumData(out, channel, window);
        return;
    }
    std::fill(out.begin(), out.end(), 0.0f);
}

}  // namespace eng
