// The software mixer: voices that play clips, summed into 44.1 kHz stereo
// float and advanced with the game frame. One Mixer lives on the main thread;
// each audio source owns one voice. Nothing here is thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/spatial_audio.h"

namespace eng {

// Handle of a voice. Goes stale when the voice is destroyed; calls with a
// stale or default id do nothing and read as defaults.
struct VoiceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: never a live voice
    bool operator==(const VoiceId&) const = default;
};

class Mixer {
public:
    static constexpr int kOutputRate = 44100;
    static constexpr int kOutputChannels = 2;
    // Largest block handed to the sink at once.
    static constexpr int kMaxBlockFrames = 512;
    static constexpr float kMaxPitch = 64.0f;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    VoiceId CreateVoice();
    // Stops the voice and its one-shots and frees its slot.
    void DestroyVoice(VoiceId id);
    bool IsValid(VoiceId id) const;

    // The clip that the next Play starts. A voice that is sounding keeps its
    // current clip until it ends, is stopped or is played again.
    void SetClip(VoiceId id, std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> GetClip(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);  // clamped to [0, 1]
    float GetVolume(VoiceId id) const;
    // Playback-rate factor (1 plays as recorded, 2 an octave up in half the
    // time), clamped to [0, kMaxPitch]. Applies to the voice's one-shots too.
    void SetPitch(VoiceId id, float pitch);
    float GetPitch(VoiceId id) const;
    void SetLoop(VoiceId id, bool loop);
    bool GetLoop(VoiceId id) const;
    // A muted voice keeps playing silently.
    void SetMute(VoiceId id, bool mute);
    bool GetMute(VoiceId id) const;
    // Where the voice sits for the listener: a gain on top of the volume, a
    // stereo balance (the far side fades, the near side stays whole) and a
    // pitch factor on top of the pitch. Applies to the voice's one-shots too.
    void SetSpatialMix(VoiceId id, const SpatialMix& mix);
    SpatialMix GetSpatialMix(VoiceId id) const;

    // Resumes a paused voice; restarts a playing one from the start; otherwise
    // starts the clip from the play position (0 unless it was set).
    void Play(VoiceId id);
    // Stops the clip and every one-shot of the voice and rewinds to 0.
    void Stop(VoiceId id);
    // Holds the clip and the one-shots where they are.
    void Pause(VoiceId id);
    void UnPause(VoiceId id);
    // Plays `clip` once on top of whatever the voice plays, at the voice's
    // volume times `volumeScale`, without touching the voice's own clip.
    void PlayOneShot(VoiceId id, std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip or a one-shot of the voice sounds (not when paused).
    bool IsPlaying(VoiceId id) const;

    // Play position of the voice's clip, in seconds and in clip frames.
    // Setting clamps to the clip's length.
    double GetTime(VoiceId id) const;
    void SetTime(VoiceId id, double seconds);
    int GetTimeSamples(VoiceId id) const;
    void SetTimeSamples(VoiceId id, int samples);

    void SetMasterVolume(float volume);  // clamped to [0, 1]
    float GetMasterVolume() const { return masterVolume_; }

    // Mixes `frames` frames of interleaved stereo into `out` (overwritten) and
    // moves every play position on by that much.
    void Mix(float* out, int frames);
    // Mixes the audio that `seconds` of game time cover (fractions of an
    // output frame carry over to the next call) and hands it to the sink.
    void Advance(double seconds);
    // Null keeps a NullAudioSink.
    void SetSink(std::unique_ptr<AudioSink> sink);
    AudioSink& Sink() { return *sink_; }

    // Magnitude spectrum of the last 2 * bins mixed frames of channel 0,
    // rectangular window; a sine of amplitude a centred on a bin reads a.
    // `bins` is a power of two from 64 to 1024; otherwise `out` is zeroed.
    void GetSpectrumData(float* out, int bins) const;

private:
    struct Voice;
    struct OneShot;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void RemoveOneShots(std::uint32_t voiceIndex);

    std::vector<Voice> voices_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<OneShot> oneShots_;
    std::unique_ptr<AudioSink> sink_;
    float masterVolume_ = 1.0f;
    double pendingFrames_ = 0.0;
    std::vector<float> block_;    // Advance's mixing buffer
    std::vector<float> history_;  // last mixed samples of channel 0, a ring
    std::size_t historyAt_ = 0;
};

}  // namespace eng
