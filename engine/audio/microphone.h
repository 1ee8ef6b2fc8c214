// Microphone capture into ring clips. Recording runs with the frame on the
// main thread: each audio step pulls what the device captured since the last
// one and writes it into the clip at the recording position, so the clip and
// the position are only ever touched by the main thread.
//
// Headless runs have no device unless a test installs a ScriptedMicrophone;
// the window installs SDL capture (see OpenSdlAudioDevices in audio_system.h).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

// One open capture of a device.
class CaptureStream {
public:
    virtual ~CaptureStream() = default;
    // Appends the mono samples captured since the last call (main thread, once
    // per audio step); `seconds` is the real time that passed meanwhile.
    virtual void Pull(double seconds, std::vector<float>& out) = 0;
};

// Where captured sound comes from.
class MicrophoneBackend {
public:
    virtual ~MicrophoneBackend() = default;
    virtual const std::vector<std::string>& Devices() = 0;
    // Supported capture rates; 0 and 0 mean any rate.
    virtual void GetCaps(const std::string& device, int& minFreq, int& maxFreq) {
        (void)device;
        minFreq = maxFreq = 0;
    }
    // `device` is one of Devices(); `isDefault` when the caller asked for the
    // default device. Null (logged) when the device cannot be opened.
    virtual std::unique_ptr<CaptureStream> Open(const std::string& device, bool isDefault,
                                                int frequency) = 0;
};

// SDL capture devices. Null (logged) when SDL's audio cannot start.
std::unique_ptr<MicrophoneBackend> OpenSdlMicrophoneBackend();

// The microphones of the running engine. An empty device name means the
// default device, which is the first of devices().
class Microphone {
public:
    static const std::vector<std::string>& devices();
    // Starts recording into a new mono clip of lengthSec * frequency samples
    // and returns it. A looping recording wraps to the start of the clip; one
    // that does not loop ends when the clip is full. Starting a device that
    // records restarts it. Null (logged) for an unknown device, a length
    // outside 1..3600 s or a rate that is not positive.
    static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop,
                                            int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    // Sample index in the clip where the next captured sample goes; 0 when
    // the device does not record.
    static int GetPosition(const std::string& deviceName);
    static void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);
    // Replaces the running engine's backend, ending its recordings. Null: no device.
    static void SetBackend(std::unique_ptr<MicrophoneBackend> backend);
};

// A microphone for tests: its devices, caps and captured sound are set by
// the test. Each recording samples the signal at t = seconds since it
// started, at its capture rate; pushed samples come first, in order.
class ScriptedMicrophone final : public MicrophoneBackend {
public:
    static constexpr const char* kDefaultDevice = "Scripted Microphone";

    // Installs a scripted backend into the running engine (it lives until the
    // engine ends or another backend replaces it) and returns it.
    static ScriptedMicrophone& Install(std::vector<std::string> devices = {kDefaultDevice});

    explicit ScriptedMicrophone(std::vector<std::string> devices = {kDefaultDevice});

    // An empty list means no microphone at all.
    void SetDevices(std::vector<std::string> devices) { devices_ = std::move(devices); }
    void SetCaps(int minFreq, int maxFreq);
    // Null: silence.
    void SetSignal(std::function<float(double t)> signal) { signal_ = std::move(signal); }
    // Shared by every recording of this backend.
    void Push(std::span<const float> samples);

    const std::vector<std::string>& Devices() override { return devices_; }
    void GetCaps(const std::string& device, int& minFreq, int& maxFreq) override;
    std::unique_ptr<CaptureStream> Open(const std::string& device, bool isDefault,
                                        int frequency) override;

    // The next captured sample of a recording at `t` seconds.
    float NextSample(double t);

private:
    std::vector<std::string> devices_;
    int minFreq_ = 0;
    int maxFreq_ = 0;
    std::function<float(double)> signal_;
    std::deque<float> pushed_;
};

}  // namespace eng
