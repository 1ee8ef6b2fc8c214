/*
 * Wears fires down with water hits, hides a fire when its health runs out and pays its reward.
 * FireShowControl later switches the fires together but leaves those already out hidden, relying
 * on the health that the hits changed.
 */
#include "game/walk/machines/fire_control.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/walk/tasks/spawn_manager.h"

eng::Ptr<FireShowControl> FireShowControl::Instance;

void FireControl::OnWaterCollider() {
    const float now = eng::Time::time();
    // A ray may call this every frame; hits within 0.3 seconds of the last counted one are
    // dropped, which limits damage to about three hits a second.
    if (now - CurrentTime <= kHitInterval || IsOut()) return;
    CurrentTime = now;
    const int d = eng::Random::Range(1, 3);
    CurrentHealth -= static_cast<float>(d);
    if (CurrentHealth <= 0.0f) {
        CurrentHealth = 0.0f;
        gameObject()->SetActive(false);
        // Paid once per fire, however the last hits arrive.
        if (paid_) return;
        paid_ = true;
        SpawnManager::Show(SpawnManager::kRewardSeconds, "Coin", "Coin", "+ " + std::to_string(kReward), "Coin");
        PlayerPrefsKey::SavedSet set;
        PlayerPrefsKey::AddGameCoins(kReward);
        set.Commit();
        return;
    }
    SpawnManager::Show(0.5f, "Fire", "- " + std::to_string(d), "", "");
    if (CurrentHealth <= 80.0f && WaterPar && !WaterPar->activeSelf()) WaterPar->SetActive(true);
}

void FireControl::OnEnable() {
    // A fire shown again starts without spray, whatever its health. If it is at 80 or below, the
    // next counted hit that leaves it burning brings the spray back.
    if (WaterPar && WaterPar->activeSelf()) WaterPar->SetActive(false);
}

void FireShowControl::SetFiresState(bool show) {
    for (auto& fire : FireControls)
        if (fire) fire->gameObject()->SetActive(show && !fire->IsOut());
}
