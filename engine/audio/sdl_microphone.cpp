// SDL capture devices. SDL calls the capture callback on its own audio thread;
// the samples are handed to the main thread through a mutex-guarded ring that
// the audio step drains once per frame.
#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/log/log.h"

namespace eng {
namespace {

// Enumerating capture devices can make SDL probe the hardware again, and the
// game asks for the list every frame: refresh it at most this often.
constexpr Uint32 kDeviceRefreshMs = 2000;
// How much capture the ring holds between two frames before the oldest is
// dropped: far more than a frame, little enough to stay current after a stall.
constexpr int kRingSeconds = 2;
constexpr const char* kUnnamedDefault = "Default microphone";

class SdlCaptureStream final : public CaptureStream {
public:
    explicit SdlCaptureStream(int frequency)
        : ring_(static_cast<std::size_t>(std::max(1, frequency)) * kRingSeconds) {}
    ~SdlCaptureStream() override {
        // Closing waits for a running callback, so nothing touches the ring after.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
    }

    bool Open(const char* name, int frequency) {
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &SdlCaptureStream::Callback;
        want.userdata = this;
        // No allowed changes: SDL converts to the rate the recording asked for.
        device_ = SDL_OpenAudioDevice(name, 1, &want, nullptr, 0);
        if (device_ == 0) return false;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Pull(double, std::vector<float>& out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        out.reserve(out.size() + size_);
        for (std::size_t i = 0; i < size_; ++i) out.push_back(ring_[(head_ + i) % ring_.size()]);
        head_ = 0;
        size_ = 0;
    }

private:
    static void SDLCALL Callback(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<SdlCaptureStream*>(userdata);
        self->Push(reinterpret_cast<const float*>(stream),
                   static_cast<std::size_t>(len) / sizeof(float));
    }

    void Push(const float* samples, std::size_t n) {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t cap = ring_.size();
        for (std::size_t i = 0; i < n; ++i) {
            ring_[(head_ + size_) % cap] = samples[i];
            if (size_ < cap) {
                ++size_;
            } else {
                head_ = (head_ + 1) % cap;  // full: the oldest sample goes
            }
        }
    }

    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<float> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

class SdlMicrophoneBackend final : public MicrophoneBackend {
public:
    ~SdlMicrophoneBackend() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    const std::vector<std::string>& Devices() override {
        Uint32 now = SDL_GetTicks();
        if (!listed_ || now - listedAt_ >= kDeviceRefreshMs) {
            listed_ = true;
            listedAt_ = now;
            devices_.clear();
            int n = SDL_GetNumAudioDevices(1);
            // A negative count means SDL cannot list devices but may still
            // open the default one.
            unnamedDefault_ = n < 0;
            if (unnamedDefault_) devices_.push_back(kUnnamedDefault);
            for (int i = 0; i < n; ++i)
                if (const char* name = SDL_GetAudioDeviceName(i, 1)) devices_.push_back(name);
        }
        return devices_;
    }

    std::unique_ptr<CaptureStream> Open(const std::string& device, bool isDefault,
                                        int frequency) override {
        auto stream = std::make_unique<SdlCaptureStream>(frequency);
        const char* name = isDefault || unnamedDefault_ ? nullptr : device.c_str();
        if (!stream->Open(name, frequency)) {
            Log::Warning("Cannot open microphone '" + device + "': " + SDL_GetError());
            return nullptr;
        }
        return stream;
    }

private:
    std::vector<std::string> devices_;
    bool listed_ = false;
    bool unnamedDefault_ = false;
    Uint32 listedAt_ = 0;
};

}  // namespace

std::unique_ptr<MicrophoneBackend> OpenSdlMicrophoneBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No microphone: SDL audio init failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlMicrophoneBackend>();
}

}  // namespace eng
