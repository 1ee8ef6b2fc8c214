// The app's one ads service: banners, an interstitial and a rewarded ad from
// the mobile ads provider, and the "video" / "rewardedVideo" placements of the
// video ads service. Created once, kept across scene loads, reached through
// MobileAdsManager::Instance (test it first: it may be missing).
//
// Threads: the mobile ads provider may call back on any thread. Those
// callbacks only write the atomic flags below, log, and hand the rest (new
// loads, banner show/hide) to the main thread. The two events and the scene
// loads happen in OnUpdate, on the main thread, one frame after the callback.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/services/ads_provider.h"
#include "engine/services/screen_anchor.h"

namespace eng {
class Engine;
}

class MobileAdsManager : public eng::Component {
    PG_COMPONENT(MobileAdsManager, eng::Component)

public:
    using EventHandler = std::function<void()>;

    static eng::Ptr<MobileAdsManager> Instance;

    // Settings: the build's (BuildSettings::Current().Ads) unless a builder sets others.
    MobileAdsManager();
    std::string BannerId;
    std::string InterstitalId;
    std::string RewardAdId;
    std::string VideoGameId;

    // Raised from OnUpdate after an interstitial / a rewarded ad closed.
    // Subscribers remove themselves in the handler.
    eng::Event<> InterstitialClosed;
    eng::Event<> RewardAdClosed;

    // The last rewarded ad paid out; cleared by ShowRewardedAd, set by the reward callback.
    std::atomic<bool> IsRewardFinished{false};
    std::string NextSceneName;

    // --- operations (main thread) -------------------------------------------
    void ShowBannerAds(eng::ScreenAnchor anchor);
    void HideBannerAds();
    void DestroyBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    bool IsInterstitialReady() const;
    // Shows an interstitial (else the skippable video, else nothing) and then loads nextScene.
    void ShowInterstitialAds(const std::string& nextScene);
    bool IsVideoReady() const;
    void ShowSpecialVideo(const std::string& nextScene);
    void DestroyInterstitial();
    void RequestRewardedAd();
    void ShowRewardedAd();
    bool IsRewardedAdReady() const;
    bool IsRewardedVideoReady() const;
    void ShowVideoAd();
    bool IsCanShowReward() const;

    // --- callbacks given to the mobile ads provider (any thread) --------------
    void HandleAdTopLoaded();   // main thread (handed over)
    void HandleAdDownLoaded();  // main thread (handed over)
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialFailedToShow(const std::string& message);
    void HandleInterstitialClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const eng::AdReward& reward);

    // A read-only view of the internal state (tests, diagnostics).
    struct Flags {
        bool AdsInitComplete, IsUpperBanner, IsLowerBanner;
        bool IsInterstitialLoading, IsRewardAdLoading, IsInterstitialClosed, IsRewardAdClosed;
        double beforeTime, beforeRewardAdTime;
    };
    Flags GetFlags() const;

    // Requests older than this (seconds of game time) no longer block a new one.
    static constexpr double kReloadGuardSeconds = 600.0;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandleInitCompleteAction();
    void InitVideoAds();
    void RequestBannerTop();
    void RequestBannerDown();
    static eng::AdRequest CreateAdRequest();
    void OnInterstitialClosed();
    bool IsCanRequestAds() const;
    bool IsCanRequestVideoAds() const;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    // Runs a step on the main thread: now when already there, else at the next frame.
    void RunOnMain(void (MobileAdsManager::*step)());
    // The follow-up load after a close: now on the main thread, else marked due
    // for OnUpdate, which runs it before raising the close event.
    void RequestSoon(std::atomic<bool>& due, void (MobileAdsManager::*request)());
    // Wraps a provider callback so it reaches this component only while it lives.
    template <class F>
    auto Guard(F f);

    std::unique_ptr<eng::BannerAd> bannerViewTop;
    std::unique_ptr<eng::BannerAd> bannerViewDown;
    std::unique_ptr<eng::InterstitialAd> interstitial;
    std::unique_ptr<eng::RewardedAd> rewardedAd;

    double beforeTime = 0.0;
    double beforeRewardAdTime = 0.0;
    bool AdsInitComplete = false;  // main thread only
    bool IsUpperBanner = false;    // main thread only
    bool IsLowerBanner = false;    // main thread only
    std::atomic<bool> IsInterstitialLoading{false};
    std::atomic<bool> IsRewardAdLoading{false};
    std::atomic<bool> IsInterstitialClosed{false};
    std::atomic<bool> IsRewardAdClosed{false};
    // A rewarded load failed: requested again once the reload guard has passed.
    std::atomic<bool> rewardedLoadFailed{false};
    std::atomic<bool> interstitialRequestDue{false};
    std::atomic<bool> rewardedRequestDue{false};

    bool duplicate = false;
    std::thread::id mainThread;
    eng::Engine* engine = nullptr;

    // Provider callbacks hold this, not the component: closed (owner cleared)
    // when the component is destroyed, and held while a callback runs, so
    // destruction waits for a callback already running on another thread.
    struct CallbackGate {
        std::recursive_mutex m;
        MobileAdsManager* owner = nullptr;
    };
    std::shared_ptr<CallbackGate> gate = std::make_shared<CallbackGate>();
};
