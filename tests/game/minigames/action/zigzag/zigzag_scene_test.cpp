#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/zigzag/zir_game_controller.h"
#include "game/minigames/action/zigzag/zir_player.h"
#include "tests/support/engine_fixture.h"

namespace {

class ZigzagSceneTest : public EngineTest {
protected:
    void Open() {
        LoadScene("GameZigzag");
        game = eng::FindObjectOfType<ZIRGameController>();
        ASSERT_TRUE(game);
        van = game->playerObjects.at(0).get();
        ASSERT_TRUE(van);
    }
    ZIRGameController* game = nullptr;
    eng::GameObject* van = nullptr;
};

TEST_F(ZigzagSceneTest, TheVanDrivesUpTheFirstStretchAndCrashesWhenItMissesTheTurn) {
    Open();
    engine->RunSeconds(1.0);
    EXPECT_EQ(van->transform()->position().z, 0.0f);  // waiting on the start panel
    game->Unpause();
    engine->RunSeconds(2.0);
    ASSERT_TRUE(van->activeSelf()) << "crashed at " << van->transform()->position().x << ", "
                                   << van->transform()->position().z;
    EXPECT_NEAR(van->transform()->position().z, 6.0f, 0.3f);
    EXPECT_NEAR(van->transform()->position().x, 0.0f, 0.01f);
    engine->RunSeconds(1.5);  // no tap: on past the turn into its kerb
    EXPECT_FALSE(van->activeSelf());
    engine->RunSeconds(2.5);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_TRUE(game->gameresultCanvas->activeSelf());
}

}  // namespace

namespace {

TEST_F(ZigzagSceneTest, ATapInTheTurnTakesTheVanAlongTheNextStretch) {
    Open();
    game->Unpause();
    engine->RunSeconds(2.55);
    game->TurnPlayer();
    engine->RunSeconds(0.6);
    ASSERT_TRUE(van->activeSelf()) << "crashed at " << van->transform()->position().x << ", "
                                   << van->transform()->position().z;
    EXPECT_GT(van->transform()->position().x, 1.0f);
    EXPECT_NEAR(van->transform()->eulerAngles().y, 90.0f, 0.5f);
}

}  // namespace

namespace {

TEST_F(ZigzagSceneTest, APressAnywhereOnTheScreenTurnsTheVan) {
    Open();
    game->Unpause();
    engine->Step();
    eng::ScriptedInput::PointerDown({270, 150});
    engine->Step();
    eng::ScriptedInput::PointerUp({270, 150});
    engine->Step();
    EXPECT_EQ(van->GetComponent<Zigzag::ZIRPlayer>()->turnDirection, 90.0f);
}

}  // namespace
