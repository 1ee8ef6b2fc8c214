#include "game/minigames/action/rocket/gui_manager.h"

#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/services/ads_provider.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/flight.h"
#include "game/minigames/action/rocket/ship_controller.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace Rocket {

PG_METHODS(UIScreenDisplay) {
    PG_METHOD(UIScreenDisplay, Show);
    PG_METHOD(UIScreenDisplay, Hide);
    PG_METHOD(UIScreenDisplay, Activate);
    PG_METHOD(UIScreenDisplay, Disable);
}
PG_METHODS(GUIManager) {
    PG_METHOD(GUIManager, UpdateHUD);
    PG_METHOD(GUIManager, HideTapAnywhere);
    PG_METHOD(GUIManager, ShowPause);
    PG_METHOD(GUIManager, ShowAds);
    PG_METHOD(GUIManager, HideAds);
    PG_METHOD(GUIManager, HideGameOver);
    PG_METHOD(GUIManager, TotalScoreGameOver);
    PG_METHOD(GUIManager, BestScore);
    PG_METHOD(GUIManager, TotalScoreWin);
    PG_METHOD(GUIManager, ShowGameOver);
    PG_METHOD(GUIManager, ShowWinGame);
    PG_METHOD(GUIManager, SetGasPercent);
    PG_METHOD(GUIManager, ShowTutorial);
    PG_METHOD(GUIManager, ShowEconomy);
    PG_METHOD(GUIManager, BestScoreWin);
}
PG_METHODS(Pause) {
    PG_METHOD(Pause, Exit);
    PG_METHOD(Pause, Cancel);
}
PG_METHODS(ButtonLoadScene) {
    PG_METHOD(ButtonLoadScene, LoadScene);
    PG_METHOD(ButtonLoadScene, Restart);
}
PG_METHODS(AdsShow) {
    PG_METHOD(AdsShow, OnShowAds);
    PG_METHOD(AdsShow, OnCancelAds);
}
PG_METHODS(TutorialShow) {
    PG_METHOD(TutorialShow, DontShow);
}
PG_METHODS(SetUI) {
    PG_METHOD(SetUI, SetTutorialState);
}
PG_METHODS(RateApp) {
    PG_METHOD(RateApp, Rate);
    PG_METHOD(RateApp, GoToMyApp);
}

namespace {

ShipController* FirstRocket() { return eng::FindObjectOfType<ShipController>(); }

void SetShown(const eng::Ptr<UIScreenDisplay>& screen, bool shown) {
    if (!screen) return;
    if (shown) screen->Show();
    else screen->Hide();
}

}  // namespace

// --- UIScreenDisplay -------------------------------------------------------------

eng::CanvasGroup* UIScreenDisplay::Group() {
    if (!cGroup) {
        cGroup = GetComponent<eng::CanvasGroup>();
        if (!cGroup) cGroup = gameObject()->AddComponent<eng::CanvasGroup>();
    }
    return cGroup.get();
}

// A screen asked to show or hide before its own set-up keeps that wish.
void UIScreenDisplay::OnCreate() {
    if (setUp_) return;
    setUp_ = true;
    targetAlpha = Group()->alpha;
}

void UIScreenDisplay::OnUpdate() {
    eng::CanvasGroup* g = Group();
    float a = g->alpha + (targetAlpha - g->alpha) * 0.1f;
    if (a <= 0.01f) a = 0.0f;
    if (a >= 0.99f) a = 1.0f;
    g->alpha = a;
}

float UIScreenDisplay::shownSeconds() const {
    return shownSince_ < 0.0f ? 0.0f : eng::Time::unscaledTime() - shownSince_;
}

void UIScreenDisplay::Show() {
    setUp_ = true;
    if (shownSince_ < 0.0f) shownSince_ = eng::Time::unscaledTime();
    targetAlpha = 1.0f;
    Activate();
}

void UIScreenDisplay::Hide() {
    setUp_ = true;
    shownSince_ = -1.0f;
    targetAlpha = 0.0f;
    Disable();
}

void UIScreenDisplay::Activate() {
    Group()->blocksRaycasts = true;
    Group()->interactable = true;
}

void UIScreenDisplay::Disable() {
    Group()->blocksRaycasts = false;
    Group()->interactable = false;
}

void ShowScreen(const std::string& objectName, bool shown) {
    eng::GameObject* go = eng::GameObject::Find(objectName);
    if (!go) return;
    go->SendMessage(shown ? "Show" : "Hide");
}

// --- UIFillBarControl ------------------------------------------------------------

void UIFillBarControl::OnCreate() {
    for (eng::Image* i : gameObject()->GetComponentsInChildren<eng::Image>(true))
        if (i->gameObject() != gameObject() && i->gameObject()->name == "FillImage") fillImage = i;
    for (eng::Text* t : gameObject()->GetComponentsInChildren<eng::Text>(true))
        if (t->gameObject() != gameObject() && t->gameObject()->name == "FillText") fillText = t;
}

void UIFillBarControl::OnUpdate() {
    if (fillImage) fillImage->fillAmount = fillAmount;
    if (fillText) fillText->text = label;
}

// --- GUIManager ------------------------------------------------------------------

void GUIManager::UpdateHUD() {
    if (!ship) return;
    if (totalHeightHUDLabel) totalHeightHUDLabel->text = HeightText(ship->currentHeight);
    if (gasBar) gasBar->fillAmount = ship->totalGas > 0.0f ? ship->currentGas / ship->totalGas : 0.0f;
}

void GUIManager::HideTapAnywhere() { SetShown(tapAnywherePanel, false); }

