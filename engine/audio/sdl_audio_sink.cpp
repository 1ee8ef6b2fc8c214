// The sound device behind SDL's audio queue. The mixer runs with the game
// frame, so the queue is the only buffer: it is kept about one game frame
// plus one device buffer deep. Audio that would queue deeper is dropped
// (oldest first) rather than delayed, so sound never drifts behind the game.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio_sink.h"
#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace eng {
namespace {

constexpr int kBufferFrames = Mixer::kMaxBlockFrames;
// Cap for the "one frame" share of the queue: after a long hitch the next
// frame carries seconds of audio, which must not become seconds of latency.
constexpr int kMaxFrameAhead = 4096;
constexpr int kBytesPerFrame = Mixer::kOutputChannels * static_cast<int>(sizeof(float));

class SdlAudioSink final : public AudioSink {
public:
    explicit SdlAudioSink(SDL_AudioDeviceID device) : device_(device) {
        SDL_PauseAudioDevice(device_, 0);
    }
    ~SdlAudioSink() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void BeginFrame(int frames) override {
        int queued = QueuedFrames();
        if (queued == 0) {
            // Started or ran dry: one buffer of silence as the cushion that
            // absorbs the jitter between game frames and device pulls.
            SDL_QueueAudio(device_, silence_.data(), static_cast<Uint32>(silence_.size() * 4));
            queued = kBufferFrames;
        }
        int budget = std::max(0, std::min(frames, kMaxFrameAhead) + kBufferFrames - queued);
        skip_ = frames - std::min(frames, budget);
    }

    void Write(const float* samples, int frames) override {
        if (skip_ > 0) {
            int n = std::min(skip_, frames);
            skip_ -= n;
            samples += static_cast<std::ptrdiff_t>(n) * Mixer::kOutputChannels;
            frames -= n;
        }
        if (frames > 0)
            SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames * kBytesPerFrame));
    }

    int QueuedFrames() const override {
        return static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
    }

private:
    SDL_AudioDeviceID device_;
    int skip_ = 0;
    std::array<float, kBufferFrames * Mixer::kOutputChannels> silence_{};
};

}  // namespace

std::unique_ptr<AudioSink> OpenSdlAudioSink() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: SDL audio init failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = nullptr;  // queue mode
    // No allowed changes: SDL converts to whatever the device really takes.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        Log::Warning(std::string("No sound: cannot open audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioSink>(device);
}

}  // namespace eng
