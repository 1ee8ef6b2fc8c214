/*
 * Plays the loading screen frame by frame and checks how the bar, the scene load and the
 * interstitial depend on one another. Small scenes registered here hold a loader subclass that
 * exposes its load operation. StartLoader sets how many frames a load takes and opens the loader
 * scene; RunLoader then pumps the ads and steps the engine until the loader is destroyed with its
 * scene, and returns one record per frame for the tests to examine. The ad tests call ReadyAds
 * before the loader starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "game/core/start/loading_scene_manager.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/game/core/start/front_door_fixture.h"

namespace {

constexpr const char* kLoaderScene = "LoadingTest_Loader";
constexpr const char* kTargetScene = "LoadingTest_Target";
constexpr const char* kIdleScene = "LoadingTest_Idle";

// A loader of the test's target scene, with its load operation in view.
class TestLoader : public LoadingSceneManager {
    PG_COMPONENT(TestLoader, LoadingSceneManager)
public:
    // The default target lets a loader work without further setup; BuildLoader replaces it, with
    // an empty name for the idle scene.
    TestLoader() { _sceneToLoad = kTargetScene; }
    void SetSceneToLoad(const std::string& name) { _sceneToLoad = name; }
    const std::shared_ptr<eng::AsyncOperation>& op() const { return _asyncOperation; }
};

void BuildLoader(const char* sceneToLoad) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* barGo = eng::GameObject::Create("Bar", canvas->transform());
    auto* bar = barGo->AddComponent<eng::Image>();
    bar->type = eng::Image::Type::Filled;
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<TestLoader>();
    // Name and bar are set while the scene is being built, before the loader's first frame uses
    // them.
    loader->SetSceneToLoad(sceneToLoad);
    loader->LoadingProgressBar = bar;
}
PG_SCENE(kLoaderScene, [] { BuildLoader(kTargetScene); });
PG_SCENE(kIdleScene, [] { BuildLoader(""); });
PG_SCENE(kTargetScene, [] {});

class LoadingScreenTest : public FrontDoorTest {
protected:
    // One frame of the loading screen.
    struct Frame {
        double time;
        float fill;
        std::string scene;
        bool adShown;
    };

    TestLoader* StartLoader(int asyncLoadFrames) {
        // AsyncLoadFrames hands out a reference to an engine-wide setting. It has to be written
        // before the scene loads, as the loader may begin its load in its first frame.
        eng::SceneManager::AsyncLoadFrames() = asyncLoadFrames;
        LoadScene(kLoaderScene);
        return eng::FindObjectOfType<TestLoader>();
    }
    // Frames until the target scene takes over, recording each loading frame.
    std::vector<Frame> RunLoader(eng::Ptr<TestLoader> loader, int maxFrames = 600) {
        std::vector<Frame> frames;
        for (int i = 0; i < maxFrames && loader; ++i) {
            // Recorded before the step, so the last entry shows the loader as it was just before
            // the target scene replaced it and emptied the pointer.
            frames.push_back({eng::Time::time(), loader->fill(),
                              eng::SceneManager::GetActiveScene().name,
                              loader->interstitialShown()});
            EXPECT_EQ(loader->LoadingProgressBar->fillAmount, loader->fill());
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return frames;
    }
};

TEST_F(LoadingScreenTest, ApproachMovesTowardTheTargetNeverPastIt) {
    struct Case {
        float from, to, amount, result;
    };
    // The cases go both ways and include overshoot: 0.9 toward 1 by 0.3 would give 1.2 and stops
    // at 1, while 0.6 toward 0.5 by 0.3 would give 0.3 and stops at 0.5. An amount of 0 changes
    // nothing.
    for (const Case c :
         {Case{0, 1, 0.3f, 0.3f}, Case{0.9f, 1, 0.3f, 1}, Case{1, 0.5f, 0.2f, 0.8f},
          Case{0.6f, 0.5f, 0.3f, 0.5f}, Case{0.5f, 0.5f, 1, 0.5f}, Case{0.2f, 0.7f, 0, 0.2f}})
        EXPECT_FLOAT_EQ(LoadingSceneManager::Approach(c.from, c.to, c.amount), c.result)
            << c.from << " -> " << c.to << " by " << c.amount;
}

TEST_F(LoadingScreenTest, ALoadReadyAtOnceStillTakesHalfASecondAndActivatesOnlyOnAFullBar) {
    TestLoader* loader = StartLoader(1);
    const double start = eng::Time::time();
    const std::vector<Frame> frames = RunLoader(loader);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kTargetScene);

    const double step = engine->config().frameStep;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].fill, frames[i - 1].fill);
        // A bar that takes half a second fills at 2 per second, so one frame may add at most 2 *
        // step, about 0.033 at 60 frames per second. A larger jump would mean that the bar follows
        // the load directly.
        EXPECT_LE(frames[i].fill - frames[i - 1].fill, 2 * step + 1e-4) << "frame " << i;
        EXPECT_EQ(frames[i].scene, kLoaderScene);
    }
    // The scene takes over right after the bar is exactly full, not before.
    EXPECT_EQ(frames.back().fill, 1.0f);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_LT(frames[i].fill, 1.0f);
    EXPECT_GE(frames.back().time - start, 0.5 - 1e-6);
    // Three frames of slack cover the start of the load and the switch of scenes.
    EXPECT_LE(frames.back().time - start, 0.5 + 3 * step);
}

TEST_F(LoadingScreenTest, TheReadySceneIsHeldUntilTheBarIsFull) {
    TestLoader* loader = StartLoader(3);
    loader->ProgressBarSpeed = 0.5f;  // a 2-second bar
    engine->RunSeconds(1.0);
    ASSERT_TRUE(loader->op());
    // Progress stops at 0.9 while activation is not allowed; the last tenth belongs to the
    // activation itself. The load needed just 3 frames, so after a second it is the bar that holds
    // the scene back.
    EXPECT_FLOAT_EQ(loader->op()->progress, 0.9f);
    EXPECT_FALSE(loader->op()->allowSceneActivation);
    EXPECT_FALSE(loader->op()->isDone);
    EXPECT_NEAR(loader->fill(), 0.5f, 0.02f);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kLoaderScene);

    // 2.1 s in total, just past the 2 s the bar needs.
    engine->RunSeconds(1.1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kTargetScene);
}

TEST_F(LoadingScreenTest, OneInterstitialWhenTheBarPassesHalfRaisesTheRoomAdCounter) {
    ReadyAds();
    ASSERT_TRUE(MobileAdsManager::Instance->IsInterstitialReady());
    const std::vector<Frame> frames = RunLoader(StartLoader(1));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kTargetScene);
    // Closed and loaded again during the load, it is still shown only once.
    EXPECT_EQ(ads->Stats().interstitialShows, 1);
    // The first load comes from ReadyAds and the second follows the closing, so an ad is ready
    // again while the bar is still filling.
    EXPECT_EQ(ads->Stats().interstitialLoads, 2);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
    // It goes up on the first frame whose fill reaches half.
    std::size_t half = 0;
    while (half < frames.size() && frames[half].fill < 0.5f) ++half;
    ASSERT_LT(half, frames.size());
    // Guards the half - 1 below: half is unsigned and would wrap around at 0.
    ASSERT_GT(half, 0u);
    EXPECT_TRUE(frames[half].adShown);
    EXPECT_FALSE(frames[half - 1].adShown);
}

TEST_F(LoadingScreenTest, AnInterstitialReadyOnlyAfterHalfIsStillShownOnce) {
    Configure([](auto& c) { c.interstitial.loadLatency = 100; });
    ReadyAds();
    eng::Ptr<TestLoader> loader = StartLoader(1);
    // At 2 per second the bar stands near 0.7, past half but not yet full. RunSeconds does not
    // pump the ads, so the interstitial is still not loaded.
    engine->RunSeconds(0.35);
    ASSERT_TRUE(loader);
    EXPECT_GT(loader->fill(), 0.5f);
    EXPECT_FALSE(loader->interstitialShown());

    // One pump covers the whole latency of 100 at once; the step after it lets the loader notice
    // the ad.
    ads->Pump(100);  // the interstitial loads
    engine->Step();
    EXPECT_TRUE(loader->interstitialShown());
    RunLoader(loader);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kTargetScene);
    EXPECT_EQ(ads->Stats().interstitialShows, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
}

TEST_F(LoadingScreenTest, WithoutAdsTheLoadGoesOnAndCountsNoAd) {
    // ReadyAds is left out, so the loader has no ad to show and must not wait for one.
    RunLoader(StartLoader(1));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kTargetScene);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 0);
}

TEST_F(LoadingScreenTest, NoSceneToLoadLeavesAnEmptyBarAndNothingLoading) {
    LoadScene(kIdleScene);
    TestLoader* loader = eng::FindObjectOfType<TestLoader>();
    engine->RunSeconds(1.0);
    EXPECT_EQ(loader->fill(), 0.0f);
    // With an empty scene name no operation is created, so the pointer stays empty.
    EXPECT_FALSE(loader->op());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kIdleScene);
}

}  // namespace
