/*
 * Drives the simulated ads without an engine. With manual delivery, time passes through Pump
 * alone, so load latencies and ad countdowns are exact and take no real time. A config picks the
 * outcome, handles start loads and shows, and a recorder keeps the callbacks in order for
 * comparison. Videos are shown by placement name and answer with one result. The worker thread
 * test runs in real time instead, with callbacks arriving from another thread.
 */
#include "engine/services/simulated_ads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Records callbacks in order, from any thread.
struct Recorder {
    std::mutex m;
    std::vector<std::string> calls;
    // Filled under the same lock as the calls, so the entry at an index is the thread that
    // delivered the call at that index.
    std::vector<std::thread::id> threads;
    void Add(std::string s) {
        std::lock_guard<std::mutex> lock(m);
        calls.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while callbacks may still
    // be arriving.
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(m);
        return calls;
    }
};

// The callbacks are given by position: loaded, failed to load, failed to show, closed. They hold a
// reference to the recorder, so it must outlive the ad handle. The tests declare it first, which
// destroys the handle before it.
InterstitialCallbacks RecordInterstitial(Recorder& r) {
    return {[&r] { r.Add("loaded"); }, [&r](const std::string& m) { r.Add("failedToLoad:" + m); },
            [&r](const std::string& m) { r.Add("failedToShow:" + m); }, [&r] { r.Add("closed"); }};
}

RewardedAdCallbacks RecordRewarded(Recorder& r) {
    RewardedAdCallbacks cb;
    cb.loaded = [&r] { r.Add("loaded"); };
    cb.failedToLoad = [&r](const std::string& m) { r.Add("failedToLoad:" + m); };
    cb.opening = [&r] { r.Add("opening"); };
    cb.failedToShow = [&r](const std::string& m) { r.Add("failedToShow:" + m); };
    // Records the reward's type but not its amount.
    cb.userEarnedReward = [&r](const AdReward& w) { r.Add("reward:" + w.type); };
    cb.closed = [&r] { r.Add("closed"); };
    return cb;
}

