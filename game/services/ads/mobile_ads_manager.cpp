/*
 * Loads and shows banners, interstitials and rewarded ads through the mobile provider, and videos
 * through a separate service, for one manager that survives scene changes. Provider callbacks may
 * arrive on another thread: they pass through a locked gate, then either post a step to the main
 * thread or set flags that OnUpdate picks up. OnUpdate raises the closed events, so subscribers
 * run on the main thread. Requests to the mobile provider do nothing until its initialization has
 * completed. A closed interstitial or rewarded ad leads to a request for its successor.
 */
#include "game/services/ads/mobile_ads_manager.h"

#include <charconv>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/build_settings.h"

eng::Ptr<MobileAdsManager> MobileAdsManager::Instance;

namespace {
// Registers a reset that empties Instance, because OnCreate treats any other manager found there
// as the one to keep and destroys the new object.
const bool g_resetInstance =
    eng::RegisterRunStaticReset([] { MobileAdsManager::Instance.reset(); });

// Gives the shortest text that reads back as the same number, with a point whatever the locale:
// 10.0 becomes "10" and 0.5 becomes "0.5". to_chars writes no terminating zero, so the string is
// built from the end pointer.
std::string FormatAmount(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool IsMay2021Between(const eng::LocalDateTime& t, int firstDay, int lastDay) {
    return t.year == 2021 && t.month == 5 && t.day >= firstDay && t.day <= lastDay;
}
}  // namespace

PG_METHODS(MobileAdsManager) {
    PG_METHOD(MobileAdsManager, RequestInterstitial);
    PG_METHOD(MobileAdsManager, ShowInterstitial);
    PG_METHOD(MobileAdsManager, ShowInterstitialAds);
    PG_METHOD(MobileAdsManager, ShowSpecialVideo);
    PG_METHOD(MobileAdsManager, ShowRewardedAd);
    PG_METHOD(MobileAdsManager, ShowVideoAd);
    PG_METHOD(MobileAdsManager, HideBannerAds);
    PG_METHOD(MobileAdsManager, DestroyBanner);
    PG_METHOD(MobileAdsManager, DestroyInterstitial);
}

MobileAdsManager::MobileAdsManager() {
    const AdsSettings& s = BuildSettings::Current().Ads;
    BannerId = s.BannerId;
    InterstitalId = s.InterstitalId;
    RewardAdId = s.RewardAdId;
    VideoGameId = s.VideoGameId;
}

template <class F>
auto MobileAdsManager::Guard(F f) {
    // Each callback carries its own copy of the gate handle and reaches the manager only through
    // owner, which is null before OnCreate sets it and after OnDestroy. The lock is held for the
    // whole handler, so the manager cannot finish OnDestroy while one is running. The mutex is
    // recursive because a handler may start a new load, and a provider that answers at once would
    // enter the gate again on the same thread.
    return [g = gate, f](auto&&... args) {
        std::lock_guard<std::recursive_mutex> lock(g->m);
        if (g->owner) f(*g->owner, args...);
    };
}

// ---- lifecycle ----------------------------------------------------------------

void MobileAdsManager::OnCreate() {
    // The first service stays for the run; copies in later scenes remove themselves.
    if (Instance && Instance.get() != this) {
        // Stops OnUpdate on this copy should it still run before the object is gone. The copy also
        // never becomes the gate's owner.
        duplicate = true;
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
    Instance = this;
    // The thread id and engine must be stored before Initialize is called, since RunOnMain uses
    // them as soon as the completion callback arrives. The same holds for the gate's owner:
    // without it, a callback made at once would be dropped.
    mainThread = std::this_thread::get_id();
    engine = eng::Engine::Current();
    {
        std::lock_guard<std::recursive_mutex> lock(gate->m);
        gate->owner = this;
    }
    eng::Log::Info("Initializing the mobile ads service");
    if (auto* mobile = eng::AdsServices::Mobile())
        mobile->Initialize(Guard([](MobileAdsManager& self) {
            self.RunOnMain(&MobileAdsManager::HandleInitCompleteAction);
        }));
    else
        eng::Log::Warning("MobileAdsManager: no mobile ads provider; ads are off");
    // The video service does not depend on the mobile provider, so it is started even when that
    // one is absent.
    InitVideoAds();
}

void MobileAdsManager::OnDestroy() {
    {
        // Taking the lock waits for a handler running on another thread; callbacks that come later
        // find no owner and do nothing.
        std::lock_guard<std::recursive_mutex> lock(gate->m);
        gate->owner = nullptr;
    }
    // Dropping the handles also drops their pending callbacks.
    bannerViewTop.reset();
    bannerViewDown.reset();
    interstitial.reset();
    rewardedAd.reset();
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (Instance.get() == this) Instance.reset();
}

// Keeps ad creation on the main thread. Called there, the request runs at once; from another
// thread it only sets the due flag, and the next OnUpdate makes the request.
void MobileAdsManager::RequestSoon(std::atomic<bool>& due, void (MobileAdsManager::*request)()) {
    if (OnMainThread())
        (this->*request)();
    else
        due = true;
}

void MobileAdsManager::RunOnMain(void (MobileAdsManager::*step)()) {
    if (OnMainThread()) {
        (this->*step)();
        return;
    }
    if (!engine) return;
    // The posted step may run after this manager is destroyed, so it holds a checked pointer
    // instead of a bare this.
    eng::Ptr<MobileAdsManager> self(this);
    engine->Post([self, step] {
        if (self) (self.get()->*step)();
    });
}

void MobileAdsManager::HandleInitCompleteAction() {
    // Must be set first: each of the four requests below returns early while it is false.
    AdsInitComplete = true;
    RequestBannerTop();
    RequestBannerDown();
    RequestInterstitial();
    RequestRewardedAd();
}

void MobileAdsManager::InitVideoAds() {
    auto* video = eng::AdsServices::Video();
    if (video && !video->IsInitialized()) video->Initialize(VideoGameId);
}

void MobileAdsManager::OnUpdate() {
    if (duplicate) return;
    // Closed flags first: a close callback marks its follow-up load due before
    // it sets the flag, so the new load is always under way when the event is raised.
    bool interstitialClosed = IsInterstitialClosed.exchange(false);
    bool rewardAdClosed = IsRewardAdClosed.exchange(false);
    if (interstitialRequestDue.exchange(false)) RequestInterstitial();
    if (rewardedRequestDue.exchange(false)) RequestRewardedAd();
    if (interstitialClosed) InterstitialClosed.Invoke();
    if (rewardAdClosed) RewardAdClosed.Invoke();
    // A failed rewarded load is tried again once the guard lets a new request
    // through, so a run never stays without rewarded ads.
    if (rewardedLoadFailed &&
        eng::Time::timeAsDouble() - beforeRewardAdTime >= kReloadGuardSeconds) {
        // Cleared before the request, which may fail at once and set it again; clearing it
        // afterwards would lose that failure and the retry with it.
        rewardedLoadFailed = false;
        RequestRewardedAd();
    }
}

// ---- gates --------------------------------------------------------------------

bool MobileAdsManager::IsCanRequestAds() const {
    // Local time, both end days included. On 13 May 2021 this is false and on the 14th it is true
    // again, while videos stay blocked through the 16th, because the video checks ask for both
    // gates.
    return !IsMay2021Between(eng::WallClock::Now(), 11, 13);
}

bool MobileAdsManager::IsCanRequestVideoAds() const {
    return !IsMay2021Between(eng::WallClock::Now(), 11, 16);
}

// Used for every banner, interstitial and rewarded load here, so each carries the child-directed
// tag. Videos do not go through it.
eng::AdRequest MobileAdsManager::CreateAdRequest() {
    eng::AdRequest r;
    r.tagForChildDirectedTreatment = true;
    return r;
}

// ---- banners ------------------------------------------------------------------

void MobileAdsManager::RequestBannerTop() {
    auto* mobile = eng::AdsServices::Mobile();
    if (!mobile || !IsCanRequestAds() || !AdsInitComplete) return;
    // There is no loading guard for banners: each request destroys the previous view and starts a
    // new load.
    if (bannerViewTop) bannerViewTop->Destroy();
    eng::BannerCallbacks cb;
    cb.loaded =
        Guard([](MobileAdsManager& self) { self.RunOnMain(&MobileAdsManager::HandleAdTopLoaded); });
    bannerViewTop =
        mobile->CreateBanner(BannerId, eng::BannerSize::Smart, eng::AdPosition::Top, std::move(cb));
    if (bannerViewTop) bannerViewTop->Load(CreateAdRequest());
}

void MobileAdsManager::RequestBannerDown() {
    auto* mobile = eng::AdsServices::Mobile();
    if (!mobile || !IsCanRequestAds() || !AdsInitComplete) return;
    if (bannerViewDown) bannerViewDown->Destroy();
    eng::BannerCallbacks cb;
    cb.loaded = Guard(
        [](MobileAdsManager& self) { self.RunOnMain(&MobileAdsManager::HandleAdDownLoaded); });
    bannerViewDown = mobile->CreateBanner(BannerId, eng::BannerSize::AnchoredAdaptiveFullWidth,
                                          eng::AdPosition::Bottom, std::move(cb));
    if (bannerViewDown) bannerViewDown->Load(CreateAdRequest());
}

void MobileAdsManager::HandleAdTopLoaded() {
    if (bannerViewTop) {
        // Loading and showing are separate: IsUpperBanner records whether the banner is wanted. If
        // ShowBannerAds came before the load finished, the banner appears now; if HideBannerAds
        // came in the meantime, it stays hidden.
        if (IsUpperBanner)
            bannerViewTop->Show();
        else
            bannerViewTop->Hide();
    }
    eng::Log::Info("HandleAdLoaded Top event received");
}

void MobileAdsManager::HandleAdDownLoaded() {
    if (bannerViewDown) {
        if (IsLowerBanner)
            bannerViewDown->Show();
        else
            bannerViewDown->Hide();
    }
    eng::Log::Info("HandleAdLoaded Down event received");
}

// Only the upper and lower centre anchors have a banner; any other value is ignored. The wanted
// flag is set before a request is made, so the load handler finds it even when the load completes
// at once.
void MobileAdsManager::ShowBannerAds(eng::ScreenAnchor anchor) {
    if (!IsCanRequestAds()) return;
    if (anchor == eng::ScreenAnchor::UpperCenter) {
        IsUpperBanner = true;
        if (bannerViewTop)
            bannerViewTop->Show();
        else
            RequestBannerTop();
    } else if (anchor == eng::ScreenAnchor::LowerCenter) {
        IsLowerBanner = true;
        if (bannerViewDown)
            bannerViewDown->Show();
        else
            RequestBannerDown();
    }
}

void MobileAdsManager::HideBannerAds() {
    if (IsUpperBanner) {
        IsUpperBanner = false;
        if (bannerViewTop) bannerViewTop->Hide();
    }
    if (IsLowerBanner) {
        IsLowerBanner = false;
        if (bannerViewDown) bannerViewDown->Hide();
    }
}

void MobileAdsManager::DestroyBanner() {
    IsUpperBanner = false;
    IsLowerBanner = false;
    if (bannerViewTop) bannerViewTop->Destroy();
    if (bannerViewDown) bannerViewDown->Destroy();
}

// ---- interstitial -------------------------------------------------------------

void MobileAdsManager::RequestInterstitial() {
    auto* mobile = eng::AdsServices::Mobile();
    if (!mobile || !IsCanRequestAds() || !AdsInitComplete) return;
    double now = eng::Time::timeAsDouble();
    if (IsInterstitialLoading) {
        // The guard counts from the start of the last request. One made at 100 s blocks others
        // until 100 + kReloadGuardSeconds, after which the load is taken as lost and replaced. A
        // successful load does not clear the flag, so a freshly loaded ad is not thrown away
        // within that time either.
        if (now - beforeTime >= kReloadGuardSeconds) {
            IsInterstitialLoading = false;
        } else {
            eng::Log::Info("Interstitial Is Loading");
            return;
        }
    }
    eng::Log::Info("RequestInterstitial");
    IsInterstitialLoading = true;
    beforeTime = now;
    if (interstitial) interstitial->Destroy();
    eng::InterstitialCallbacks cb;
    cb.loaded = Guard([](MobileAdsManager& self) { self.HandleInterstitialLoaded(); });
    cb.closed = Guard([](MobileAdsManager& self) { self.HandleInterstitialClosed(); });
    cb.failedToLoad = Guard([](MobileAdsManager& self, const std::string& m) {
        self.HandleInterstitialFailedToLoad(m);
    });
    cb.failedToShow = Guard([](MobileAdsManager& self, const std::string& m) {
        self.HandleInterstitialFailedToShow(m);
    });
    interstitial = mobile->CreateInterstitial(InterstitalId, std::move(cb));
    if (interstitial) interstitial->Load(CreateAdRequest());
}

void MobileAdsManager::HandleInterstitialLoaded() {
    eng::Log::Info("HandleInterstitialLoaded event received");
}

void MobileAdsManager::HandleInterstitialFailedToLoad(const std::string&) {
    // Unlike a rewarded ad, a failed interstitial has no timed retry. Clearing the flag lets the
    // next request through without waiting for the guard.
    IsInterstitialLoading = false;
}

void MobileAdsManager::HandleInterstitialClosed() {
    eng::Log::Info("HandleInterstitialClosed event received");
    // The flag has to be cleared before the request, or a request within the guard time would be
    // refused. The closed flag comes last, as OnUpdate relies on that order.
    IsInterstitialLoading = false;
    RequestSoon(interstitialRequestDue, &MobileAdsManager::RequestInterstitial);
    IsInterstitialClosed = true;
}

// A show that fails ends the ad like a close, so whoever waits on
// InterstitialClosed (ShowInterstitialAds' scene load, a room switch) goes on.
void MobileAdsManager::HandleInterstitialFailedToShow(const std::string& message) {
    eng::Log::Info("HandleInterstitialFailedToShow event received with message: " + message);
    IsInterstitialLoading = false;
    RequestSoon(interstitialRequestDue, &MobileAdsManager::RequestInterstitial);
    IsInterstitialClosed = true;
}

bool MobileAdsManager::IsInterstitialReady() const {
    return IsCanRequestAds() && interstitial && interstitial->IsLoaded();
}

void MobileAdsManager::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        RequestInterstitial();
}

void MobileAdsManager::DestroyInterstitial() {
    if (interstitial) interstitial->Destroy();
}

// Shows an ad on the way to another scene: the interstitial if it is loaded, otherwise the video,
// otherwise straight to the scene. An empty name means an ad with no scene load. Both ad paths
// read NextSceneName when the ad ends, so a second call made meanwhile replaces the destination.
void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
    NextSceneName = nextScene;
    if (IsInterstitialReady()) {
        InterstitialClosed.Add(this, &MobileAdsManager::OnInterstitialClosed);
        interstitial->Show();
        return;
    }
    bool videoReady = IsVideoReady();
    RequestInterstitial();
    if (videoReady) {
        ShowSpecialVideo(nextScene);
        return;
    }
    if (!NextSceneName.empty()) eng::SceneManager::LoadSceneAsync(NextSceneName);
}

