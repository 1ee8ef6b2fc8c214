/*
 * Stores unlocks as integer preferences and decides which rewarded source can pay for one.
 * ShowUnlockButton reads the saved flag and ad availability to set a button's look, and
 * ShowRewarded starts an ad and calls the grant after a finished view. Saving the unlock is left
 * to that callback.
 */
#include "game/home/yard/yard_unlocks.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/services/ads_provider.h"
#include "engine/store/store.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace yard {

// A key that was never saved reads as 0, which means locked.
bool Unlocked(const char* key) { return eng::Prefs::GetInt(key, 0) != 0; }

void SaveUnlock(const char* key) {
    eng::Prefs::SetInt(key, 1);
}

bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void ShowUnlockButton(const eng::Ptr<eng::GameObject>& button, const eng::Ptr<eng::GameObject>& adMarker) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (Unlocked(kHaveBuyBall)) {
        SetShown(adMarker, false);
        SetShown(button, true);
    } else if (ads && ads->IsCanShowReward()) {
        SetShown(adMarker, true);
        SetShown(button, true);
    } else {
        // The marker's own state is left alone here; both visible cases set it again.
        SetShown(button, false);
    }
}

bool ShowRewarded(eng::Component& owner, std::function<void()> grant) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return false;
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video()) {
            video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(owner, [grant](eng::ShowResult r) {
                            // A skipped or failed video ends here without a grant.
                            if (r == eng::ShowResult::Finished) grant();
                        }));
            return true;
        }
    }
    // Reached when the video is not ready or there is no video service, so the rewarded ad is the
    // fallback.
    if (!ads->IsRewardedAdReady()) return false;
    // One subscription per show, gone with its first close.
    auto id = std::make_shared<int>(-1);
    eng::Ptr<MobileAdsManager> held(ads);
    *id = ads->RewardAdClosed.Add(
        [held, id, grant] {
            MobileAdsManager* a = held.get();
            if (!a) return;
            a->RewardAdClosed.RemoveId(*id);
            if (a->IsRewardFinished) grant();
        },
        &owner);
    // Shown after subscribing, so even an immediate close reaches the handler.
    ads->ShowRewardedAd();
    return true;
}

}  // namespace yard
