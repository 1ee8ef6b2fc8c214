// The mood the pet's faces show: sad while the saved hunger, sleep or
// happiness is 30 or less.
#pragma once

#include "game/core/state/player_prefs_key.h"

inline bool IsSad() {
    constexpr float kSadAtOrBelow = 30;
    return PlayerPrefsKey::GetStateHungerData() <= kSadAtOrBelow || PlayerPrefsKey::GetStateSleepData() <= kSadAtOrBelow ||
           PlayerPrefsKey::GetStateHappyData() <= kSadAtOrBelow;
}