TEST(SimulatedAds, LoadCompletesAfterLatencyWithFillOrFailure) {
    SimulatedAdsConfig cfg;
    cfg.interstitial.loadLatency = 2.0;
    SimulatedAds ads(AdDelivery::Manual, cfg);
    Recorder r;
    auto ad = ads.CreateInterstitial("unit", RecordInterstitial(r));
    ad->Load(AdRequest{true});
    // 1.9 of the 2.0 s latency, so the ad is not ready yet. The next 0.1 completes it.
    ads.Pump(1.9);
    EXPECT_FALSE(ad->IsLoaded());
    ads.Pump(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_TRUE(ads.Stats().lastRequest.tagForChildDirectedTreatment);

    cfg.interstitial.fill = false;
    cfg.interstitial.errorMessage = "nothing";
    // The new config governs the next load. That load fails after the same 2 s, and the ad loaded
    // earlier does not count as loaded afterwards.
    ads.SetConfig(cfg);
    ad->Load(AdRequest{});
    ads.Pump(2.0);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(r.Calls(), (std::vector<std::string>{"loaded", "failedToLoad:nothing"}));
}

TEST(SimulatedAds, RewardedShowOutcomes) {
    struct Case {
        RewardedShowOutcome outcome;
        std::vector<std::string> calls;
    };
    // The order is part of the expectation: the reward comes before closed, and a failed show
    // reports neither opening nor closed.
    const Case cases[] = {
        {RewardedShowOutcome::ClosedWithReward, {"loaded", "opening", "reward:coins", "closed"}},
        {RewardedShowOutcome::ClosedWithoutReward, {"loaded", "opening", "closed"}},
        {RewardedShowOutcome::FailedToShow, {"loaded", "failedToShow:broken"}},
    };
    for (const Case& c : cases) {
        SimulatedAdsConfig cfg;
        cfg.rewardedShow = c.outcome;
        cfg.showErrorMessage = "broken";
        cfg.adSeconds = 3.0;
        SimulatedAds ads(AdDelivery::Manual, cfg);
        Recorder r;
        auto ad = ads.CreateRewardedAd("unit", RecordRewarded(r));
        ad->Load({});
        ads.Pump();
        ad->Show();
        // The full 3 s of the ad. It closes by itself here, as playerCloses is not set.
        ads.Pump(3.0);
        EXPECT_EQ(r.Calls(), c.calls) << static_cast<int>(c.outcome);
        EXPECT_FALSE(ad->IsLoaded());  // a shown ad is used up
        EXPECT_FALSE(ads.Overlay().visible);
    }
}

TEST(SimulatedAds, OverlayCountsDownAndPlayerCloseForfeitsTheReward) {
    SimulatedAdsConfig cfg;
    cfg.adSeconds = 5.0;
    // Keeps the ad up until CloseOverlay is called, even after the countdown has run out.
    cfg.playerCloses = true;
    SimulatedAds ads(AdDelivery::Manual, cfg);
    Recorder r;
    auto ad = ads.CreateRewardedAd("unit", RecordRewarded(r));
    ad->Load({});
    ads.Pump();
    ad->Show();
    // 2 of the 5 s are over, so 3 are left and closing now earns no reward.
    ads.Pump(2.0);
    AdOverlayState s = ads.Overlay();
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.kind, AdOverlayKind::Rewarded);
    EXPECT_DOUBLE_EQ(s.secondsLeft, 3.0);
    EXPECT_TRUE(ads.CloseOverlay());
    // The closed callback is delivered by pumping. With the overlay gone, a second CloseOverlay
    // has nothing to close and returns false.
    ads.Pump();
    EXPECT_FALSE(ads.Overlay().visible);
    EXPECT_FALSE(ads.CloseOverlay());
    EXPECT_EQ(r.Calls(), (std::vector<std::string>{"loaded", "opening", "closed"}));

    // Waiting out the countdown earns the reward; the ad stays until closed.
    ad->Load({});
    ads.Pump();
    ad->Show();
    // One second more than the ad lasts: the time left stops at 0 and does not go negative.
    ads.Pump(6.0);
    EXPECT_TRUE(ads.Overlay().visible);
    EXPECT_DOUBLE_EQ(ads.Overlay().secondsLeft, 0.0);
    ads.CloseOverlay();
    ads.Pump();
    EXPECT_EQ(r.Calls().back(), "closed");
    EXPECT_EQ(r.Calls()[r.Calls().size() - 2], "reward:coins");
}

TEST(SimulatedAds, VideoResults) {
    struct Case {
        const char* placement;
        bool ready;
        bool closeEarly;
        ShowResult configured;
        ShowResult expected;
    };
    // Closing early turns a configured Finished into Skipped. A placement that is not ready or not
    // known gives Failed, whatever result is configured.
    const Case cases[] = {
        {kVideoPlacement, true, false, ShowResult::Finished, ShowResult::Finished},
        {kVideoPlacement, true, true, ShowResult::Finished, ShowResult::Skipped},
        {kRewardedVideoPlacement, true, false, ShowResult::Failed, ShowResult::Failed},
        {kRewardedVideoPlacement, false, false, ShowResult::Finished, ShowResult::Failed},
        {"unknown", true, false, ShowResult::Finished, ShowResult::Failed},
    };
    for (const Case& c : cases) {
        SimulatedAdsConfig cfg;
        // Both placements get the same readiness, so each case needs a single flag.
        cfg.videoReady = cfg.rewardedVideoReady = c.ready;
        cfg.videoResult = c.configured;
        cfg.adSeconds = 4.0;
        cfg.playerCloses = c.closeEarly;
        SimulatedAds ads(AdDelivery::Manual, cfg);
        ads.Initialize(std::string("game-1"));
        EXPECT_EQ(ads.IsReady(c.placement), c.ready && std::string(c.placement) != "unknown");
        std::vector<ShowResult> results;
        ads.Show(c.placement, [&](ShowResult res) { results.push_back(res); });
        // Closes after 1 of the 4 s, well before the countdown ends.
        if (c.closeEarly) {
            ads.Pump(1.0);
            ads.CloseOverlay();
        }
        // Lets an untouched video run to its end and delivers the result of one closed early.
        ads.Pump(4.0);
        // Each show must answer exactly once, also when no video could be played.
        ASSERT_EQ(results.size(), 1u) << c.placement;
        EXPECT_EQ(results[0], c.expected) << c.placement;
    }
}