void MobileAdsManager::OnInterstitialClosed() {
    // Unsubscribes first, so that an interstitial shown later for another purpose does not load
    // this scene again.
    InterstitialClosed.Remove(this, &MobileAdsManager::OnInterstitialClosed);
    if (!NextSceneName.empty()) eng::SceneManager::LoadSceneAsync(NextSceneName);
}

// ---- video --------------------------------------------------------------------

bool MobileAdsManager::IsVideoReady() const {
    auto* video = eng::AdsServices::Video();
    return IsCanRequestAds() && IsCanRequestVideoAds() && video &&
           video->IsReady(eng::kVideoPlacement);
}

bool MobileAdsManager::IsRewardedVideoReady() const {
    auto* video = eng::AdsServices::Video();
    return IsCanRequestAds() && IsCanRequestVideoAds() && video &&
           video->IsReady(eng::kRewardedVideoPlacement);
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
    NextSceneName = nextScene;
    if (IsVideoReady()) {
        eng::Ptr<MobileAdsManager> self(this);
        // The result is ignored on purpose of the flow: skipped, failed or finished, the scene is
        // loaded. The name is read when the video ends, not when it starts.
        eng::AdsServices::Video()->Show(eng::kVideoPlacement, [self](eng::ShowResult) {
            if (self && !self->NextSceneName.empty())
                eng::SceneManager::LoadScene(self->NextSceneName);
        });
        return;
    }
    if (!NextSceneName.empty()) eng::SceneManager::LoadScene(NextSceneName);
}

