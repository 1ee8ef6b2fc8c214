#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

TEST_F(BubbleSceneTest, AShotUpTheMiddleDocksUnderTheBoard) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    Start();
    EXPECT_EQ(board->_grid->Count(), 11);
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(SettleShot());
    EXPECT_EQ(board->_grid->Count(), 12);
    EXPECT_TRUE(board->_grid->Get(1, 4) || board->_grid->Get(1, 5));
}

}  // namespace
}  // namespace bubble

namespace bubble {
namespace {

constexpr const char* kOneRow = "2 2 2 2 2 2 2 2 2 2 2\n";

class BubbleFlowTest : public BubbleSceneTest {
protected:
    // A shot of the board's colour up the middle: the whole row bursts.
    void ClearTheRow() {
        board->_shooter->SetType(BubbleType::Color2);
        ShootAt(board->CellPosition(Index(0, 5)));
        ASSERT_TRUE(RunUntil([&] { return board->iswinorlose; }, 120));
    }
    static int Coins() { return PlayerPrefsKey::GetGameCoins(); }
    // Takes the launcher's balls away, as if the last ones had been fired.
    void RemoveAll() {
        BubbleManager::RemoveBall(board->_shooter);
        BubbleManager::RemoveBall(board->_next);
    }
};

TEST_F(BubbleFlowTest, AWonLevelSavesStarsAndPaysItsCoinsOnce) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    WriteLevel(2, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    const int before = Coins();
    // One shot of 12 bursts scores 960; a full-star mark below it gives 3 stars.
    CommonDataBubble::max_Fraction = 900;
    ClearTheRow();
    EXPECT_EQ(board->_grid->Count(), 0);
    // The celebration ends with the win panel 13 s after the win.
    ASSERT_TRUE(RunUntil([&] { return board->planwin->activeSelf(); }, 60 * 15));
    const int stars = CommonDataBubble::current_game_star;
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_level_star1"), 3);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_level_name"), 1);
    EXPECT_EQ(Coins(), before + 50 + 10);
    EXPECT_EQ(CommonDataBubble::level_number, 2);
    Steps(120);
    EXPECT_EQ(Coins(), before + 60);  // nothing more while the panel waits

    // Next level, and winning it the same way pays its own 60.
    menu->gamenext();
    ASSERT_TRUE(RunUntil([&] { return board->ball_is_move && board->_shooter && !CommonDataBubble::game_is_pause; }, 600));
    EXPECT_EQ(board->_grid->Count(), 11);
    // Level 2 opens with its own tutorial, which holds the board again.
    EXPECT_TRUE(board->isGuide);
}

TEST_F(BubbleFlowTest, ARetryDuringTheCelebrationPaysNothingAndKeepsTheLevel) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    const int before = Coins();
    ClearTheRow();
    Steps(60);  // inside the celebration
    menu->gamePausereset();
    Steps(60 * 15);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_level_star1"), 0);
    EXPECT_EQ(CommonDataBubble::level_number, 1);
    EXPECT_FALSE(board->planwin->activeSelf());
    EXPECT_EQ(board->_grid->Count(), 11);
}

TEST_F(BubbleFlowTest, PauseStopsTheBoardAndTheShotInFlight) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(board->_fired);
    menu->gamepause();
    EXPECT_TRUE(CommonDataBubble::game_is_pause);
    const glm::vec3 at = board->_shooter->transform()->position();
    Steps(30);
    EXPECT_EQ(board->_shooter->transform()->position(), at);
    menu->gamepausecontinue();
    ASSERT_TRUE(SettleShot());
    EXPECT_EQ(board->_grid->Count(), 12);
    // Pause is refused once the level is decided.
    board->iswinorlose = true;
    menu->gamepause();
    EXPECT_FALSE(menu->planpause->activeSelf());
}

