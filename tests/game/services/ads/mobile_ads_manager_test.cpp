/*
 * Tests the run's one ad service, MobileAdsManager, against a simulated provider. In AdsTest the
 * provider's callbacks come when the test pumps it, and game frames pass when it steps the engine;
 * keeping the two apart shows in which frame an event or a scene load happens. Small caller
 * components subscribe to the closed events as the game's screens do and record what they saw. The
 * load guards are tested by moving the game clock on, the date gates by fixing the wall clock.
 * AdsWorkerTest swaps in a provider that calls back from its own thread and checks that the events
 * still arrive on the main one.
 */
#include "game/services/ads/mobile_ads_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "tests/support/simulated_ads_fixture.h"

namespace {

const char* kNext = "AdsTest_Next";
// The comma expression runs Register while the program's globals are set up, so the empty scene is
// known before a test starts.
const bool g_sceneRegistered = (eng::SceneManager::Register(kNext, [] {}), true);

// A rewarded-flow caller as the game writes one: subscribes, shows, and in
// the handler unsubscribes and grants only on a finished ad.
class RewardCaller : public eng::Component {
    PG_COMPONENT(RewardCaller, eng::Component)
public:
    int calls = 0;
    int granted = 0;
    std::thread::id thread;
    void Ask() {
        // Subscribed before the ad is shown, so a close that comes quickly cannot be missed.
        MobileAdsManager::Instance->RewardAdClosed.Add(this, &RewardCaller::OnRewardClosed);
        MobileAdsManager::Instance->ShowRewardedAd();
    }
    void OnRewardClosed() {
        // Unsubscribing comes first, so one Ask is answered by one close; a later ad for another
        // caller does not reach this one.
        MobileAdsManager::Instance->RewardAdClosed.Remove(this, &RewardCaller::OnRewardClosed);
        ++calls;
        thread = std::this_thread::get_id();
        // The closed event comes with and without a reward, so the flag decides. It has to be read
        // here, as the next ShowRewardedAd clears it.
        if (MobileAdsManager::Instance->IsRewardFinished) ++granted;
    }
};

class InterstitialCaller : public eng::Component {
    PG_COMPONENT(InterstitialCaller, eng::Component)
public:
    int calls = 0;
    // Stays -1 until the event arrives, then holds the frame it came in.
    long long frame = -1;
    bool newLoadStarted = false;
    std::thread::id thread;
    void Subscribe() {
        MobileAdsManager::Instance->InterstitialClosed.Add(this, &InterstitialCaller::OnClosed);
    }
    void OnClosed() {
        MobileAdsManager::Instance->InterstitialClosed.Remove(this, &InterstitialCaller::OnClosed);
        ++calls;
        frame = eng::Time::frameCount();
        // Read inside the handler, to check that the next load has begun before the game hears of
        // the close.
        newLoadStarted = MobileAdsManager::Instance->GetFlags().IsInterstitialLoading;
        thread = std::this_thread::get_id();
    }
};

class AdsTest : public SimulatedAdsTest {
protected:
    void SetUp() override {
        SimulatedAdsTest::SetUp();
        // A background load then takes 3 frames against 1 for a blocking one, so the tests can
        // tell them apart by counting.
        eng::SceneManager::AsyncLoadFrames() = 3;
        InstallAds();
    }

