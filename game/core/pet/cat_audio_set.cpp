/*
 * Picks a touch clip from the pet's saved needs, and publishes the scene's component through a
 * static pointer that a registered reset clears.
 */
#include "game/core/pet/cat_audio_set.h"

#include "engine/core/system.h"
#include "game/core/state/player_prefs_key.h"

eng::Ptr<CatAudioSet> CatAudioSet::Instance;

namespace {
[[maybe_unused]] const bool g_runStatics = eng::RegisterRunStaticReset([] { CatAudioSet::Instance = nullptr; });
}  // namespace

void CatAudioSet::OnCreate() { Instance = this; }

CatAudioSet::Clip CatAudioSet::GetClip(int index) const {
    const std::vector<Clip>* sets[] = {&CatSounds1, &CatSounds2, &CatSounds3, &CatSounds4, &CatSounds5};
    if (index < 0 || index > 4) return nullptr;
    const std::vector<Clip>& set = *sets[index];
    // Both entries must exist, since either can be chosen: 29.9 takes entry 0, 30 takes entry 1.
    if (set.size() < 2) return nullptr;
    // Read at every call: the mood follows the saved needs.
    float measure = index == 0 ? PlayerPrefsKey::GetStateHappyData() : PlayerPrefsKey::GetStateHungerData();
    return set[measure >= kContent ? 1 : 0];
}
