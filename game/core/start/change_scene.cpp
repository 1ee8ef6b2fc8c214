/*
 * Loads SceneName on a press that no interface element covers, hiding the banner first when an ads
 * manager exists.
 */
#include "game/core/start/change_scene.h"

#include "engine/scenes/scenes.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/mobile_ads_manager.h"

void ChangeScene::OnMouseDown() {
    if (PlayerPrefsKey::IsMouseOverUGUI() || PlayerPrefsKey::IsMouseOverUI()) return;
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    eng::SceneManager::LoadScene(SceneName);
}
