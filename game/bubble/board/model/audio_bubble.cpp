/*
 * Plays effects and music through one routine that builds a holder object with its own source for
 * each clip. One-shot holders are destroyed after the clip's length, while looping music lives
 * until it is stopped or replaced. The list of started sounds holds handles that turn empty once
 * their source is destroyed, and the regular update drops those entries.
 */
#include "game/bubble/board/model/audio_bubble.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

namespace {
constexpr float kPruneInterval = 0.2f;
}

void AudioBubble::OnCreate() {
    _activeAudio.clear();
    transform()->SetPosition(glm::vec3(0.0f));
}

eng::AudioSource* AudioBubble::PlaySound(const Clip& clip) {
    if (CommonDataBubble::game_sound != 1) return nullptr;
    return Play(clip, transform(), 1.0f, false);
}

// The old music stops before the switch is checked, so a call with music switched off still
// silences what was playing.
eng::AudioSource* AudioBubble::PlayMusic(const Clip& clip, float volume) {
    stopMusic();
    if (CommonDataBubble::game_music != 1) return nullptr;
    _activeMusic = Play(clip, transform(), volume, true);
    return _activeMusic.get();
}

void AudioBubble::stopMusic() {
    eng::AudioSource* music = _activeMusic.get();
    // The handle is cleared before the holder is destroyed, so activeMusic no longer answers a
    // source on its way out.
    _activeMusic.reset();
    if (!music) return;
    // The whole holder goes, so replaced music leaves no empty objects behind.
    music->Stop();
    eng::Destroy(music->gameObject());
}

void AudioBubble::PauseMusic() {
    if (eng::AudioSource* music = _activeMusic.get()) music->Pause();
}

void AudioBubble::UnpauseMusic() {
    if (eng::AudioSource* music = _activeMusic.get(); music && !music->isPlaying()) music->Play();
}

eng::AudioSource* AudioBubble::Play(const Clip& clip, eng::Transform* emitter, float volume, bool loop) {
    if (!clip) {
        eng::Log::Warning("AudioBubble: no clip to play");
        return nullptr;
    }
    eng::GameObject* holder = eng::GameObject::Create("Audio: " + clip->Name(), emitter);
    if (emitter) holder->transform()->SetPosition(emitter->position());
    eng::AudioSource* source = holder->AddComponent<eng::AudioSource>();
    // Playback starts only through the explicit call below, which lets a held-back clip keep its
    // source silent.
    source->SetPlayOnAwake(false);
    source->SetRolloffMode(eng::AudioRolloffMode::Logarithmic);
    source->SetDopplerLevel(0.2f);
    source->SetMinDistance(150.0f);
    source->SetMaxDistance(1500.0f);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(volume);

    const float length = static_cast<float>(clip->Length());
    const bool provoke = clip->Name() == kProvoke;
    // A held-back repeat still answers a source, but one that was never started and is not listed.
    // Its holder is removed after the clip's length all the same.
    if (provoke && timeSet > 0.0f) {
        eng::Destroy(holder, length);
        return source;
    }
    if (provoke) timeSet = length;
    source->Play();
    // A looping holder gets no timed removal; for music, stopMusic destroys it.
    if (!loop) eng::Destroy(holder, length);
    _activeAudio.push_back({eng::Ptr<eng::AudioSource>(source), volume});
    return source;
}

void AudioBubble::OnUpdate() {
    timeSet += eng::Time::deltaTime();
    if (timeSet < kPruneInterval) return;
    // The remainder is dropped, not carried over: with frames of 0.06 s the fourth reaches 0.24,
    // prunes and starts again from 0.
    timeSet = 0.0f;
    std::erase_if(_activeAudio, [](const ClipInfo& info) { return !info.source; });
}

void PlayBubbleSound(const AudioBubble::Clip& clip) {
    // Returning here keeps a missing clip from logging the warning that Play would give.
    if (!clip) return;
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PlaySound(clip);
}

}  // namespace bubble
