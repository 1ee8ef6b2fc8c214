/*
 * Takes the player from a game button into a mini-game scene and back to the home. SelectGames is
 * the single gate: it checks that the scene exists, remembers its name, then compares the saved
 * sleep with the limit, and either loads the scene or opens the too-tired dialog. Both offers in
 * that dialog add sleep and then call SelectGames again with the remembered name, so a paid start
 * goes through the same checks as a plain one.
 */
#include "game/home/menu/ui_games.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/ads_provider.h"
#include "engine/services/screen_anchor.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/build_settings.h"

PG_METHODS(UIGames) {
    PG_METHOD(UIGames, SelectGames);
    PG_METHOD(UIGames, CloseEnergy);
    PG_METHOD(UIGames, WatchTv);
    PG_METHOD(UIGames, BuyEnergy);
    PG_METHOD(UIGames, ExitGames);
}

namespace {
void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void UIGames::OnStart() {
    if (MobileAdsManager::Instance)
        MobileAdsManager::Instance->ShowBannerAds(eng::ScreenAnchor::LowerCenter);
    eng::Time::SetTimeScale(1.0f);
}

void UIGames::SelectGames(std::string number) {
    // A button bound to a scene the build lacks stays on the menu: no panel,
    // no sleep sold for a game that cannot start.
    if (!eng::SceneManager::Has(number)) {
        eng::Log::Warning("Mini-game scene \"" + number +
                          "\" is not in the build; staying on the menu");
        return;
    }
    // Stored before the sleep check because AdsFishedCall and BuyEnergy restart the game from this
    // field once the dialog has been paid for.
    SmallGameIndex = number;
    // The limit itself is refused: a saved sleep of 30 opens the dialog, 30.5 starts the game.
    if (PlayerPrefsKey::GetStateSleepData() <= kTiredSleep) {
        ShowNoEnergy();
        return;
    }
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    SetShown(LoadingPanel, true);
    eng::SceneManager::LoadSceneAsync(SmallGameIndex);
}

void UIGames::ShowNoEnergy() {
    SetShown(NoEnergyPanel, true);
    if (Content) Content->text = PlayerPrefsKey::GetGamePetNameData() + " is too tired to play.";
    // The two offers exclude each other: coins are offered only when no rewarded ad can be shown.
    const bool reward = MobileAdsManager::Instance && MobileAdsManager::Instance->IsCanShowReward();
    SetShown(CostCoin, !reward);
    SetShown(Video, reward);
}

// Tries the rewarded video first and the rewarded ad second. With neither ready nothing happens
// and the dialog stays open.
void UIGames::WatchTv() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video()) {
            // The result may arrive after the menu has gone.
            video->Show(eng::kRewardedVideoPlacement,
                        eng::WhileAlive(*this, [this](eng::ShowResult r) {
                            if (r == eng::ShowResult::Finished) AdsFishedCall();
                        }));
        }
    } else if (ads->IsRewardedAdReady()) {
        // Once only: a second press before the ad closes would pay twice.
        ads->RewardAdClosed.Remove(this, &UIGames::RewardAdCall);
        ads->RewardAdClosed.Add(this, &UIGames::RewardAdCall);
        ads->ShowRewardedAd();
    }
}

// The ad may still be open when the menu goes, so the handler bound to this object must be taken
// off.
void UIGames::OnDestroy() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->RewardAdClosed.Remove(this, &UIGames::RewardAdCall);
}

void UIGames::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    ads->RewardAdClosed.Remove(this, &UIGames::RewardAdCall);
    if (ads->IsRewardFinished) AdsFishedCall();
}

// The reward for a finished ad. The dialog is closed first because SelectGames may open it again;
// after a purchase even a sleep of 0 becomes 50, which is above the limit of 30.
void UIGames::AdsFishedCall() {
    CloseEnergy();
    AddSleep();
    SelectGames(SmallGameIndex);
}

void UIGames::BuyEnergy() {
    if (PlayerPrefsKey::GetGameCoins() < kSleepPrice) return;
    {
        PlayerPrefsKey::SavedSet set;  // the price and the sleep it buys
        PlayerPrefsKey::AddGameCoins(-kSleepPrice);
        AddSleep();
        set.Commit();
    }
    CloseEnergy();
    SelectGames(SmallGameIndex);
}

void UIGames::CloseEnergy() { SetShown(NoEnergyPanel, false); }

void UIGames::ExitGames() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (ads) ads->HideBannerAds();
    SetShown(LoadAniPanel, true);
    if (!ads) {
        eng::SceneManager::LoadSceneAsync(kHomeScene);
        return;
    }
    // With pacing on, the exit is counted before CanShowGameAds is asked. A refusal keeps the
    // count and loads the home directly; a grant starts it again from 0.
    if (BuildSettings::Current().PaceMiniGameAds) {
        ++PlayerPrefsKey::changeGameNumber;
        if (!PlayerPrefsKey::CanShowGameAds()) {
            eng::SceneManager::LoadScene(kHomeScene);
            return;
        }
        PlayerPrefsKey::changeGameNumber = 0;
        ++PlayerPrefsKey::changeGameShowAdsNumber;
    }
    ads->ShowInterstitialAds(kHomeScene);
}

void UIGames::AddSleep() {
    // Capped at 100: a sleep of 30 becomes 80, while 70 would become 100 and not 120.
    PlayerPrefsKey::SetStateSleepData(
        std::min(PlayerPrefsKey::GetStateSleepData() + kSleepBought, 100.0f));
}
