/*
 * Plays one-shot clips through one audio source; the name, button and static calls all end in the
 * clip overload, which stays silent without a clip or an active source.
 */
#include "game/walk/pet/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/system.h"

eng::Ptr<AudioManager> AudioManager::Instance;

namespace {
// The static pointer outlives scene objects, so a reset is registered to null it.
const bool g_reset = eng::RegisterRunStaticReset([] { AudioManager::Instance = nullptr; });
}

void AudioManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip, float volume) {
    if (!clip || !AudioSet || !AudioSet->isActiveAndEnabled()) return;
    AudioSet->PlayOneShot(clip, volume);
}

void AudioManager::PlaySound(const std::string& soundName, float volume) {
    if (soundName == "Coin") PlaySound(CoinClip, volume);
}

void AudioManager::PlayButtonClip() { PlaySound(ButtonClip, 1.0f); }

void AudioManager::Click() {
    if (Instance) Instance->PlayButtonClip();
}
