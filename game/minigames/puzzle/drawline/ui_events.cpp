/*
 * Moves the scene between its exit-confirm and result panels and starts the departure or a level
 * reload. Escape raises the exit question, ButtonYes or ButtonNo answers it, and ExitLittleGame
 * pays the coins and leaves. The two private flags are never set back, so one component leaves at
 * most once and reloads at most once.
 */
#include "game/minigames/puzzle/drawline/ui_events.h"

#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/drawline/game_draw_line_data.h"
#include "game/minigames/puzzle/drawline/game_manager.h"
#include "game/minigames/puzzle/drawline/scene_loading.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace GameDrawLine {

PG_METHODS(UIEvents) {
    PG_METHOD(UIEvents, ButtonIsExitGame);
    PG_METHOD(UIEvents, ButtonYes);
    PG_METHOD(UIEvents, ButtonNo);
    PG_METHOD(UIEvents, BackTOSelectGameScene);
    PG_METHOD(UIEvents, ExitLittleGame);
    PG_METHOD(UIEvents, LoadGameScene);
    PG_METHOD(UIEvents, LoadNextScene);
}

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { UIEvents::instance = nullptr; });
}

void UIEvents::OnUpdate() {
    if (eng::Input::GetKeyDown("escape")) ButtonIsExitGame();
}

void UIEvents::ButtonIsExitGame() {
    // With the result panel already showing, the question is skipped and the request leaves at
    // once.
    if (_obj_result && _obj_result->activeSelf()) {
        ExitLittleGame();
        return;
    }
    // is_rune stays false while the question is open; ButtonNo sets it back to true, ButtonYes
    // does not.
    if (_manager) _manager->is_rune = false;
    if (_obj_isexit) _obj_isexit->SetActive(true);
}

void UIEvents::ButtonYes() {
    if (_obj_isexit) _obj_isexit->SetActive(false);
    if (_obj_result) _obj_result->SetActive(true);
}

void UIEvents::ButtonNo() {
    if (_manager) _manager->is_rune = true;
    if (_obj_isexit) _obj_isexit->SetActive(false);
}

void UIEvents::BackTOSelectGameScene() { ExitLittleGame(); }

void UIEvents::ExitLittleGame() {
    if (leaving_) return;
    leaving_ = true;
    PlayerPrefsKey::AddGameCoins(GameDrawLineData::Current_Coin);
    // Zeroed once paid, so a later exit cannot add the same coins again.
    GameDrawLineData::Current_Coin = 0;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->ShowInterstitialAds(kExitScene);
    } else {
        eng::SceneManager::LoadScene(kExitScene);
    }
}

void UIEvents::LoadGameScene() { LoadScene(GameManager::kSceneName); }

void UIEvents::LoadNextScene() { LoadScene(GameManager::kSceneName); }

void UIEvents::LoadScene(const std::string& sceneName) {
    // One load at a time, and none once the game is being left.
    if (sceneName.empty() || loading_ || leaving_) return;
    loading_ = true;
    StartRoutine(LoadSceneInBackground(sceneName));
}

}  // namespace GameDrawLine