void MobileAdsManager::ShowVideoAd() {
    if (auto* video = eng::AdsServices::Video()) video->Show(eng::kVideoPlacement);
}

// ---- rewarded -----------------------------------------------------------------

void MobileAdsManager::RequestRewardedAd() {
    auto* mobile = eng::AdsServices::Mobile();
    if (!mobile || !IsCanRequestAds() || !AdsInitComplete) return;
    double now = eng::Time::timeAsDouble();
    if (IsRewardAdLoading) {
        // Same guard as for interstitials, with its own start time, so the two kinds never hold
        // each other up.
        if (now - beforeRewardAdTime >= kReloadGuardSeconds) {
            IsRewardAdLoading = false;
        } else {
            eng::Log::Info("RewardedAd Is Loading");
            return;
        }
    }
    eng::Log::Info("RequestRewardedAd");
    IsRewardAdLoading = true;
    beforeRewardAdTime = now;
    rewardedLoadFailed = false;
    eng::RewardedAdCallbacks cb;
    cb.loaded = Guard([](MobileAdsManager& self) { self.HandleRewardedAdLoaded(); });
    cb.failedToLoad = Guard(
        [](MobileAdsManager& self, const std::string& m) { self.HandleRewardedAdFailedToLoad(m); });
    cb.opening = Guard([](MobileAdsManager& self) { self.HandleRewardedAdOpening(); });
    cb.failedToShow = Guard(
        [](MobileAdsManager& self, const std::string& m) { self.HandleRewardedAdFailedToShow(m); });
    cb.userEarnedReward = Guard(
        [](MobileAdsManager& self, const eng::AdReward& r) { self.HandleUserEarnedReward(r); });
    cb.closed = Guard([](MobileAdsManager& self) { self.HandleRewardedAdClosed(); });
    rewardedAd = mobile->CreateRewardedAd(RewardAdId, std::move(cb));
    if (rewardedAd) rewardedAd->Load(CreateAdRequest());
}

