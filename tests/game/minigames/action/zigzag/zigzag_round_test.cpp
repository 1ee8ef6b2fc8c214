/*
 * Checks the rules of a zigzag round: score, speed, turning, restarting, paying out, continuing
 * after an ad, and the shop. Most tests use Build, which wires a controller, a van and two panels
 * in code and steps once so that they start; the payout test loads the real scene instead. A built
 * round does not run until Unpause, so turns and movement are expected only after it. Tests call
 * the controller's methods directly and read its fields, the time scale and the saved prefs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/physics3d/collider.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/zigzag/zir_game_controller.h"
#include "game/minigames/action/zigzag/zir_parts.h"
#include "game/minigames/action/zigzag/zir_player.h"
#include "tests/support/simulated_ads_fixture.h"

namespace {

using Zigzag::ZIRPlayer;

class ZigzagRoundTest : public SimulatedAdsTest {
protected:
    // A controller with one vehicle and a result panel, no road.
    void Build(const std::function<void()>& configure = {}) {
        eng::GameObject* go = eng::GameObject::Create("GameController");
        // The block test sends its score change to the object with this tag.
        go->tag = "GameController";
        game = go->AddComponent<ZIRGameController>();
        vanGo = eng::GameObject::Create("Van");
        vanGo->tag = "Player";
        van = vanGo->AddComponent<ZIRPlayer>();
        van->speed = 2.0f;
        game->playerObjects = {vanGo};
        game->gameresultCanvas = eng::GameObject::Create("Result");
        game->pauseCanvas = eng::GameObject::Create("Pause");
        game->label_coin = eng::GameObject::Create("Coins")->AddComponent<eng::UILabel>();
        if (configure) configure();
        // The first step runs the components' start-up, which already writes the coin label, so
        // the fields above must be wired before it.
        engine->Step();
    }
    ZIRGameController* game = nullptr;
    eng::GameObject* vanGo = nullptr;
    ZIRPlayer* van = nullptr;
};

TEST_F(ZigzagRoundTest, ScoreEventsCountCoinsAndSpeedUpOncePerStep) {
    Build();
    EXPECT_EQ(game->coin, 1);  // the set-up's zero change counts
    EXPECT_EQ(game->label_coin->text, "1");
    game->Unpause();
    // Four changes make 400 and leave the speed alone; the fifth reaches 500, adds 0.1 to the
    // speed and brings increaseCount back to 0.
    for (int i = 0; i < 4; ++i) game->ChangeScore(100);
    EXPECT_FLOAT_EQ(game->gameSpeed, 1.0f);
    game->ChangeScore(100);
    EXPECT_FLOAT_EQ(game->gameSpeed, 1.1f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.1f);
    EXPECT_EQ(game->increaseCount, 0);
    game->ChangeScore(1200);  // one speed-up for a big change
    EXPECT_FLOAT_EQ(game->gameSpeed, 1.2f);
    // One step of 500 is taken from 1200 and 700 stays, although that would cover another step.
    EXPECT_EQ(game->increaseCount, 700);
    // A call counts one coin whatever its size: 1 from the set-up, 5 calls of 100 and 1 of 1200
    // make 7.
    EXPECT_EQ(game->coin, 7);
    // The best is saved the moment it is beaten.
    EXPECT_EQ(eng::Prefs::GetInt(eng::SceneManager::GetActiveScene().name + "_HighScore"), 1700);
}

TEST_F(ZigzagRoundTest, TapsTurnOnlyWhileRunningAndCycleTheHeadings) {
    Build();
    game->TurnPlayer();  // before the first start: nothing
    EXPECT_EQ(van->turnDirection, 0.0f);
    game->Unpause();
    game->TurnPlayer();
    EXPECT_EQ(van->turnDirection, 90.0f);
    game->TurnPlayer();
    EXPECT_EQ(van->turnDirection, 0.0f);
    game->Pause();
    game->TurnPlayer();
    EXPECT_EQ(van->turnDirection, 0.0f);
    game->Unpause();
    game->turnDirections.clear();  // an empty list flips between 0 and 90
    game->TurnPlayer();
    EXPECT_EQ(van->turnDirection, 90.0f);
}

TEST_F(ZigzagRoundTest, TheVanSnapsCloseHeadingsTurnsFarOnesAndStandsStillWhilePaused) {
    Build();
    // The van is 2 degrees short of its heading, close enough to be set on it in a single frame.
    vanGo->transform()->SetEulerAngles({0, 88, 0});
    van->SetTurn(90);
    game->Unpause();
    engine->Step();
    EXPECT_NEAR(vanGo->transform()->eulerAngles().y, 90.0f, 1e-3f);
    vanGo->transform()->SetEulerAngles({0, 0, 0});
    van->SetTurn(90);
    engine->Step();  // frame time x turn speed reaches 1: the whole turn in one frame
    EXPECT_NEAR(vanGo->transform()->eulerAngles().y, 90.0f, 1e-3f);
    game->Pause();
    // The position is taken after Pause and compared exactly, so even a small drift during the
    // half second fails.
    const glm::vec3 at = vanGo->transform()->position();
    engine->RunSeconds(0.5);
    EXPECT_EQ(vanGo->transform()->position(), at);
}

TEST_F(ZigzagRoundTest, ARestartPositionStepsBackAlongTheWayItCame) {
    Build();
    vanGo->transform()->SetLocalPosition({4, 0, 7});
    // The argument is the heading the van will take next, and it steps back one unit along the
    // other axis. For 90 it came along z, so 7 becomes 6; for 0 it came along x, so 4 becomes 3.
    van->SetRestartposition(90);
    EXPECT_EQ(vanGo->transform()->localPosition(), glm::vec3(4, 0, 6));
    vanGo->transform()->SetLocalPosition({4, 0, 7});
    van->SetRestartposition(0);
    EXPECT_EQ(vanGo->transform()->localPosition(), glm::vec3(3, 0, 7));
}

TEST_F(ZigzagRoundTest, LeavingAndRestartingPayTheRunsCoinsOnce) {
    // With the purse emptied, the total read later is the run's pay alone.
    eng::Prefs::SetInt("GameCoins", 0);
    LoadScene("GameZigzag");
    game = eng::FindObjectOfType<ZIRGameController>();
    ASSERT_TRUE(game);
    // A change of 0 still counts a coin, and the scene's start has already counted one, so 36
    // calls make 37.
    for (int i = 0; i < 36; ++i) game->ChangeScore(0);  // 37 coins
    game->GameMainRestart();
    game->ExitLittleGame();  // a second way out of the same run
    // The three exits come before any frame has run, so all of them act on the same run. The purse
    // must hold 37, not 74 or 111.
    game->GameMainRestart();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 37);
    engine->RunFrames(3);
    // The reload replaces the controller, so it is looked up again rather than read through game.
    auto* fresh = eng::FindObjectOfType<ZIRGameController>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->coin, 1);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // the new run waits on its start panel
}

TEST_F(ZigzagRoundTest, TheExitQuestionEndsTheRunAtOnceThoughPaused) {
    Build();
    game->Unpause();
    game->ButtonIsExitGame();
    EXPECT_TRUE(game->isPaused);
    game->ButtonYes();
    // Two frames must be enough here, without the wait that comes between a crash and the result.
    engine->RunFrames(2);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_TRUE(game->gameresultCanvas->activeSelf());
    // On the result panel the back key pays and leaves.
    eng::Prefs::SetInt("GameCoins", 0);
    // The same call that opened the question earlier now pays, because the round is over. The 1
    // coin is the one counted at set-up.
    game->ButtonIsExitGame();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 1);
}

TEST_F(ZigzagRoundTest, AContinueNeedsAFinishedAdAndPutsTheVanBackPaused) {
    const struct {
        const char* name;
        eng::ShowResult result;
        bool resumed;
    } cases[] = {{"finished", eng::ShowResult::Finished, true}, {"skipped", eng::ShowResult::Skipped, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so nothing from the first ad reaches the second. Build
        // then replaces the pointers to the old objects.
        RestartEngine(true);
        Configure([&](eng::SimulatedAdsConfig& cfg) { cfg.videoResult = c.result; });
        Build();
        game->Unpause();
        vanGo->transform()->SetPosition({4, 0, 7});
        van->Die();
        for (int i = 0; i < 200; ++i) {
            // The simulated ads run on a clock of their own, which is moved by one frame's length
            // per step to keep pace with the engine.
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        ASSERT_TRUE(game->isGameOver);
        game->ShowRewardedAd();
        for (int i = 0; i < 60; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        // Only a finished video brings the van back and clears the game over; after a skipped one
        // both stay as the crash left them.
        EXPECT_EQ(vanGo->activeSelf(), c.resumed);
        EXPECT_EQ(game->isGameOver, !c.resumed);
        if (c.resumed) {
            EXPECT_TRUE(game->isPaused);
            EXPECT_FALSE(game->gameresultCanvas->activeSelf());
            EXPECT_EQ(van->turnDirection, 90.0f);
            // The van crashed at z = 7 and is put one unit back with heading 90, which gives 6.
            EXPECT_NEAR(vanGo->transform()->position().z, 6.0f, 1e-4f);
            // The resumed run ends again at the next crash.
            game->Unpause();
            van->Die();
            engine->RunSeconds(2.5);
            EXPECT_TRUE(game->isGameOver);
        }
    }
}

TEST_F(ZigzagRoundTest, TheZigzagShopSpendsItsOwnMoney) {
    eng::Prefs::SetInt("GameCoins", 500);
    eng::Prefs::SetInt("Money", 10000);
    auto* shop = eng::GameObject::Create("Shop")->AddComponent<Zigzag::ZIRShop>();
    shop->coinsText = eng::GameObject::Create("Money");
    shop->coinsText->AddComponent<eng::Text>();
    // A default item already describes the second van, so only the first slot needs its own key
    // and an open lock.
    Zigzag::Types::ShopItem van1;
    EXPECT_EQ(van1.costToUnlock, 10000);
    EXPECT_EQ(van1.playerPrefsName, "Van1Unlock");
    shop->shopItems = {Zigzag::Types::ShopItem{}, van1};
    shop->shopItems[0].lockState = 1;
    shop->shopItems[0].playerPrefsName = "Van0Unlock";
    engine->Step();
    EXPECT_EQ(shop->coinsText->GetComponent<eng::Text>()->text, "10000$");
    shop->BuyItem(1);
    // The price equals the money, so a purchase that leaves exactly 0 has to be allowed.
    EXPECT_EQ(eng::Prefs::GetInt("Money"), 0);
    EXPECT_EQ(shop->coinsText->GetComponent<eng::Text>()->text, "0$");
    EXPECT_EQ(eng::Prefs::GetInt("Van1Unlock"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentPlayer"), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 500);  // the pet's coins stay
}

TEST_F(ZigzagRoundTest, AZigzagBlockSendsOnlyToATaggedTarget) {
    Build();
    auto* block = eng::GameObject::Create("Gem")->AddComponent<Zigzag::ZIRBlock>();
    // The first entry lacks a target tag and the second a function name, so only the third is
    // sent. A score of 50 shows that neither 100 got through.
    block->touchFunctions = {{"ChangeScore", "", 100}, {"", "GameController", 100}, {"ChangeScore", "GameController", 50}};
    vanGo->AddComponent<eng::BoxCollider>();
    // The handler is called directly with the van's collider, so no physics contact is needed.
    block->OnTriggerEnter(vanGo->GetComponent<eng::Collider>());
    EXPECT_EQ(game->score, 50);
}

}  // namespace
