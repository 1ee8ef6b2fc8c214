/*
 * Drives one mixer voice on behalf of a game object. Setters keep their value in the component and
 * pass it on when a voice exists, so settings can be read back without an audio system. Sources
 * with a spatial blend above 0 also sit in the audio system's positional list, which must be left
 * before the object dies. The clip being heard is tracked apart from the assigned one, because a
 * new clip may be set while the old one still sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng {

// The system is looked up only here. A source built while there is none stays without a voice, and
// its playback calls do nothing.
AudioSource::AudioSource() {
    state().ticks = false;  // no per-frame hooks: the mixer does the work
    system_ = AudioSystem::Current();
    if (system_) voice_ = system_->mixer().CreateVoice();
}

AudioSource::~AudioSource() { ReleaseVoice(); }

Mixer* AudioSource::mixer() const {
    return system_ && system_->mixer().IsValid(voice_) ? &system_->mixer() : nullptr;
}

// Runs from both OnDestroy and the destructor. Clearing voice_ keeps the second run from
// destroying the voice again.
void AudioSource::ReleaseVoice() {
    if (system_) system_->RemovePositionalSource(this);
    if (Mixer* m = mixer()) m->DestroyVoice(voice_);
    voice_ = {};
    sounding_.reset();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    if (Mixer* m = mixer()) m->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through, since its comparisons are all false, so NaN is turned into
    // silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (Mixer* m = mixer()) m->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 0.0f : std::clamp(pitch, 0.0f, Mixer::kMaxPitch);
    if (Mixer* m = mixer()) m->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer()) m->SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (Mixer* m = mixer()) m->SetMute(voice_, mute_);
}

namespace {
float AtLeastZero(float v) { return std::isnan(v) ? 0.0f : std::max(v, 0.0f); }
}  // namespace

void AudioSource::SetSpatialBlend(float blend) {
    spatial_.spatialBlend = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
    if (!system_ || !mixer()) return;
    if (spatial_.spatialBlend > 0.0f) {
        system_->AddPositionalSource(this);
    } else {
        system_->RemovePositionalSource(this);
        // Puts the neutral mix back; otherwise the voice would keep the last one worked out for
        // its position.
        mixer()->SetSpatialMix(voice_, SpatialMix{});
    }
}

void AudioSource::SetMinDistance(float distance) { spatial_.minDistance = AtLeastZero(distance); }

void AudioSource::SetMaxDistance(float distance) { spatial_.maxDistance = AtLeastZero(distance); }

void AudioSource::SetDopplerLevel(float level) {
    spatial_.dopplerLevel = std::min(AtLeastZero(level), kMaxDopplerLevel);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + name() + "'");
        return;
    }
    Mixer* m = mixer();
    if (!m) return;
    // Resuming continues the clip that was paused, even if SetClip has assigned another since, so
    // sounding_ changes only on a fresh start.
    if (!paused_) sounding_ = clip_;
    paused_ = false;
    m->Play(voice_);
}

void AudioSource::Stop() {
    paused_ = false;
    sounding_.reset();
    if (Mixer* m = mixer()) m->Stop(voice_);
}

void AudioSource::Pause() {
    Mixer* m = mixer();
    // A silent source is not marked paused; if it were, the next Play would count as a resume and
    // leave sounding_ stale.
    if (!m || !m->IsPlaying(voice_)) return;
    paused_ = true;
    m->Pause(voice_);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (Mixer* m = mixer()) m->UnPause(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with no clip on '" + name() + "'");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + name() + "'");
        return;
    }
    if (Mixer* m = mixer()) m->PlayOneShot(voice_, std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixer();
    return m && m->IsPlaying(voice_);
}

float AudioSource::time() const {
    Mixer* m = mixer();
    return m ? static_cast<float>(m->GetTime(voice_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (Mixer* m = mixer()) m->SetTime(voice_, seconds);
}

int AudioSource::timeSamples() const {
    Mixer* m = mixer();
    return m ? m->GetTimeSamples(voice_) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (Mixer* m = mixer()) m->SetTimeSamples(voice_, samples);
}

void AudioSource::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const {
    // Cleared first so that each early return below leaves silence in the buffer.
    std::fill(out.begin(), out.end(), 0.0f);
    if (!CheckSpectrumBins(static_cast<int>(out.size()), "AudioSource.GetSpectrumData")) return;
    if (channel < 0 || channel >= Mixer::kOutputChannels) {
        Log::Warning("AudioSource.GetSpectrumData: no channel " + std::to_string(channel));
        return;
    }
    Mixer* m = mixer();
    const AudioClip* clip = sounding_.get();
    if (!m || !clip || !m->IsPlaying(voice_) || mute_) return;

    // Rebuilds the last frames the voice sent to the mix from its clip and
    // play position: the mixer keeps no history per voice.
    const int n = static_cast<int>(out.size()) * 2;
    const int len = clip->Samples();
    const int channels = clip->Channels();
    const int ch = channels == 2 ? channel : 0;
    // Clip frames passed per output frame: a clip at half the output rate steps by 0.5 at pitch 1
    // and by 1 at pitch 2.
    const double step = static_cast<double>(pitch_) * clip->Frequency() / Mixer::kOutputRate;
    const double pos = m->GetTimeSamples(voice_);
    const float* data = clip->Data();
    std::vector<float> samples(static_cast<std::size_t>(n), 0.0f);
    for (int k = 0; k < n; ++k) {
        // Runs from the oldest frame to one step before the play position. With n = 128, step 0.5
        // and pos 100, k = 0 reads 36 and k = 127 reads 99.5.
        double p = pos - (n - k) * step;
        if (p < 0.0) {
            if (!loop_) continue;  // before the clip started
            // fmod keeps the sign, so len is added: with len 1000, -2500 becomes -500 and then
            // 500. An exact multiple such as -1000 lands on 1000 and is brought back to 0 below.
            p = std::fmod(p, static_cast<double>(len)) + len;
            if (p >= len) p -= len;
        }
        int i = std::min(static_cast<int>(p), len - 1);
        // Blends the last frame into the first when looping; otherwise the last frame is held,
        // which keeps the read inside the clip.
        int j = i + 1 < len ? i + 1 : (loop_ ? 0 : i);
        float frac = static_cast<float>(p - i);
        float a = data[static_cast<std::size_t>(i) * channels + ch];
        float b = data[static_cast<std::size_t>(j) * channels + ch];
        samples[static_cast<std::size_t>(k)] = (a + (b - a) * frac) * volume_;
    }
    MagnitudeSpectrum(samples, window, out);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Stop also clears the paused state, so enabling the source again starts afresh instead of
// resuming.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace eng