void MobileAdsManager::HandleRewardedAdLoaded() {
    eng::Log::Info("HandleRewardedAdLoaded event received");
}

void MobileAdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    eng::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    // IsRewardAdLoading stays set, so other requests are still refused until the guard time is
    // over. OnUpdate then retries, counting from the request and not from the failure: requested
    // at 100 s and failed at 101 s, it is tried again at 100 + kReloadGuardSeconds.
    rewardedLoadFailed = true;
}

void MobileAdsManager::HandleRewardedAdOpening() {
    eng::Log::Info("HandleRewardedAdOpening event received");
}

// A show that fails ends the ad like a close without the reward: the waiting
// handler runs (and grants nothing) instead of lingering until a later ad
// closes, and a new rewarded ad is requested.
void MobileAdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    eng::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    IsRewardAdLoading = false;
    RequestSoon(rewardedRequestDue, &MobileAdsManager::RequestRewardedAd);
    IsRewardAdClosed = true;
}

void MobileAdsManager::HandleUserEarnedReward(const eng::AdReward& reward) {
    eng::Log::Info("HandleRewardedAdRewarded event received for " + FormatAmount(reward.amount) +
                   " " + reward.type);
    // Only records that the reward was earned; the amount and type are just logged. Whoever
    // listens to RewardAdClosed reads this flag and decides what to pay.
    IsRewardFinished = true;
}