    static MobileAdsManager* CreateManager(const std::string& name = "MobileAds") { return CreateAdsManager(name); }
    // A manager whose initialisation and first loads have completed.
    MobileAdsManager* ReadyManager() { return ReadyAds("MobileAds"); }
    // Moves just the game clock. No frame runs and the provider is not pumped, so 600 seconds pass
    // without side effects.
    static void AdvanceGameTime(double seconds) { eng::Time::State().time += seconds; }
    // Frames run (without pumping the provider) until the scene is active; -1 if it never is.
    int FramesUntilScene(const std::string& name, int maxFrames = 20) {
        // The count starts at 1, so a scene that is active after the first step gives 1.
        for (int i = 1; i <= maxFrames; ++i) {
            engine->Step();
            if (eng::SceneManager::GetActiveScene().name == name) return i;
        }
        return -1;
    }

};

TEST_F(AdsTest, InitialisationRequestsEveryAdWithTheChildDirectedRequest) {
    eng::LogCapture log;
    MobileAdsManager* m = CreateManager();
    // Set after the manager exists but before Settle, which is early enough because the ads are
    // requested when initialisation completes.
    m->RewardAdId = "reward-unit";
    EXPECT_EQ(MobileAdsManager::Instance.get(), m);
    EXPECT_FALSE(m->GetFlags().AdsInitComplete);
    EXPECT_FALSE(m->IsInterstitialReady());
    EXPECT_FALSE(m->IsRewardedAdReady());
    // The video service is started at creation, without waiting for the ad provider's
    // initialisation.
    EXPECT_EQ(ads->Stats().lastVideoGameId, m->VideoGameId);

    Settle();
    auto s = ads->Stats();
    EXPECT_TRUE(m->GetFlags().AdsInitComplete);
    // One banner for the top and one for the bottom, both loaded up front.
    EXPECT_EQ(s.bannerLoads, 2);
    EXPECT_EQ(s.interstitialLoads, 1);
    EXPECT_EQ(s.rewardedLoads, 1);
    EXPECT_TRUE(s.lastRequest.tagForChildDirectedTreatment);
    // The last request carried the rewarded unit, so the id set above was used.
    EXPECT_EQ(s.lastUnitId, "reward-unit");
    EXPECT_TRUE(m->IsInterstitialReady());
    EXPECT_TRUE(m->IsRewardedAdReady());
    for (const char* line :
         {"RequestInterstitial", "RequestRewardedAd", "HandleAdLoaded Top event received",
          "HandleAdLoaded Down event received", "HandleInterstitialLoaded event received",
          "HandleRewardedAdLoaded event received"})
        EXPECT_EQ(log.Count(line), 1) << line;
    // Banners nobody asked for load hidden.
    EXPECT_FALSE(ads->Overlay().topBannerVisible);
    EXPECT_FALSE(ads->Overlay().bottomBannerVisible);
}

TEST_F(AdsTest, OneServiceForTheRunSurvivesSceneLoads) {
    MobileAdsManager* first = ReadyManager();
    // An eng::Ptr turns false when its object is destroyed, which is what is checked below; a raw
    // pointer would dangle after the step.
    eng::Ptr<eng::GameObject> copy = eng::GameObject::Create("MobileAds");
    copy->AddComponent<MobileAdsManager>();
    engine->Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(MobileAdsManager::Instance.get(), first);

    LoadScene(kNext);
    ASSERT_TRUE(MobileAdsManager::Instance);
    EXPECT_EQ(MobileAdsManager::Instance.get(), first);
    // Still 1 after a duplicate manager and a scene load: neither started the provider again.
    EXPECT_EQ(ads->Stats().initializeCalls, 1);
}

TEST_F(AdsTest, BannersFollowTheWantedFlags) {
    eng::LogCapture log;
    MobileAdsManager* m = CreateManager();
    m->ShowBannerAds(eng::ScreenAnchor::UpperCenter);  // before init: recorded only
    Settle();
    EXPECT_TRUE(ads->Overlay().topBannerVisible);
    EXPECT_FALSE(ads->Overlay().bottomBannerVisible);  // requested at the same time, loads hidden

    // Hiding also clears the wanted flag, so the banner is no longer asked for.
    m->HideBannerAds();
    EXPECT_FALSE(ads->Overlay().topBannerVisible);
    EXPECT_FALSE(m->GetFlags().IsUpperBanner);

    m->ShowBannerAds(eng::ScreenAnchor::LowerCenter);  // shows the existing banner, no new load
    EXPECT_TRUE(ads->Overlay().bottomBannerVisible);
    EXPECT_FALSE(ads->Overlay().topBannerVisible);
    // Two loads from initialisation and none since: banners are hidden and shown again, not loaded
    // anew.
    EXPECT_EQ(ads->Stats().bannerLoads, 2);

    // The seven anchors other than the two centred ones. They must not bring up the top banner,
    // even those in the upper corners.
    for (auto a : {eng::ScreenAnchor::UpperLeft, eng::ScreenAnchor::UpperRight,
                   eng::ScreenAnchor::MiddleLeft, eng::ScreenAnchor::MiddleCenter,
                   eng::ScreenAnchor::MiddleRight, eng::ScreenAnchor::LowerLeft,
                   eng::ScreenAnchor::LowerRight}) {
        m->ShowBannerAds(a);
        EXPECT_FALSE(m->GetFlags().IsUpperBanner) << static_cast<int>(a);
        EXPECT_FALSE(ads->Overlay().topBannerVisible) << static_cast<int>(a);
    }

    m->DestroyBanner();
    EXPECT_FALSE(ads->Overlay().bottomBannerVisible);
    EXPECT_FALSE(m->GetFlags().IsLowerBanner);
}

TEST_F(AdsTest, InterstitialReloadGuard) {
    struct Case {
        double after;
        bool blocked;
    };
    // The guard lasts 600 seconds of game time, and its end lies on the open side: 599.5 is still
    // blocked, 600 goes through.
    const Case cases[] = {{10, true}, {599.5, true}, {600, false}, {1200, false}};
    for (const Case& c : cases) {
        // Each row needs a manager whose first load has just happened, as the guard is measured
        // from there.
        TearDown();
        SetUp();
        MobileAdsManager* m = ReadyManager();  // loaded, flag still set
        // Started after the first load, so the log holds just the request made below. The
        // provider's count includes the first load, hence 1 when blocked and 2 when let through.
        eng::LogCapture log;
        AdvanceGameTime(c.after);
        m->RequestInterstitial();
        EXPECT_EQ(log.Count("Interstitial Is Loading"), c.blocked ? 1 : 0) << c.after;
        EXPECT_EQ(log.Count("RequestInterstitial"), c.blocked ? 0 : 1) << c.after;
        EXPECT_EQ(ads->Stats().interstitialLoads, c.blocked ? 1 : 2) << c.after;
    }
}

TEST_F(AdsTest, FailedInterstitialLoadLetsTheNextRequestThroughAtOnce) {
    // Set before the manager exists, so that the very first load fails.
    Configure([](auto& c) { c.interstitial.fill = false; });
    MobileAdsManager* m = ReadyManager();
    // A failed load clears the flag, and with it the guard, so no game time has to pass before the
    // next request. A failed rewarded load keeps its flag, as
    // FailedRewardedLoadIsRequestedAgainAfterTheGuard shows.
    EXPECT_FALSE(m->GetFlags().IsInterstitialLoading);
    EXPECT_FALSE(m->IsInterstitialReady());
    eng::LogCapture log;
    m->RequestInterstitial();
    EXPECT_EQ(log.Count("RequestInterstitial"), 1);
    EXPECT_EQ(ads->Stats().interstitialLoads, 2);
}

TEST_F(AdsTest, InterstitialClosedIsRaisedOnTheFrameAfterTheCallbackWithTheNextLoadStarted) {
    MobileAdsManager* m = ReadyManager();
    auto* caller = eng::GameObject::Create("Room")->AddComponent<InterstitialCaller>();
    caller->Subscribe();
    m->ShowInterstitial();
    eng::LogCapture log;
    // The callback itself logs and starts the next load, the second, but the game's handler has
    // not run yet.
    ads->Pump();  // the close callback
    EXPECT_EQ(log.Count("HandleInterstitialClosed event received"), 1);
    EXPECT_EQ(caller->calls, 0);
    EXPECT_EQ(ads->Stats().interstitialLoads, 2);
    // Pumping does not advance the frame count, so the event has to arrive with exactly one more.
    long long callbackFrame = eng::Time::frameCount();
    engine->Step();
    EXPECT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->frame, callbackFrame + 1);
    EXPECT_TRUE(caller->newLoadStarted);
    // A further frame must not raise the same close again.
    engine->Step();
    EXPECT_EQ(caller->calls, 1);
}

