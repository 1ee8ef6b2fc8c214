// The audio module's place in the frame: one Mixer per Engine, advanced at
// the audio step by the frame's unscaled time (the time scale slows the game,
// not its sound), after the microphones have written what they captured.
// Headless runs mix into a NullAudioSink and have no microphone.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/mixer.h"
#include "engine/audio/frequency_bins.h"

namespace eng {

class AudioSource;
class MicrophoneBackend;
class MicrophoneRecorder;

class AudioSystem final : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // The system of the running engine, or null.
    static AudioSystem* Current();

    Mixer& mixer() { return mixer_; }
    MicrophoneRecorder& microphone() { return *microphone_; }

    // Where the mix goes; null goes back to a NullAudioSink.
    void SetOutputSink(std::unique_ptr<AudioSink> sink);
    // Null: no microphone.
    void SetMicrophoneBackend(std::unique_ptr<MicrophoneBackend> backend);

    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    // Where positional sources are heard from; its right is +x turned by the rotation.
    glm::vec3 listenerPosition() const { return listenerPosition_; }
    void SetListenerPosition(const glm::vec3& position) { listenerPosition_ = position; }
    glm::quat listenerRotation() const { return listenerRotation_; }
    void SetListenerRotation(const glm::quat& rotation) { listenerRotation_ = rotation; }

    // Sources whose spatial mix follows them each frame (AudioSource keeps
    // itself listed while its spatial blend is above 0). Adding twice or
    // removing one that is not listed does nothing.
    void AddPositionalSource(AudioSource* source);
    void RemovePositionalSource(AudioSource* source);
    // Spectrum of the last 2 * out.size() frames of the mix; silence while paused.
    void GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const;

    void OnAudio() override;

private:
    class Tap;
    struct Positional {
        AudioSource* source;
        glm::vec3 lastPosition;
        bool moved;  // lastPosition holds a position of an earlier frame
    };

    // Gives each positional voice its mix for this frame; speeds come from
    // how far things moved since the last frame.
    void UpdatePositional(double dt);

    World& world_;
    Mixer mixer_;
    Tap* tap_;  // the mixer's sink, which keeps the latest mix for the spectrum
    std::unique_ptr<MicrophoneRecorder> microphone_;
    bool listenerPaused_ = false;
    glm::vec3 listenerPosition_{0.0f};
    glm::quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastListenerPosition_{0.0f};
    bool listenerMoved_ = false;
    std::vector<Positional> positional_;
};

// The default output device and the SDL capture devices. Opening them takes
// a tenth of a second or more, so the window does it on a worker thread;
// either part that cannot open is logged and left empty.
struct SdlAudioDevices {
    std::unique_ptr<AudioSink> sink;
    std::unique_ptr<MicrophoneBackend> microphone;
};
SdlAudioDevices OpenSdlAudioDevices();
// On the main thread: the engine's sound goes to the devices that opened;
// the rest stays as in headless runs.
void InstallSdlAudio(World& world, SdlAudioDevices devices);

}  // namespace eng
