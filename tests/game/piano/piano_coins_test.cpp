// The main piano's coin timer and its back button (pay, then leave for the
// mini-game menu directly or through the ads service).
#include <gtest/gtest.h>


#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "game/core/state/player_prefs_key.h"
#include "game/piano/phone_orient_changer.h"
#include "game/piano/piano_layout.h"
#include "game/piano/piano_touch_script.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "tests/game/piano/piano_test_support.h"
#include "tests/support/simulated_ads_fixture.h"

namespace {

// The smallest scene the piano needs here: one object with the orientation changer and the script,
// with a single instrument clip.
void BuildCoinsPiano() {
    eng::GameObject* go = eng::GameObject::Create("Piano");
    go->AddComponent<PhoneOrientChanger>();
    go->AddComponent<PianoTouchScript>()->Instrument1 = piano_test::Clip(1);
}
// Registers the builder under the name that SetUp loads.
PG_SCENE("PianoTest_Coins", BuildCoinsPiano);

// Time is fed in by stepping the engine, and a coin falls due for each 20 seconds. Tests compare
// the script's own count with the saved balance, since coins reach the balance only when paid.
class PianoCoinsTest : public SimulatedAdsTest {
protected:
    void SetUp() override {
        // The base has to set up the engine first; without it no scene can be loaded.
        SimulatedAdsTest::SetUp();
        LoadScene("PianoTest_Coins");
        piano = eng::FindObjectOfType<PianoTouchScript>();
        ASSERT_NE(piano, nullptr);
    }
    void ClickBack() {
        // BackButtonRect gives the button before scaling, so its centre is multiplied by f to find
        // it on the screen. Using the layout functions themselves keeps the click on the button
        // when the layout changes.
        const float f = piano::BackButtonScale(eng::Screen::width(), piano->_screensize);
        const eng::Rect r = piano::BackButtonRect(piano->_screensize, piano->_buttonsize, piano->_buttonpos.y);
        const glm::vec2 centre{f * r.center().x + 1, f * r.center().y + 1};
        eng::ScriptedInput::TouchDown(0, piano_test::ToTouch(centre));
        engine->Step();
        eng::ScriptedInput::TouchUp(0);
        engine->Step();
    }
    // The menu opens when the build has it; otherwise the scene stays and
    // the load is logged as missing.
    void ExpectLeftForTheMenu(const eng::LogCapture& log) {
        // The log passed in must have been opened before the click, or the missing-scene message
        // would already be gone.
        if (eng::SceneManager::Has("Games")) {
            EXPECT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetActiveScene().name == "Games"; }, 30));
        } else {
            engine->RunFrames(5);
            EXPECT_TRUE(log.Contains("Scene \"Games\" is not in the build"));
            EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "PianoTest_Coins");
        }
    }
    MobileAdsManager* StartAdsService(const eng::SimulatedAdsConfig& config = {}) {
        InstallAds(config);
        return CreateAdsManager("MobileAds");
    }

    PianoTouchScript* piano = nullptr;
};

TEST_F(PianoCoinsTest, FiftyNineSecondsEarnTwoCoinsWhichTheBackButtonPays) {
    const int saved = PlayerPrefsKey::GetGameCoins();
    // 590 steps of 0.1 s make 59 s: two full spans of 20 s, and a third that falls short.
    for (int i = 0; i < 590; ++i) engine->Step(0.1);  // no finger on the screen: the timer runs anyway
    EXPECT_EQ(piano->CoinCount(), 2);
    eng::LogCapture log;
    ClickBack();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), saved + 2);
    ExpectLeftForTheMenu(log);
}

TEST_F(PianoCoinsTest, TimePastTwentySecondsIsDroppedNotCarriedOver) {
    // A frame's time is capped by this limit, so it is raised to let a single step stand for many
    // seconds.
    engine->clock().maximumDeltaTime = 30;
    engine->Step(19.9 - piano->SecondsTowardsCoin());  // the scene's first frame counted too
    EXPECT_EQ(piano->CoinCount(), 0);
    EXPECT_NEAR(piano->SecondsTowardsCoin(), 19.9f, 1e-4f);
    // 19.9 + 0.5 passes 20 and earns a coin; the timer then restarts from 0, not from 0.4.
    engine->Step(0.5);
    EXPECT_EQ(piano->CoinCount(), 1);
    EXPECT_EQ(piano->SecondsTowardsCoin(), 0.0f);
    // With 0.4 s carried over this would reach 20.3 and earn a second coin, so a count of 1 shows
    // the rest was dropped.
    engine->Step(19.9);
    EXPECT_EQ(piano->CoinCount(), 1);
}