// ShowInterstitialAds: what is shown, and how many frames after the ad ends
// (or after the call, when nothing is shown) the scene is active. A
// background load takes AsyncLoadFrames (3) frames; a blocking one, 1.
TEST_F(AdsTest, ShowInterstitialAdsBranches) {
    struct Case {
        const char* name;
        bool interstitialFill;
        eng::InterstitialShowOutcome interstitialShow;
        bool videoReady;
        eng::ShowResult videoResult;
        std::string scene;
        int interstitialShows, videoShows;
        int framesAfterAd;  // -1: no scene is loaded
    };
    const auto closed = eng::InterstitialShowOutcome::Closed;
    const auto fin = eng::ShowResult::Finished;
    // The expected frames add up from two parts: an interstitial's close needs 1 frame to reach
    // the game and then 3 for the background load, which makes 4. After a video the load is
    // blocking and takes 1. With nothing to show, the background load starts in the call itself
    // and takes 3.
    const Case cases[] = {
        // event frame, then a background load
        {"interstitial", true, closed, true, fin, kNext, 1, 0, 4},
        // a failed show still leads to the scene
        {"interstitial fails to show", true, eng::InterstitialShowOutcome::FailedToShow, false, fin,
         kNext, 1, 0, 4},
        {"video finished", false, closed, true, fin, kNext, 0, 1, 1},
        {"video skipped", false, closed, true, eng::ShowResult::Skipped, kNext, 0, 1, 1},
        {"video failed", false, closed, true, eng::ShowResult::Failed, kNext, 0, 1, 1},
        {"nothing ready", false, closed, false, fin, kNext, 0, 0, 3},
        {"nothing ready, no scene", false, closed, false, fin, "", 0, 0, -1},
        {"interstitial, no scene", true, closed, false, fin, "", 1, 0, -1},
    };
    for (const Case& c : cases) {
        // Without a fresh start the scene loaded by one row would still be active in the next, and
        // its count would be 1.
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.interstitial.fill = c.interstitialFill;
            cfg.interstitialShow = c.interstitialShow;
            cfg.videoReady = c.videoReady;
            cfg.videoResult = c.videoResult;
            // Long enough that the ad is still up while the frames below run; it ends when the
            // provider is pumped by the same 5 seconds.
            cfg.adSeconds = 5;
        });
        MobileAdsManager* m = ReadyManager();
        m->ShowInterstitialAds(c.scene);
        EXPECT_EQ(m->NextSceneName, c.scene) << c.name;
        EXPECT_EQ(ads->Stats().interstitialShows, c.interstitialShows) << c.name;
        EXPECT_EQ(ads->Stats().videoShows, c.videoShows) << c.name;
        // An interstitial that fails to show counts as a show but puts nothing on screen, so that
        // row must not wait for an ad to end. The video rows carry Closed and so pass this test.
        bool adShown = c.interstitialShows + c.videoShows > 0 && c.interstitialShow == closed;
        if (adShown) {
            // Six frames are more than the slowest path needs, 4, so a load that did not wait for
            // the ad would be caught.
            EXPECT_EQ(FramesUntilScene(kNext, 6), -1) << c.name << ": loaded while the ad shows";
            ads->Pump(5);  // the ad ends
        } else {
            // Delivers the failed show's callback, which leads to the scene; when nothing was
            // shown the load is already under way.
            ads->Pump();
        }
        EXPECT_EQ(FramesUntilScene(kNext), c.framesAfterAd) << c.name;
    }
}

