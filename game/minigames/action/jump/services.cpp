/*
 * Keeps score, coins and sound in three components that claim a static Instance on creation and
 * survive scene loads. Score and coin changes are announced through events, while a new best score
 * and the mute choice are written to the preferences as they change. Sound effects and music share
 * one audio source, and a counter in each sound limits how many copies overlap.
 */
#include "game/minigames/action/jump/services.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/store/store.h"
#include "game/core/state/saved_value.h"

namespace GameJump {

eng::Ptr<ScoreManager> ScoreManager::Instance;
eng::Ptr<CoinManager> CoinManager::Instance;
eng::Ptr<SoundManager> SoundManager::Instance;

PG_METHODS(SoundManager) { PG_METHOD(SoundManager, ToggleMute); }

namespace {

const bool g_reset = eng::RegisterRunStaticReset([] {
    ScoreManager::Instance.reset();
    CoinManager::Instance.reset();
    SoundManager::Instance.reset();
});

// The first of its kind stays for the run; a later copy removes itself.
template <class T>
bool BecomeInstance(T* self, eng::Ptr<T>& instance) {
    if (instance && instance.get() != self) {
        eng::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    // The root object is what gets kept, so everything under the same root outlives the scene too.
    eng::DontDestroyOnLoad(self->transform()->root()->gameObject());
    return true;
}

}  // namespace

void ScoreManager::OnCreate() {
    if (BecomeInstance(this, Instance)) Reset();
}

// Rereads the best score from storage, so the next round is measured against the last saved
// record. No event is raised here; listeners hear of the score at the next AddScore.
void ScoreManager::Reset() {
    Score = 0;
    HighScore = ReadSavedInt(kHighScoreKey, 0, 0, 1 << 30);
    HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
    Score += amount;
    ScoreUpdated.Invoke(Score);
    // Equalling the best is not a record. With a best of 10 and a score of 9, adding 1 changes
    // nothing here, while adding 2 saves 11.
    if (Score > HighScore) {
        HighScore = Score;
        eng::Prefs::SetInt(kHighScoreKey, HighScore);
        HasNewHighScore = true;
        HighscoreUpdated.Invoke(HighScore);
    }
}

void CoinManager::OnCreate() {
    if (BecomeInstance(this, Instance)) Coins = 0;
}

void CoinManager::AddCoins(int amount) {
    Coins += amount;
    CoinsUpdated.Invoke(Coins);
}

void CoinManager::RemoveCoins(int amount) {
    Coins -= amount;
    CoinsUpdated.Invoke(Coins);
}

void SoundManager::OnCreate() { BecomeInstance(this, Instance); }

void SoundManager::OnStart() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetMute(IsMuted());
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    ++sound.simultaneousPlayCount;
    // The count already includes this copy, so with a maximum of 1 the first plays at 1, a second
    // overlapping one at 0.5 and a third at about 0.33.
    const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount) : maxVolumeScale;
    StartRoutine(PlayCopy(&sound, volume));
}

eng::Routine SoundManager::PlayCopy(Sound* sound, float volume) {
    if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(sound->clip, volume);
    // The slot is freed after 70% of the clip's length, so a clip of length 1 gives it back after
    // 0.7 s. Real time is used so that a paused or slowed game does not hold it.
    co_await eng::WaitForSecondsRealtime(0.7f * static_cast<float>(sound->clip->Length()));
    --sound->simultaneousPlayCount;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
    auto* source = GetComponent<eng::AudioSource>();
    if (!source || !music.clip) return;
    source->SetClip(music.clip);
    source->SetLoop(loop);
    source->Play();
}

void SoundManager::PauseMusic() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->Pause();
}
void SoundManager::ResumeMusic() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->UnPause();
}
void SoundManager::Stop() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->Stop();
}

// Stored as 1 for muted and -1 for audible; a missing key reads as audible.
bool SoundManager::IsMuted() const { return eng::Prefs::GetInt(kMuteKey, -1) == 1; }

void SoundManager::ToggleMute() {
    const bool mute = !IsMuted();
    eng::Prefs::SetInt(kMuteKey, mute ? 1 : -1);
    MuteStatusChanged.Invoke(mute);
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetMute(mute);
}

}  // namespace GameJump
