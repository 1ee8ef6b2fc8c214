/*
 * Plays the quiz's clips through the component's own audio source and keeps muting and the icon in
 * step with a saved switch. OnStart publishes the instance and applies the saved setting;
 * switchSound flips it and applies it again.
 */
#include "game/minigames/puzzle/math/sound_controller.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"

namespace GameMath {

eng::Ptr<SoundController> SoundController::sound;

PG_METHODS(SoundController) {
    PG_METHOD(SoundController, switchSound);
    PG_METHOD(SoundController, playWrong);
    PG_METHOD(SoundController, playlevelUp);
    PG_METHOD(SoundController, playbestScore);
    PG_METHOD(SoundController, playGameOver);
}

bool SoundController::IsOn() { return eng::Prefs::GetInt(kSoundKey, 1) != 0; }

void SoundController::OnStart() {
    sound = this;
    // Remembered before Apply, which may replace the text with the off icon.
    if (soundIcon) onIcon_ = soundIcon->text;
    Apply();
}

void SoundController::switchSound() {
    // A setting not yet saved counts as on, so the first switch stores 0.
    eng::Prefs::SetInt(kSoundKey, eng::Prefs::GetInt(kSoundKey, 1) == 0 ? 1 : 0);
    Apply();
}

void SoundController::Apply() {
    const bool on = IsOn();
    if (auto* own = GetComponent<eng::AudioSource>()) own->SetMute(!on);
    for (const auto& source : quizSources)
        if (source) source->SetMute(!on);
    if (soundIcon) soundIcon->text = on ? onIcon_ : kSoundOffIcon;
}

void SoundController::PlayClip(const std::shared_ptr<eng::AudioClip>& clip) {
    if (!clip) return;
    if (auto* own = GetComponent<eng::AudioSource>()) own->PlayOneShot(clip, 1.0f);
}

}  // namespace GameMath