TEST_F(AdsTest, ShowSpecialVideoWithoutAVideoLoadsAtOnce) {
    Configure([](auto& c) { c.videoReady = false; });
    MobileAdsManager* m = ReadyManager();
    m->ShowSpecialVideo(kNext);
    // One frame means a blocking load, unlike ShowInterstitialAds, which takes 3 in the background
    // when it has nothing to show.
    EXPECT_EQ(FramesUntilScene(kNext), 1);
    EXPECT_EQ(ads->Stats().videoShows, 0);
}

TEST_F(AdsTest, RewardGrantedOnlyOnAFinishedAd) {
    struct Case {
        eng::RewardedShowOutcome outcome;
        int granted;
        const char* line;
    };
    const Case cases[] = {
        {eng::RewardedShowOutcome::ClosedWithReward, 1,
         "HandleRewardedAdRewarded event received for 2.5 gems"},
        {eng::RewardedShowOutcome::ClosedWithoutReward, 0, "HandleRewardedAdClosed event received"},
        // a failed show ends the flow without a reward instead of leaving the caller waiting
        {eng::RewardedShowOutcome::FailedToShow, 0,
         "HandleRewardedAdFailedToShow event received with message: broken"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.rewardedShow = c.outcome;
            // A fraction and an unusual unit, so the logged line proves that both come from the
            // provider.
            cfg.reward = {2.5, "gems"};
            cfg.showErrorMessage = "broken";
        });
        MobileAdsManager* m = ReadyManager();
        // If ShowRewardedAd did not clear this, the two rows without a reward would pay as well.
        m->IsRewardFinished = true;  // left over from an earlier ad
        auto* caller = eng::GameObject::Create("Shop")->AddComponent<RewardCaller>();
        eng::LogCapture log;
        caller->Ask();
        EXPECT_FALSE(m->IsRewardFinished);
        Settle();
        // One call for all three outcomes: a caller waiting for the close hears of it even when
        // the ad could not be shown.
        EXPECT_EQ(caller->calls, 1) << c.line;
        EXPECT_EQ(caller->granted, c.granted) << c.line;
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_EQ(m->RewardAdClosed.Count(), 0);
        // The log began after the first load, so this one request is the one that follows the ad.
        EXPECT_EQ(log.Count("RequestRewardedAd"), 1) << c.line;  // the next one is on its way
        EXPECT_TRUE(m->IsRewardedAdReady()) << c.line;
    }
}

