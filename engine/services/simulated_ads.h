// A stand-in for both ad services on a desktop, where no ads SDK exists.
//
// Loads complete after a configurable latency with a fill or a failure;
// full-screen ads run for `adSeconds` and end as configured (closed with or
// without the reward, failed to show, a video result). The placeholder is
// described by Overlay(): the window runner draws it and routes the player's
// close click to CloseOverlay().
//
// Delivery:
// - Manual: nothing happens until the caller's Pump(seconds), which moves the
//   simulated clock on and runs every due callback on the calling thread.
// - WorkerThread: mobile ads callbacks run on the provider's own thread, on a
//   real clock. Video results go to the main-thread poster when one is set,
//   else they wait for the next Pump() on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/ads_provider.h"

namespace eng {

struct SimulatedAdFormat {
    bool fill = true;          // false: every load fails with `errorMessage`
    double loadLatency = 0.0;  // seconds from Load to the loaded / failed callback
    std::string errorMessage = "No fill";
};

enum class InterstitialShowOutcome { Closed, FailedToShow };
enum class RewardedShowOutcome { ClosedWithReward, ClosedWithoutReward, FailedToShow };

struct SimulatedAdsConfig {
    double initLatency = 0.0;
    SimulatedAdFormat banner;
    SimulatedAdFormat interstitial;
    SimulatedAdFormat rewarded;
    InterstitialShowOutcome interstitialShow = InterstitialShowOutcome::Closed;
    RewardedShowOutcome rewardedShow = RewardedShowOutcome::ClosedWithReward;
    AdReward reward{10.0, "coins"};
    std::string showErrorMessage = "Ad failed to show";
    bool videoReady = true;
    bool rewardedVideoReady = true;
    ShowResult videoResult = ShowResult::Finished;  // of a video that runs to its end
    double adSeconds = 0.0;                         // the countdown of a full-screen ad
    bool playerCloses =
        false;  // true: the ad waits for CloseOverlay(); false: ends with the countdown
};

enum class AdDelivery { Manual, WorkerThread };

enum class AdOverlayKind { None, Interstitial, Rewarded, Video, RewardedVideo };

// What the window draws: a full-screen placeholder with a countdown and a
// close button, and banner strips at the top and bottom.
struct AdOverlayState {
    bool visible = false;  // a full-screen ad is showing
    AdOverlayKind kind = AdOverlayKind::None;
    double secondsLeft = 0.0;
    bool topBannerVisible = false;
    bool bottomBannerVisible = false;
};

// Counts for tests.
struct SimulatedAdsStats {
    int initializeCalls = 0;
    int bannerLoads = 0;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int videoShows = 0;
    AdRequest lastRequest;
    std::string lastUnitId;
    std::string lastVideoGameId;
};

class SimulatedAds : public MobileAdsProvider, public VideoAdsService {
public:
    explicit SimulatedAds(AdDelivery delivery = AdDelivery::Manual, SimulatedAdsConfig config = {});
    ~SimulatedAds() override;  // stops the worker; undelivered callbacks are dropped
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    void SetConfig(const SimulatedAdsConfig& config);  // applies to later loads and shows
    SimulatedAdsConfig Config() const;

    // Worker mode: how video results reach the main thread. Returns only when
    // no post is in flight, so clearing it before the engine goes is safe.
    void SetMainThreadPoster(std::function<void(std::function<void()>)> post);

    // Manual: advance the simulated clock and run every due callback.
    // Worker: run the video results waiting for the main thread.
    // Returns the number of callbacks run.
    int Pump(double seconds = 0.0);
    // Callbacks scheduled and not yet run.
    int Pending() const;

    AdOverlayState Overlay() const;
    // The player's close click on the full-screen ad. Closing before the
    // countdown ends forfeits a reward and skips a video. False when no ad shows.
    bool CloseOverlay();

    SimulatedAdsStats Stats() const;

    // MobileAdsProvider
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size,
                                           AdPosition position, BannerCallbacks callbacks) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId,
                                                       InterstitialCallbacks callbacks) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                 RewardedAdCallbacks callbacks) override;

    // VideoAdsService
    bool IsInitialized() const override;
    void Initialize(const std::string& gameId) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ResultCallback onResult = {}) override;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace eng