void GUIManager::ShowPause() {
    eng::Time::SetTimeScale(0.0f);
    SetShown(PausePanel, true);
}

void GUIManager::ShowAds() { SetShown(adsPanel, true); }
void GUIManager::HideAds() { SetShown(adsPanel, false); }
void GUIManager::HideGameOver() { SetShown(gameOverPanel, false); }

void GUIManager::SetPanelText(const char* child, const std::string& text) {
    if (!gameOverPanel) return;
    if (eng::Transform* t = gameOverPanel->transform()->Find(child)) {
        if (auto* label = t->gameObject()->GetComponent<eng::Text>()) label->text = text;
    }
}

void GUIManager::TotalScoreGameOver(std::string text) { SetPanelText("CurrentScore", text); }
void GUIManager::BestScore(std::string text) { SetPanelText("BestScore", text); }

// The round's payout: twice its own pick-up value, rounded half to even,
// paid once however the round ends.
void GUIManager::TotalScoreWin(std::string text) {
    SetPanelText("CurrentScore", text);
    if (paid_) return;
    paid_ = true;
    const float earned = ship ? ship->currentCoins : 0.0f;
    paidCoins_ = 2 * RoundHalfEven(earned);
    SetPanelText("CurrentCoin", eng::IntText(paidCoins_));
    PlayerPrefsKey::AddGameCoins(paidCoins_);
}

void GUIManager::ShowGameOver() { SetShown(gameOverPanel, true); }

void GUIManager::ShowWinGame() {
    SetPanelText("Title", "You reached the top!");
    SetShown(gameOverPanel, true);
}

void GUIManager::OnDestroy() { eng::Time::SetTimeScale(1.0f); }

// --- buttons ---------------------------------------------------------------------

void Pause::Exit() {
    if (auto* screen = GetComponent<UIScreenDisplay>()) screen->Hide();
    if (ShipController* ship = FirstRocket()) ship->EndRound();
    if (eng::GameObject* hud = eng::GameObject::Find(ShipController::kHudName)) hud->SendMessage("ShowGameOver");
}

void Pause::Cancel() {
    if (auto* screen = GetComponent<UIScreenDisplay>()) screen->Hide();
    eng::Time::SetTimeScale(1.0f);
}

void ButtonLoadScene::LoadScene() {
    if (screen && !screen->TakesPresses()) return;
    eng::Time::SetTimeScale(1.0f);
    exit_.Leave(GUIManager::kExitScene);
}

void ButtonLoadScene::Restart() {
    if (screen && !screen->TakesPresses()) return;
    Economy::Instance().ResetFM();
    eng::Time::SetTimeScale(1.0f);
    exit_.Reload();
}

AdsShow::AdsShow() : gameId(BuildSettings::Current().Ads.VideoGameId) {}

void AdsShow::OnStart() {
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (!video) {
        eng::Log::Info(kNoVideoLog);
        return;
    }
    if (!video->IsInitialized()) video->Initialize(gameId);
}

void AdsShow::OnShowAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || waiting_) return;
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video()) {
            waiting_ = true;
            video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(*this, [this](eng::ShowResult) {
                            waiting_ = false;
                            Continue();
                        }));
        }
    } else if (ads->IsRewardedAdReady()) {
        waiting_ = true;
        ads->RewardAdClosed.Add(this, &AdsShow::RewardAdCall);
        ads->ShowRewardedAd();
    }
}

void AdsShow::RewardAdCall() {
    waiting_ = false;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->RewardAdClosed.Remove(this, &AdsShow::RewardAdCall);
    Continue();
}

void AdsShow::Continue() {
    if (ShipController* ship = FirstRocket()) ship->stateMachine.ProcessTriggerEvent("CONTINUE");
}

void AdsShow::OnCancelAds() {
    if (auto* screen = GetComponent<UIScreenDisplay>(); screen && !screen->TakesPresses()) return;
    if (ShipController* ship = FirstRocket()) ship->stateMachine.ProcessTriggerEvent("NO_ADS");
}

// --- tutorial, money, rate ---------------------------------------------------------

void TutorialShow::OnStart() {
    tutorialState = eng::Prefs::GetString("tutorialState", "");
    UIScreenDisplay* parentScreen = nullptr;
    if (eng::Transform* p = transform()->parent()) parentScreen = p->gameObject()->GetComponent<UIScreenDisplay>();
    if (tutorialState.empty()) {
        tutorialState = "show";
        eng::Prefs::SetString("tutorialState", "show");
    } else if (tutorialState == "hide") {
        eng::Prefs::SetString("tutorialState", "hide");
        if (parentScreen) parentScreen->Hide();
    } else if (eng::Prefs::GetInt("ShowTutorial", 0) == 0) {
        ShowScreen("Tutorial", true);
    } else if (parentScreen) {
        parentScreen->Hide();
    }
}

void TutorialShow::DontShow() {
    ShowScreen("Tutorial", false);
    tutorialState = "hide";
    eng::Prefs::SetString("tutorialState", "hide");
}

void SetUI::SetTutorialState() { eng::Prefs::SetInt("ShowTutorial", 1); }

void MoneyUpdater::OnCreate() {
    if (!theLabel) theLabel = GetComponent<eng::Text>();
}

void MoneyUpdater::OnUpdate() {
    if (theLabel) theLabel->text = eng::IntText(RoundHalfEven(Economy::Instance().GetFM()));
}

void RateApp::Rate() {
    if (!storeLinkURL.empty()) eng::UrlOpener::OpenURL(storeLinkURL);
}

}  // namespace Rocket