TEST(SimulatedAds, BannerStripsFollowShowHideAndDestroy) {
    SimulatedAds ads;
    int loads = 0;
    auto top = ads.CreateBanner("b", BannerSize::Smart, AdPosition::Top, {[&] { ++loads; }, {}});
    auto bottom = ads.CreateBanner("b", BannerSize::AnchoredAdaptiveFullWidth, AdPosition::Bottom,
                                   {[&] { ++loads; }, {}});
    top->Load({});
    bottom->Load({});
    EXPECT_FALSE(ads.Overlay().topBannerVisible);  // not loaded yet
    // Loads finish on a pump, so the strips appear now, without a call to Show.
    ads.Pump();
    EXPECT_EQ(loads, 2);
    bottom->Hide();
    EXPECT_TRUE(ads.Overlay().topBannerVisible);
    EXPECT_FALSE(ads.Overlay().bottomBannerVisible);
    bottom->Show();
    EXPECT_TRUE(ads.Overlay().bottomBannerVisible);
    top->Destroy();
    EXPECT_FALSE(ads.Overlay().topBannerVisible);
    // Letting go of the handle takes the strip away just as Destroy does.
    bottom.reset();
    EXPECT_FALSE(ads.Overlay().bottomBannerVisible);
}

TEST(SimulatedAds, DroppedHandleGetsNoCallback) {
    SimulatedAdsConfig cfg;
    cfg.interstitial.loadLatency = 1.0;
    SimulatedAds ads(AdDelivery::Manual, cfg);
    Recorder r;
    auto ad = ads.CreateInterstitial("unit", RecordInterstitial(r));
    ad->Load({});
    ad.reset();
    // Twice the latency, so the load would have completed if the handle were still there.
    ads.Pump(2.0);
    EXPECT_TRUE(r.Calls().empty());
}

TEST(SimulatedAds, WorkerThreadDeliversMobileCallbacksOffTheMainThreadAndVideoResultsOnIt) {
    SimulatedAds ads(AdDelivery::WorkerThread);
    Recorder r;
    auto ad = ads.CreateInterstitial("unit", RecordInterstitial(r));
    ad->Load({});
    // No Pump is called while waiting, so the callback has to come from the worker. The wait gives
    // up after about 2 s.
    for (int i = 0; i < 2000 && r.Calls().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(r.Calls(), std::vector<std::string>{"loaded"});
    EXPECT_NE(r.threads[0], std::this_thread::get_id());

    ads.Initialize(std::string("game"));
    std::atomic<int> results{0};
    std::thread::id resultThread;
    ads.Show(kVideoPlacement, [&](ShowResult) {
        resultThread = std::this_thread::get_id();
        ++results;
    });
    // The video result waits for Pump even with a worker thread, so it runs on the thread that
    // pumps.
    for (int i = 0; i < 2000 && results == 0; ++i) {
        ads.Pump();  // the main thread's turn
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(results, 1);
    EXPECT_EQ(resultThread, std::this_thread::get_id());
}

TEST(SimulatedAds, WhileAliveDropsTheResultOfAGoneCaller) {
    SimulatedAds ads;
    ads.Initialize(std::string("game"));
    auto owner = std::make_unique<Object>();
    int results = 0;
    // Ties the callback to the owner: once that is destroyed, the result is dropped and the
    // callback does not run.
    ads.Show(kRewardedVideoPlacement, WhileAlive(*owner, [&](ShowResult) { ++results; }));
    owner.reset();  // the caller's scene went away while the video played
    ads.Pump();
    EXPECT_EQ(results, 0);
}

}  // namespace
}  // namespace eng