TEST_F(AdsTest, RewardedFlowLogLinesInOrder) {
    MobileAdsManager* m = ReadyManager();
    eng::LogCapture log;
    m->ShowRewardedAd();
    // A single pump carries the whole flow, from opening to the next ad being loaded. The reward
    // line comes before the close line, which the callers rely on when they read IsRewardFinished
    // in their close handler.
    ads->Pump();
    std::vector<std::string> expected = {"HandleRewardedAdOpening event received",
                                         "HandleRewardedAdRewarded event received for 10 coins",
                                         "HandleRewardedAdClosed event received",
                                         "RequestRewardedAd",
                                         "HandleRewardedAdLoaded event received"};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(AdsTest, ShowRewardedAdWithoutAnAdOnlyLogs) {
    // The load takes far longer than the test pumps, so the ad is still on its way when the caller
    // asks.
    Configure([](auto& c) { c.rewarded.loadLatency = 100; });
    MobileAdsManager* m = ReadyManager();
    auto* caller = eng::GameObject::Create("Shop")->AddComponent<RewardCaller>();
    eng::LogCapture log;
    caller->Ask();
    Settle();
    EXPECT_EQ(log.Count("Rewarded ad is not ready yet"), 1);
    EXPECT_EQ(caller->calls, 0);
    EXPECT_EQ(m->RewardAdClosed.Count(), 1);  // stays subscribed until a rewarded ad closes
    EXPECT_EQ(ads->Stats().rewardedShows, 0);
}

TEST_F(AdsTest, FailedRewardedLoadIsRequestedAgainAfterTheGuard) {
    // The rewarded ad cannot load, but the other service's rewarded video is ready, so the two can
    // be told apart in IsCanShowReward.
    Configure([](auto& c) {
        c.rewarded.fill = false;
        c.rewarded.errorMessage = "No fill";
        c.rewardedVideoReady = true;
    });
    eng::LogCapture log;
    MobileAdsManager* m = ReadyManager();
    EXPECT_EQ(log.Count("HandleRewardedAdFailedToLoad event received with message: No fill"), 1);
    // The flag outlasts the failure, so the guard holds the retry back.
    EXPECT_TRUE(m->GetFlags().IsRewardAdLoading);
    EXPECT_FALSE(m->IsRewardedAdReady());
    EXPECT_TRUE(m->IsCanShowReward());  // falls back to the rewarded video

    // Still inside the 600 seconds, so settling must not start a second load.
    AdvanceGameTime(599);
    Settle();
    EXPECT_EQ(ads->Stats().rewardedLoads, 1);

    // Filling is allowed before the guard runs out, so the retry succeeds. The test makes no
    // request itself: the manager asks again on its own once 599 + 1 seconds have passed.
    Configure([](auto& c) { c.rewarded.fill = true; });
    AdvanceGameTime(1);
    Settle();
    EXPECT_EQ(ads->Stats().rewardedLoads, 2);
    EXPECT_TRUE(m->IsRewardedAdReady());
}

TEST_F(AdsTest, DateGates) {
    struct Case {
        eng::LocalDateTime date;
        bool ads;
        bool video;
    };
    // The rows sit on both sides of each midnight at which a gate changes. The ads gate is shut
    // for three days and the video gate for three more after those. The last three rows take a day
    // inside the span in other years or another month, where both are open.
    const Case cases[] = {
        {{2021, 5, 10, 23, 59, 59}, true, true},   {{2021, 5, 11, 0, 0, 0}, false, false},
        {{2021, 5, 13, 23, 59, 59}, false, false}, {{2021, 5, 14, 0, 0, 0}, true, false},
        {{2021, 5, 15, 12, 0, 0}, true, false},    {{2021, 5, 16, 23, 59, 59}, true, false},
        {{2021, 5, 17, 0, 0, 0}, true, true},      {{2020, 5, 12, 12, 0, 0}, true, true},
        {{2022, 5, 12, 12, 0, 0}, true, true},     {{2021, 6, 12, 12, 0, 0}, true, true},
    };
    MobileAdsManager* m = ReadyManager();
    for (const Case& c : cases) {
        // The ads were loaded before the date moves, so a false answer below comes from the gate
        // and not from a missing ad. The gates read the clock on each call.
        eng::WallClock::SetFixed(c.date);
        std::string when = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                           std::to_string(c.date.day);
        EXPECT_EQ(m->IsInterstitialReady(), c.ads) << when;
        EXPECT_EQ(m->IsRewardedAdReady(), c.ads) << when;
        EXPECT_EQ(m->IsVideoReady(), c.video) << when;
        EXPECT_EQ(m->IsRewardedVideoReady(), c.video) << when;
        // Equal to the ads gate: while just the video gate is shut, the loaded rewarded ad is
        // enough.
        EXPECT_EQ(m->IsCanShowReward(), c.ads) << when;
    }
}

TEST_F(AdsTest, OnAClosedDateNothingIsRequestedAndTheSceneLoadsAtOnce) {
    // Fixed before the manager starts, so that the requests made on initialisation meet the closed
    // gate.
    eng::WallClock::SetFixed({2021, 5, 12, 9, 0, 0});
    MobileAdsManager* m = ReadyManager();
    m->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
    Settle();
    auto s = ads->Stats();
    // The sum is enough, as none of the three kinds may have been requested.
    EXPECT_EQ(s.bannerLoads + s.interstitialLoads + s.rewardedLoads, 0);
    // Unlike a request made before initialisation, one on a closed date is not even recorded.
    EXPECT_FALSE(m->GetFlags().IsUpperBanner);
    EXPECT_FALSE(m->IsCanShowReward());
    m->ShowInterstitialAds(kNext);
    // 3 rather than 4: no ad was shown, so there is no event frame before the background load.
    EXPECT_EQ(FramesUntilScene(kNext), 3);  // in the background, without an ad
    m->ShowVideoAd();                       // no gate on this one
    EXPECT_EQ(ads->Stats().videoShows, 1);
}

TEST_F(AdsTest, HandlersOfDestroyedComponentsAreNeverCalled) {
    MobileAdsManager* m = ReadyManager();
    auto* gone = eng::GameObject::Create("GonePanel")->AddComponent<RewardCaller>();
    auto* stays = eng::GameObject::Create("Panel")->AddComponent<RewardCaller>();
    // Subscribed by hand, without showing an ad, so the single ad below has two listeners when its
    // caller is destroyed.
    m->RewardAdClosed.Add(gone, &RewardCaller::OnRewardClosed);
    stays->Ask();
    eng::Destroy(gone->gameObject());
    // Runs a frame so the destruction is carried out before the close is delivered; the remaining
    // listener must still be served.
    engine->Step();
    Settle();
    EXPECT_EQ(stays->calls, 1);
    EXPECT_EQ(stays->granted, 1);

    // The service itself: callbacks still pending when it goes reach nothing.
    Configure([](auto& c) { c.interstitial.loadLatency = 1; });
    // Passes the load guard, so that the request goes out and its answer, a second away in
    // provider time, is pending when the service is destroyed.
    AdvanceGameTime(600);
    m->RequestInterstitial();
    eng::Destroy(m->gameObject());
    engine->Step();
    EXPECT_FALSE(MobileAdsManager::Instance);
    eng::LogCapture log;
    // Two seconds, past the one-second load, so the answer is delivered with no manager to take
    // it.
    ads->Pump(2);
    engine->Step();
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 0);
}