TEST_F(BubbleFlowTest, RunningOutOfBallsOffersFiveMoreForCoinsOrLoses) {
    WriteLevel(1, "1 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    eng::Prefs::SetInt("GameCoins", 20);
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(0, 5)));
    // Without a rewarded ad the lose panel opens at once.
    ASSERT_TRUE(RunUntil([&] { return board->planlose->activeSelf(); }, 300));
    EXPECT_TRUE(CommonDataBubble::game_is_pause);

    // With an ad ready, the ball offer shows and 12 coins buy 5 balls.
    InstallAds();
    ReadyAds();
    menu->gameLoseAgain();
    ASSERT_TRUE(RunUntil([&] { return board->ball_is_move && board->_shooter && !CommonDataBubble::game_is_pause; }, 600));
    PassPanels();
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(RunUntil([&] { return board->planbuybubble->activeSelf(); }, 300));
    menu->Plan_buy_bubbles();
    EXPECT_EQ(Coins(), 8);
    // Five shots: the loaded one and four in the stock (the next ball shown is one of them).
    EXPECT_EQ(CommonDataBubble::current_bull_number, 4);
    EXPECT_TRUE(board->_shooter);
    ASSERT_TRUE(RunUntil([&] { return !CommonDataBubble::game_is_pause; }, 60));
    EXPECT_FALSE(board->iswinorlose);
    // Too few coins the second time: the notice, then the lose panel.
    CommonDataBubble::current_bull_number = 0;
    RemoveAll();
    ASSERT_TRUE(RunUntil([&] { return board->planbuybubble->activeSelf(); }, 300));
    menu->Plan_buy_bubbles();
    EXPECT_EQ(Coins(), 8);
    EXPECT_TRUE(menu->plan_no_coin->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return board->planlose->activeSelf(); }, 200));
}

TEST_F(BubbleFlowTest, ATimedLevelOffersTwentySecondsAndRestartsTheClock) {
    WriteLevel(1, "99 shots\ntype 1\ntarget 2\n", kOneRow);
    Start();
    eng::Prefs::SetInt("GameCoins", 12);
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(RunUntil([&] { return board->planbuytime->activeSelf(); }, 60 * 4));
    menu->Plan_buy_times();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(board->Target_quantity, 20);
    EXPECT_EQ(board->Target_current_number, 0);
    ASSERT_TRUE(RunUntil([&] { return !CommonDataBubble::game_is_pause; }, 60));
    Steps(60 * 5);
    EXPECT_FALSE(board->iswinorlose);
}

TEST_F(BubbleFlowTest, ABoosterBoughtForCoinsJoinsTheStockAndTooFewCoinsOnlyClose) {
    WriteLevel(1, "99 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    PassPanels();
    ASSERT_TRUE(RunUntil([&] { return !CommonDataBubble::game_is_pause; }, 60));
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    ASSERT_NE(data, nullptr);
    eng::Prefs::SetInt("GameCoins", G::price_props + 5);

    // No stock: the clean ball's offer opens; buying takes its price and plays on.
    menu->ExchangeShootBull_11();
    ASSERT_TRUE(menu->plan_clean->activeSelf());
    menu->Plan_buy_Clean();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(data->getNumCleanBull(), 1);
    EXPECT_FALSE(menu->plan_clean->activeSelf());
    EXPECT_FALSE(menu->planbg->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !CommonDataBubble::game_is_pause; }, 60));

    // Too few coins for the colour ball: the offer closes and nothing is paid.
    menu->ExchangeShootBull_12();
    ASSERT_TRUE(menu->plan_clour->activeSelf());
    menu->Plan_buy_clour();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(data->getNumClourBull(), 0);
    EXPECT_FALSE(menu->plan_clour->activeSelf());
    EXPECT_FALSE(menu->planbg->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !CommonDataBubble::game_is_pause; }, 60));
}

TEST_F(BubbleFlowTest, AMissingOrUnknownLevelSendsThePlayerBackToTheMenu) {
    struct Case {
        const char* name;
        const char* header;
    };
    for (const Case& c : {Case{"unknown game type", "9 shots\ntype 8\ntarget 11\n"},
                          Case{"malformed header", "nine shots\ntype 2\ntarget 11\n"}}) {
        SCOPED_TRACE(c.name);
        WriteLevel(1, c.header, kOneRow);
        eng::LogCapture log;
        LoadScene("BubbleShooter");
        Steps(3);
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
        EXPECT_EQ(log.Count("back to the menu"), 1);
    }
}

}  // namespace
}  // namespace bubble
