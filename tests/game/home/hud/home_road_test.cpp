// The road of one run, as the program plays it: start screen, loading
// screen, the home, a room, the menu and back to that room, all by touches.
#include <gtest/gtest.h>

#include "engine/app/runner.h"
#include "engine/store/store.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class HomeRoadTest : public HomeTest {};

TEST_F(HomeRoadTest, FromTheStartScreenToTheLivingRoomTheMenuAndBackToTheLivingRoom) {
    if (auto& created = eng::GetProgramHooks().onEngineCreated) created(*engine);
    eng::SceneManager::LoadScene("Main");
    ASSERT_TRUE(RunUntilScene("GameScene"));
    // The loading screen's interstitial counts as a room-change ad.
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
    const int adsSoFar = ads->Stats().interstitialShows;
    for (int i = 0; i < 40; ++i) {
        ads->Pump(engine->config().frameStep);
        engine->Step();
    }
    ASSERT_TRUE(UIHUD::instance);
    EXPECT_EQ(RoomsOn(*UIHUD::instance), Only("CameraOutDoor"));

    Press("ButtonInDoor");
    EXPECT_EQ(RoomsOn(*UIHUD::instance), Only("CameraLivingRoom")) << "one change: too soon for an ad";
    EXPECT_EQ(UIHUD::instance->labelDeco->text, "LivingRoom");

    Press("ButtonGames");
    ASSERT_TRUE(RunUntilScene("Games", 60));
    EXPECT_EQ(ads->Stats().interstitialShows, adsSoFar) << "no ad on the first trip of a run";
    EXPECT_EQ(eng::Prefs::GetString("PreviousScene", ""), "GameScene");
    engine->Step();
    Press("ButtonExit");
    ASSERT_TRUE(RunUntilScene("GameScene", 200));
    ASSERT_TRUE(UIHUD::instance);
    EXPECT_EQ(RoomsOn(*UIHUD::instance), Only("CameraLivingRoom"));
    EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 1) << "coming back counts no change";
}

}  // namespace