TEST_F(PianoCoinsTest, EarnCoinPaysTheWholeCountEachTime) {
    const int saved = PlayerPrefsKey::GetGameCoins();
    engine->clock().maximumDeltaTime = 30;
    engine->Step(20);
    piano->EarnCoin();
    piano->EarnCoin();
    // EarnCoin leaves the count at 1 and pays it again on the second call. Paying only once is
    // therefore up to EndLittleGame, tested next.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), saved + 2);
    EXPECT_EQ(piano->CoinCount(), 1);
}

// The scene changes a frame (or an ad) later; clicking back again meanwhile
// asks to leave again but pays nothing more.
TEST_F(PianoCoinsTest, LeavingTwiceBeforeTheSceneChangesPaysOnce) {
    const int saved = PlayerPrefsKey::GetGameCoins();
    engine->clock().maximumDeltaTime = 30;
    engine->Step(20);
    eng::LogCapture log;
    piano->EndLittleGame();
    piano->EndLittleGame();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), saved + 1);
    if (!eng::SceneManager::Has("Games")) {
        // Both calls ask for the scene, so the missing scene is logged twice although the coin is
        // paid once.
        EXPECT_EQ(log.Count("Scene \"Games\" is not in the build"), 2);
    }
}

TEST_F(PianoCoinsTest, WithTheAdsServiceButNoAdReadyTheMenuLoadsAtOnce) {
    eng::SimulatedAdsConfig config;
    // Keeps an interstitial from becoming ready, which the assertion below confirms before the
    // click relies on it.
    config.videoReady = false;
    MobileAdsManager* service = StartAdsService(config);
    engine->Step();
    ASSERT_TRUE(MobileAdsManager::Instance);
    ASSERT_FALSE(service->IsInterstitialReady());
    const int saved = PlayerPrefsKey::GetGameCoins();
    engine->clock().maximumDeltaTime = 30;
    engine->Step(20);
    eng::LogCapture log;
    ClickBack();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), saved + 1);
    // The service is told the target scene even when there is no ad to show first.
    EXPECT_EQ(service->NextSceneName, "Games");
    ExpectLeftForTheMenu(log);
}

TEST_F(PianoCoinsTest, WithAnInterstitialReadyTheMenuWaitsForTheAdToClose) {
    MobileAdsManager* service = StartAdsService();
    // Two rounds of ad progress and engine frames bring the interstitial to ready, as asserted
    // below.
    for (int i = 0; i < 2; ++i) {
        ads->Pump();
        engine->Step();
    }
    ASSERT_TRUE(service->IsInterstitialReady());
    const int saved = PlayerPrefsKey::GetGameCoins();
    eng::LogCapture log;
    ClickBack();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), saved);  // nothing earned yet, nothing lost
    EXPECT_EQ(ads->Overlay().kind, eng::AdOverlayKind::Interstitial);
    engine->RunFrames(5);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "PianoTest_Coins");
    // While the ad is open the load must not even be tried. In a build without the menu scene, an
    // early try would show up only in this log.
    EXPECT_FALSE(log.Contains("\"Games\""));
    ads->Pump();  // the ad's countdown ends and it closes
    ExpectLeftForTheMenu(log);
}

TEST_F(PianoCoinsTest, ADestroyedAdsServiceCountsAsAbsent) {
    // Inside this test `ads` is the manager component and hides the fixture's member of that name.
    MobileAdsManager* ads = StartAdsService();
    engine->Step();
    eng::Destroy(ads->gameObject());
    // The step lets the destruction take effect, after which Instance tests as false and the back
    // button loads the menu directly.
    engine->Step();
    ASSERT_FALSE(MobileAdsManager::Instance);
    eng::LogCapture log;
    ClickBack();
    ExpectLeftForTheMenu(log);
}

}  // namespace