// Worker-thread delivery: provider callbacks arrive off the main thread, and
// the events (and video results) still reach the game on it.
class AdsWorkerTest : public AdsTest {
protected:
    void SetUp() override {
        // Goes past AdsTest::SetUp, which would install the pumped provider. The date and the
        // background load length therefore have to be set here; the date lies outside the closed
        // span, or no ad would count as ready.
        EngineTest::SetUp();
        eng::WallClock::SetFixed({2024, 3, 1, 12, 0, 0});
        eng::SceneManager::AsyncLoadFrames() = 3;
        eng::SimulatedAdsConfig cfg;
        // These seconds pass in real time on the provider's thread, so they are kept short.
        cfg.interstitial.loadLatency = cfg.rewarded.loadLatency = 0.005;
        cfg.adSeconds = 0.01;
        ads = std::make_unique<eng::SimulatedAds>(eng::AdDelivery::WorkerThread, cfg);
        eng::Engine* e = engine.get();
        // Work that has to run on the main thread is handed to the engine, which takes it up while
        // stepping. The lambda holds a plain pointer, so the provider has to go before the engine.
        ads->SetMainThreadPoster([e](std::function<void()> fn) { e->Post(std::move(fn)); });
        eng::AdsServices::Set(ads.get(), ads.get());
        sink = eng::Log::AddSink([this](eng::LogLevel, const std::string& line) {
            // The sink runs on whichever thread logs, here the provider's, while the test reads
            // the list on the main one; hence the lock on both sides.
            std::lock_guard<std::mutex> lock(m);
            if (line == "HandleInterstitialLoaded event received")
                loadedThreads.push_back(std::this_thread::get_id());
        });
    }
    void TearDown() override {
        // The provider's thread stops before the engine it posts to goes.
        eng::AdsServices::Set(nullptr, nullptr);
        // After this no provider thread is left to log, so the sink, which uses this fixture's
        // members, can be removed. The base class then takes down the engine.
        ads.reset();
        eng::Log::RemoveSink(sink);
        sink = -1;
        AdsTest::TearDown();
    }
    // Waits in real time because the worker does not follow the engine's clock. Each round steps
    // first, so work posted by the worker can run before the condition is looked at; the short
    // sleep gives the worker time. After five seconds it returns false, so a lost callback fails
    // the test instead of hanging it.
    bool RunUntilReal(const std::function<bool()>& pred) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            engine->Step();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    int sink = -1;
    std::mutex m;
    std::vector<std::thread::id> loadedThreads;
};

