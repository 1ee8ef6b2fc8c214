/*
 * Plays a one-shot sound either in OnStart or from the countdown in OnUpdate, with playOnAwake
 * choosing between them.
 */
#include "game/core/util/sound_play_time.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

void SoundPlayTime::OnStart() {
    source_ = GetComponent<eng::AudioSource>();
    started_ = eng::Time::time();
    if (source_) source_->SetPlayOnAwake(playOnAwake);
    if (playOnAwake) {
        PlayOnce();
        if (!loopCheck) eng::Destroy(this);
    }
}

void SoundPlayTime::PlayOnce() {
    // Counts attempts, so it rises even without a source or clip.
    ++plays_;
    if (source_ && sound01) source_->PlayOneShot(sound01);
}

void SoundPlayTime::OnUpdate() {
    // The small tolerance keeps float rounding from delaying a play by a frame.
    if (playOnAwake || eng::Time::time() - started_ < waitTime - 1e-4f) return;
    countdown_ -= eng::Time::deltaTime();
    if (countdown_ > 1e-4f) return;
    PlayOnce();
    countdown_ = loopWaitTime;
    if (!loopCheck) eng::Destroy(this);
}
