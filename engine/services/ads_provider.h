// The two outside ad services the game talks to, kept SDK-neutral:
//
// - MobileAdsProvider: banners, one kind of interstitial and rewarded ads.
//   Its callbacks may arrive on any thread; receivers only set flags there
//   and hand everything else to the main thread.
// - VideoAdsService: named placements ("video", "rewardedVideo") with a
//   show result; results are delivered on the main thread.
//
// The running program registers its providers with AdsServices (the desktop
// build uses the simulated provider); a missing provider means no ads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ptr.h"

namespace eng {

// ---- mobile ads -----------------------------------------------------------

enum class AdPosition { Top, Bottom };

enum class BannerSize {
    Smart,                      // the service's standard full-width banner
    AnchoredAdaptiveFullWidth,  // adaptive height for the orientation, full screen width
};

struct AdRequest {
    bool tagForChildDirectedTreatment = false;
};

struct AdReward {
    double amount = 0.0;
    std::string type;
};

using AdMessageCallback = std::function<void(const std::string& message)>;

struct BannerCallbacks {
    std::function<void()> loaded;
    AdMessageCallback failedToLoad;
};

struct InterstitialCallbacks {
    std::function<void()> loaded;
    AdMessageCallback failedToLoad;
    AdMessageCallback failedToShow;
    std::function<void()> closed;
};

struct RewardedAdCallbacks {
    std::function<void()> loaded;
    AdMessageCallback failedToLoad;
    std::function<void()> opening;
    AdMessageCallback failedToShow;
    std::function<void(const AdReward&)> userEarnedReward;  // before `closed` of the same ad
    std::function<void()> closed;
};

// Handles. Destroy (or dropping the handle) stops further callbacks; one that
// is already running on another thread may still finish, so receivers that
// can die guard themselves.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class MobileAdsProvider {
public:
    virtual ~MobileAdsProvider() = default;
    // onComplete may be called on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size,
                                                   AdPosition position,
                                                   BannerCallbacks callbacks) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId,
                                                               InterstitialCallbacks callbacks) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                         RewardedAdCallbacks callbacks) = 0;
};

// ---- video ads ------------------------------------------------------------

inline constexpr const char* kVideoPlacement = "video";                  // skippable
inline constexpr const char* kRewardedVideoPlacement = "rewardedVideo";  // pays on Finished

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAdsService {
public:
    using ResultCallback = std::function<void(ShowResult)>;
    virtual ~VideoAdsService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // onResult (may be empty) is called once, on the main thread.
    virtual void Show(const std::string& placement, ResultCallback onResult = {}) = 0;
};

// Wraps a result callback so it is dropped once `owner` is destroyed: a
// result can arrive after a scene change took its caller away.
VideoAdsService::ResultCallback WhileAlive(const Object& owner, VideoAdsService::ResultCallback cb);

// ---- registry -------------------------------------------------------------

// The providers of the running program (not owned). Either may be null.
// Cleared when an engine starts: set them once the engine exists (and drop
// them, stopping a provider's threads, before it goes).
class AdsServices {
public:
    static void Set(MobileAdsProvider* mobile, VideoAdsService* video);
    static MobileAdsProvider* Mobile();
    static VideoAdsService* Video();
};

}  // namespace eng
