// A component that plays clips through one voice of its engine's mixer.
//
// Settings may be made at any time, builders included. With playOnAwake (on by
// default, as in the common engines) the clip starts whenever the source is
// enabled; disabling or deactivating stops it, destroying frees the voice.
// Play and PlayOneShot on a source that is not active and enabled warn and do
// nothing. Sources play on while the time scale is 0; only Pause, or
// AudioListener::SetPause, holds them.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/frequency_bins.h"
#include "engine/audio/spatial_audio.h"
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
    PG_COMPONENT(AudioSource, Component)

public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A playing clip sounds on until it ends, is stopped or played again.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Playback-rate factor: 2 plays an octave up in half the time.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, Mixer::kMaxPitch]
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // A muted source plays on silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Positional sound, heard from AudioListener's pose and worked out once a
    // frame from where the source's object is. At spatialBlend 0, the
    // default, the source plays as plain stereo and the rest has no effect.
    float spatialBlend() const { return spatial_.spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    AudioRolloffMode rolloffMode() const { return spatial_.rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { spatial_.rolloffMode = mode; }
    float minDistance() const { return spatial_.minDistance; }
    void SetMinDistance(float distance);  // at least 0
    // At least 0; one below the minimum distance acts as the minimum.
    float maxDistance() const { return spatial_.maxDistance; }
    void SetMaxDistance(float distance);
    float dopplerLevel() const { return spatial_.dopplerLevel; }
    void SetDopplerLevel(float level);  // clamped to [0, kMaxDopplerLevel]
    const SpatialSettings& spatialSettings() const { return spatial_; }

    // Resumes a paused source, restarts a playing one from the start, else
    // starts the clip from the play position.
    void Play();
    // Stops the clip and the one-shots and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever the source plays, at volume * volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The clip or a one-shot sounds (a paused source does not).
    bool isPlaying() const;

    // Play position of the clip in seconds and in samples; setting clamps to
    // the clip's length.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Spectrum of the source's own clip as it sounds now (volume, mute and
    // pitch applied; one-shots not included): out.size() bins, a power of two
    // from 64 to 8192. `channel` picks a side of a stereo clip; a mono clip
    // reads the same on both. Zeros when it does not play.
    void GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;  // moves the voice's spatial mix each frame

    Mixer* mixer() const;
    void ReleaseVoice();

    AudioSystem* system_ = nullptr;  // the engine that made the voice
    VoiceId voice_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> sounding_;  // the clip the last Play started
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    SpatialSettings spatial_;
};

}  // namespace eng
