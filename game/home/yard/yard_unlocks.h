// What the yard's item buttons and pet-kind skills share: their saved
// unlocks, the rewarded flow that pays for them, and small show/hide helpers.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace eng {
class Component;
}

namespace yard {

inline constexpr const char* kHaveBuyBall = "HaveBuyBall";        // drag, ball and skills
inline constexpr const char* kHaveBuyHitBall = "HaveBuyHitBall";  // the hit-ball game
inline constexpr float kLightTime = 3.0f;                          // the unlock glow

bool Unlocked(const char* key);
void SaveUnlock(const char* key);

bool Shown(const eng::Ptr<eng::GameObject>& go);
void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown);

// A "HaveBuyBall" button: shown when unlocked; with its ad marker while a
// rewarded ad could unlock it; hidden otherwise.
void ShowUnlockButton(const eng::Ptr<eng::GameObject>& button, const eng::Ptr<eng::GameObject>& adMarker);

// The rewarded video when it is ready, else the rewarded ad; `grant` runs
// only for a finished one, and never after `owner` is gone. False when no
// rewarded source was ready.
bool ShowRewarded(eng::Component& owner, std::function<void()> grant);

}  // namespace yard