TEST_F(AdsWorkerTest, EventsAreRaisedOnTheMainThread) {
    MobileAdsManager* mgr = CreateManager();
    ASSERT_TRUE(
        RunUntilReal([&] { return mgr->IsInterstitialReady() && mgr->IsRewardedAdReady(); }));
    {
        std::lock_guard<std::mutex> lock(m);
        // Has to be fatal, as the next check reads the first entry. It shows that the callback
        // really came from another thread; otherwise the main-thread checks below would prove
        // nothing.
        ASSERT_EQ(loadedThreads.size(), 1u);
        EXPECT_NE(loadedThreads[0], std::this_thread::get_id());
    }

    auto* room = eng::GameObject::Create("Room")->AddComponent<InterstitialCaller>();
    room->Subscribe();
    mgr->ShowInterstitial();
    ASSERT_TRUE(RunUntilReal([&] { return room->calls == 1; }));
    // The handler ran on the thread that steps the engine, although the close was reported from
    // the provider's.
    EXPECT_EQ(room->thread, std::this_thread::get_id());
    EXPECT_TRUE(room->newLoadStarted);

    auto* shop = eng::GameObject::Create("Shop")->AddComponent<RewardCaller>();
    shop->Ask();
    ASSERT_TRUE(RunUntilReal([&] { return shop->calls == 1; }));
    EXPECT_EQ(shop->thread, std::this_thread::get_id());
    EXPECT_EQ(shop->granted, 1);

    // The lambda is called on the spot: it copies the current settings, changes one and hands the
    // result back, so the short delays from SetUp stay.
    ads->SetConfig([&] {
        auto c = ads->Config();
        c.interstitial.fill = false;  // leave through the video
        return c;
    }());
    mgr->ShowSpecialVideo(kNext);
    EXPECT_TRUE(RunUntilReal([&] { return eng::SceneManager::GetActiveScene().name == kNext; }));
}

TEST_F(AdsWorkerTest, DestroyedServiceGetsNoLateCallbacks) {
    Configure([](auto& c) { c.initLatency = 0.02; });  // arrives after the service is gone
    eng::LogCapture log;
    MobileAdsManager* mgr = CreateManager();
    eng::Destroy(mgr->gameObject());
    // The manager is gone within this frame, well before the 20 ms initialisation answer.
    engine->Step();
    // Longer than the delay, so the answer arrives while nobody is there; the steps after it run
    // anything it may have posted to the main thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 5; ++i) engine->Step();
    // Initialisation is what starts the first loads, so a request line here would mean that the
    // late answer had reached the destroyed manager.
    EXPECT_EQ(log.Count("RequestInterstitial"), 0);
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 0);
}

}  // namespace
