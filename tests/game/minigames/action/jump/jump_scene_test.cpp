/*
 * Loads the real jump scene and checks what crosses its borders: coins carried from one load to
 * the next, and the wait between loading and the first jump. The coin counter outlives a scene
 * load, so the tests look at both the surviving object and the saved total.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/jump/pieces.h"
#include "game/minigames/action/jump/round.h"
#include "game/minigames/action/jump/services.h"
#include "game/minigames/action/jump/ui.h"
#include "tests/support/engine_fixture.h"

namespace GameJump {
namespace {

class JumpSceneTest : public EngineTest {};

TEST_F(JumpSceneTest, CoinsLeftUnpaidByAnotherWayOutArePaidAtTheNextExit) {
    eng::Prefs::SetInt("GameCoins", 10);
    LoadScene("GameJump");
    ASSERT_TRUE(CoinManager::Instance);
    // Held across the second load to prove that the same counter survives, not a new one with
    // equal coins.
    const eng::Ptr<CoinManager> counter = CoinManager::Instance;
    counter->AddCoins(2);
    LoadScene("GameJump");  // left without the restart or exit buttons
    engine->Step();
    ASSERT_TRUE(CoinManager::Instance);
    EXPECT_EQ(CoinManager::Instance.get(), counter.get());  // the later copy removed itself
    EXPECT_EQ(eng::FindObjectsOfType<CoinManager>().size(), 1u);
    EXPECT_EQ(counter->Coins, 2);
    auto* ui = eng::FindObjectOfType<UIManager>();
    ASSERT_TRUE(ui);
    ui->ExitLittleGame();
    // The first press moves the coins to the saved total, 10 + 2 = 12, and empties the counter, so
    // the second has nothing to add.
    ui->ExitLittleGame();  // pressed twice: paid once
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 12);
    EXPECT_EQ(counter->Coins, 0);
    // The change of scene is not immediate, so a few frames pass before the active scene is read.
    engine->RunFrames(5);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
}

TEST_F(JumpSceneTest, ThePlayButtonReleasesTheFigureOntoTheStartPlatform) {
    LoadScene("GameJump");
    auto* ui = eng::FindObjectOfType<UIManager>();
    auto* manager = eng::FindObjectOfType<GameJumpManager>();
    ASSERT_TRUE(ui && manager && manager->playerController);
    engine->RunSeconds(1.5);
    EXPECT_TRUE(ui->panelpause->activeSelf());  // the rows are ready: the start panel
    EXPECT_EQ(manager->leftSpawnerList.size(), 3u);
    EXPECT_EQ(manager->rightSpawnerList.size(), 3u);
    EXPECT_TRUE(manager->playerController->touchDisable);
    ui->HandlePlayButton();
    // Two seconds cover the drop onto the platform, where the figure's centre rests at about 0.5.
    engine->RunSeconds(2.0);
    EXPECT_FALSE(manager->playerController->touchDisable);
    EXPECT_NEAR(manager->playerController->transform()->position().y, 0.5f, 0.1f);
    EXPECT_FALSE(manager->gameOver);
}

}  // namespace
}  // namespace GameJump
