#include "game/core/start/loading_scene_manager.h"

#include <algorithm>

#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/mobile_ads_manager.h"

float LoadingSceneManager::Approach(float from, float to, float amount) {
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

void LoadingSceneManager::OnStart() {
    SetFill(0.0f);
    if (!_sceneToLoad.empty()) StartRoutine(LoadAsynchronously());
}

void LoadingSceneManager::OnUpdate() {
    SetFill(Approach(fill_, _fillTarget, eng::Time::deltaTime() * ProgressBarSpeed));

    // One interstitial per visit; until one is ready the test repeats every
    // frame, so an ad that loads late still shows before the scene changes.
    if (showsInterstitial && !IsShowAds && fill_ >= 0.5f && MobileAdsManager::Instance &&
        MobileAdsManager::Instance->IsInterstitialReady()) {
        IsShowAds = true;
        MobileAdsManager::Instance->ShowInterstitial();
        // The home's next room-change ad then waits for 3 room changes.
        ++PlayerPrefsKey::changeRoomShowAdsNumber;
    }
}

eng::Routine LoadingSceneManager::LoadAsynchronously() {
    _asyncOperation = eng::SceneManager::LoadSceneAsync(_sceneToLoad);
    _asyncOperation->allowSceneActivation = false;
    while (_asyncOperation->progress < 0.9f) {
        _fillTarget = _asyncOperation->progress;
        co_await eng::NextFrame();
    }
    _fillTarget = 1.0f;
    while (fill_ != _fillTarget) co_await eng::NextFrame();
    _asyncOperation->allowSceneActivation = true;
}

void LoadingSceneManager::SetFill(float value) {
    fill_ = value;
    if (LoadingProgressBar) LoadingProgressBar->fillAmount = value;
}
