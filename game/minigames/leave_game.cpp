/*
 * Lets one exit or restart through per object: Leave and Reload share the leaving_ flag, so
 * whichever is called first wins and later calls return false.
 */
#include "game/minigames/leave_game.h"

#include "engine/scenes/scenes.h"
#include "game/services/ads/mobile_ads_manager.h"

bool MiniGameExit::Leave(const std::string& scene) {
    if (leaving_) return false;
    leaving_ = true;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->ShowInterstitialAds(scene);
    } else {
        eng::SceneManager::LoadScene(scene);
    }
    return true;
}

bool MiniGameExit::Reload() {
    if (leaving_) return false;
    leaving_ = true;
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
    return true;
}