void MobileAdsManager::HandleRewardedAdClosed() {
    eng::Log::Info("HandleRewardedAdClosed event received");
    IsRewardAdLoading = false;
    RequestSoon(rewardedRequestDue, &MobileAdsManager::RequestRewardedAd);
    IsRewardAdClosed = true;
}

bool MobileAdsManager::IsRewardedAdReady() const {
    return IsCanRequestAds() && rewardedAd && rewardedAd->IsLoaded();
}

void MobileAdsManager::ShowRewardedAd() {
    if (IsRewardedAdReady()) {
        // Clears the result of the previous ad. Without this, closing the new ad early would still
        // count as earned. RequestRewardedAd leaves the flag alone, so it still describes the
        // closed ad when RewardAdClosed is raised, although the next load has already been
        // requested.
        IsRewardFinished = false;
        rewardedAd->Show();
    } else {
        eng::Log::Info("Rewarded ad is not ready yet");
    }
}

bool MobileAdsManager::IsCanShowReward() const {
    // Either source is enough, which matches AdsVideo::OnClickBox, where the video is tried first
    // and the mobile ad second.
    return IsRewardedAdReady() || IsRewardedVideoReady();
}

MobileAdsManager::Flags MobileAdsManager::GetFlags() const {
    // The values are positional and must follow the member order of Flags. They are read one after
    // another without the gate's lock, so a callback on another thread can change some of them in
    // between. The closed flags are read here without being cleared.
    return Flags{AdsInitComplete,       IsUpperBanner,     IsLowerBanner,
                 IsInterstitialLoading, IsRewardAdLoading, IsInterstitialClosed,
                 IsRewardAdClosed,      beforeTime,        beforeRewardAdTime};
}
