/*
 * Offers a rewarded ad on a scene object and pays once it has been watched. Settings choose the
 * path in OnStart: polling until the box can appear, a button that starts the ad itself, or a
 * video played at once. A click reaches AdFinishedCall in one of two ways: the video service hands
 * its result to a callback, while the mobile ad reports through the manager's RewardAdClosed
 * event, subscribed to before the show and left again when it fires.
 */
#include "game/services/ads/ads_video.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/data/number_text.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/hud_links.h"
#include "game/home/hud/ui_hud.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(AdsVideo) {
    PG_METHOD(AdsVideo, OnClickBox);
    PG_METHOD(AdsVideo, RewardedAdCall);
    PG_METHOD(AdsVideo, AdFinishedCall);
    PG_METHOD(AdsVideo, LoadDelay);
    PG_METHOD(AdsVideo, SetAni);
}

namespace {
bool RewardAvailable() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    return ads && ads->IsCanShowReward();
}
}  // namespace

void AdsVideo::ShowBox(bool shown) {
    if (ChildBox) ChildBox->SetActive(shown);
}

bool AdsVideo::BoxShown() const { return ChildBox && ChildBox->activeSelf(); }

void AdsVideo::OnEnable() {
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (RewardAvailable()) {
        ShowBox(true);
        // ShowBox has to come first: SetAni gives up when the animator is not active and enabled.
        SetAni();
    } else {
        ShowBox(false);
    }
}

void AdsVideo::OnStart() {
    if (IsLoad) {
        if (RewardAvailable() && !BoxShown()) {
            ShowBox(true);
            SetAni();
        } else {
            ShowBox(false);
            LoadNumber = 0;
            // Calls come at 1, 3, 5 and 7 seconds. The fourth raises LoadNumber to 4, which is
            // above kLastCheck, so it cancels the repeat but still makes its own check.
            InvokeRepeating("LoadDelay", 1.0f, 2.0f);
        }
    } else if (IsReward) {
        if (!RewardAvailable()) gameObject()->SetActive(false);
        if (CoinText) CoinText->text = eng::IntText(PlayerPrefsKey::GetGameCoins());
    } else if (IsShowImmediately) {
        MobileAdsManager* ads = MobileAdsManager::Instance.get();
        eng::VideoAdsService* video = eng::AdsServices::Video();
        if (ads && video && ads->IsVideoReady()) video->Show(eng::kVideoPlacement);
    }
}

void AdsVideo::LoadDelay() {
    if (++LoadNumber > kLastCheck) CancelInvoke("LoadDelay");
    if (RewardAvailable() && !BoxShown()) {
        ShowBox(true);
        SetAni();
        CancelInvoke("LoadDelay");
    }
}

void AdsVideo::SetAni() {
    if (!ChildBox) return;
    auto* animator = ChildBox->GetComponent<eng::Animator>();
    if (!animator || !animator->isActiveAndEnabled()) return;
    // A box already in a "Move" state is left alone, so repeated calls do not queue another
    // "Enter".
    if (!animator->GetCurrentAnimatorStateInfo(0).IsTag("Move")) animator->SetTrigger("Enter");
}

void AdsVideo::OnClickBox() {
    if (PlayerPrefsKey::IsMouseOverUI()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    eng::VideoAdsService* video = eng::AdsServices::Video();
    // The rewarded video is preferred; the mobile ad is used only when the video is not ready.
    if (video && ads->IsRewardedVideoReady()) {
        video->Show(eng::kRewardedVideoPlacement,
                    eng::WhileAlive(*this, [this](eng::ShowResult r) { OnRewardedVideoEnded(r); }));
    } else if (ads->IsRewardedAdReady()) {
        // One subscription however often the button is pressed: a reward pays once.
        ads->RewardAdClosed.Remove(this, &AdsVideo::RewardedAdCall);
        ads->RewardAdClosed.Add(this, &AdsVideo::RewardedAdCall);
        ads->ShowRewardedAd();
    }
}

void AdsVideo::OnRewardedVideoEnded(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) AdFinishedCall();
}

void AdsVideo::RewardedAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Leaves the event before looking at the result, so a later ad closing cannot pay this click
    // again.
    ads->RewardAdClosed.Remove(this, &AdsVideo::RewardedAdCall);
    if (ads->IsRewardFinished) AdFinishedCall();
}

void AdsVideo::AdFinishedCall() {
    // With GiveCoinAni set, no coins are added here, so the text below shows the count as it
    // stands at that moment.
    if (GiveCoinAni)
        GiveCoinAni->SetActive(true);
    else
        PlayerPrefsKey::AddGameCoins(kRewardCoins);
    if (CoinText) CoinText->text = eng::IntText(PlayerPrefsKey::GetGameCoins());
}

void AdsVideo::OnMouseDown() {
    if (PlayerPrefsKey::IsMouseOverUI() || !BoxShown()) return;
    UIHUD* hud = UIHUD::instance.get();
    if (!hud) return;
    if (hud->MoreAppPanel2 && hud->MoreAppPanel2->activeInHierarchy()) return;
    if (const ScreenShotState* shot = hud->ScreenShot(); shot && shot->IsPanelOpen()) return;
    hud->ShowAdsPanel();
}

void AdsVideo::OnDestroy() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->RewardAdClosed.Remove(this, &AdsVideo::RewardedAdCall);
}
