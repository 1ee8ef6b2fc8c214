/*
 * Checks the saved progress of the bubble game: highest level, stars, coins, ball stocks, lives
 * and task counters. The tests go through the GameDataManager singleton and then read the stored
 * preferences by key, so both the returned values and what is really saved are held fixed. Several
 * write raw preference values first, to show how reads and changes treat numbers the setters would
 * not produce. Two tests require that a purchase or a win is saved as a whole or not at all.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/store.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/killable_store.h"

namespace bubble {
namespace {

class SavedProgressTest : public EngineTest {
protected:
    GameDataManager& data() { return *Singleton<GameDataManager>::Instance(); }
};

TEST_F(SavedProgressTest, StarCoinsByOldAndNewStars) {
    // Each entry is the difference between the totals 0, 20, 30 and 50 for the stars, and never
    // below zero. Going from 1 star to 3 pays 50 - 20 = 30. Rows are the old stars, whereas
    // getCanAddCoin takes the new stars first.
    const int coins[4][4] = {
        // new:  0   1   2   3      (old in rows)
        {0, 20, 30, 50},
        {0, 0, 10, 30},
        {0, 0, 0, 20},
        {0, 0, 0, 0},
    };
    for (int oldStars = 0; oldStars <= 3; ++oldStars)
        for (int newStars = 0; newStars <= 3; ++newStars)
            EXPECT_EQ(GameDataManager::getCanAddCoin(newStars, oldStars), coins[oldStars][newStars])
                << oldStars << " -> " << newStars;
    EXPECT_EQ(GameDataManager::getCanAddCoin(4, 0), 0);
    EXPECT_EQ(GameDataManager::getCanAddCoin(1, -1), 0);
}

TEST_F(SavedProgressTest, HighestLevelOnlyRisesAndIsCapped) {
    EXPECT_EQ(data().getLevelNumber(), 0);
    struct Step {
        int save, expect;
    };
    // 561 is above the cap and is ignored, not cut down to 560, so the value stays 7. The cap
    // itself can be saved.
    const Step steps[] = {{7, 7}, {4, 7}, {7, 7}, {561, 7}, {560, 560}, {559, 560}};
    for (const Step& s : steps) {
        data().setLevelNumber(s.save);
        EXPECT_EQ(data().getLevelNumber(), s.expect) << "after saving " << s.save;
    }
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_level_name"), 560);
}

TEST_F(SavedProgressTest, StarsPerLevel) {
    EXPECT_EQ(data().getLevelStar(3), 0);
    data().setLevelStar(3, 2);
    EXPECT_EQ(data().getLevelStar(3), 2);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_level_star3"), 2);
    EXPECT_EQ(data().getLevelStar(4), 0);
    // Out-of-range stars are limited on reading, so 9 comes back as 3.
    eng::Prefs::SetInt("Paopao_level_star5", 9);  // damaged value
    EXPECT_EQ(data().getLevelStar(5), 3);
}

TEST_F(SavedProgressTest, StockChangesAddToTheSavedValueWithoutAPriorRead) {
    eng::Prefs::SetInt("Paopao_clour_num", 6);
    // The mirror deliberately disagrees with the saved 6. A result of 7 shows that the change
    // starts from the saved value; from the mirror it would be 4.
    CommonDataBubble::current_clourbull_num = 3;  // the mirror before any read
    EXPECT_TRUE(data().setNumClourBull(1, 0));
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_clour_num"), 7);
    EXPECT_EQ(CommonDataBubble::current_clourbull_num, 7);

    EXPECT_EQ(data().getNumCleanBull(), 0);
    EXPECT_TRUE(data().setNumCleanBull(-1, 0));  // 0 - 1 stays 0
    // The default of -5 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_clean_num", -5), 0);
    EXPECT_EQ(CommonDataBubble::current_cleanbull_num, 0);
}

TEST_F(SavedProgressTest, PurchasesPayCoinsAndNeedEnough) {
    EXPECT_EQ(data().getCoinCountNumber(), 200);
    // The second argument is the change in coins, so a price is passed as a negative number: 200 -
    // 10 = 190.
    EXPECT_TRUE(data().setNumCleanBull(1, -G::price_props));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 190);
    EXPECT_EQ(data().getNumCleanBull(), 1);

    eng::Prefs::SetInt("GameCoins", 9);
    // With 9 coins against a price of 10, the purchase is refused as a whole and neither coins nor
    // stock change.
    EXPECT_FALSE(data().setNumClourBull(1, -G::price_props));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 9);
    EXPECT_EQ(data().getNumClourBull(), 0);

    // Having exactly the price is enough.
    eng::Prefs::SetInt("GameCoins", 10);
    EXPECT_TRUE(data().setNumClourBull(1, -G::price_props));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    EXPECT_EQ(data().getNumClourBull(), 1);

    data().AddCoinNumber(-50);
    EXPECT_EQ(data().getCoinCountNumber(), 0);
    // The earlier -50 stopped at 0 and left no debt, so 30 more gives 30.
    data().AddCoinNumber(30);
    EXPECT_EQ(data().getCoinCountNumber(), 30);
}

TEST_F(SavedProgressTest, LivesAndTaskCounters) {
    EXPECT_EQ(data().getHeartNumber(), 1);
    data().AddHeartNumber(-1);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_count_heart_number", -1), 0);
    data().AddHeartNumber(+5);  // 6 is out of range
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_count_heart_number", -1), 0);
    // The sum starts from 1 although 0 is saved: 1 + 5 = 6 was refused above and left the 0, while
    // 1 + 1 = 2 is stored.
    data().AddHeartNumber(+1);
    EXPECT_EQ(eng::Prefs::GetInt("Paopao_count_heart_number", -1), 2);

    data().setBatterNumber();
    data().setBatterNumber();
    data().setShootNumber();
    data().setRainbowNumber();
    data().setCleanNumber();
    data().setExchangeNumber();
    EXPECT_EQ(eng::Prefs::GetInt("TaskBatterNumber"), 2);
    for (const char* key : {"TaskShootNumber", "TaskRainNumber", "TaskCleanNumber", "TaskExchangeNumber"})
        EXPECT_EQ(eng::Prefs::GetInt(key), 1) << key;
}

TEST_F(SavedProgressTest, ABallPurchaseSavesTheCoinsAndTheStockAsOneSet) {
    // The 500 coins cover the price, so the purchase itself succeeds and only the saving is in
    // question.
    ExpectAllOrNothing([](KillableStore& s) { s.Seed("GameCoins", 500); },
                       [&] { EXPECT_TRUE(data().setNumClourBull(1, -G::price_props)); });
}

TEST_F(SavedProgressTest, AWinSavesItsLevelStarsAndCoinsAsOneSet) {
    ExpectAllOrNothing([](KillableStore& s) { s.Seed("GameCoins", 500); }, [&] { data().BookWin(3, 2); });
}

TEST_F(SavedProgressTest, HostileSavedNumbersReadInRangeAndCountersStopAtTheTop) {
    eng::Prefs::SetInt(G::level_name, 1 << 30);
    EXPECT_EQ(data().getLevelNumber(), G::GameMaxLevel);
    eng::Prefs::SetInt(G::bull_clour_num, -4);
    EXPECT_EQ(data().getNumClourBull(), 0);
    // Adding one to INT_MAX would overflow a signed int, which is undefined, so the counter has to
    // stay where it is.
    eng::Prefs::SetInt(G::taskShootNumber, INT_MAX);
    data().setShootNumber();
    EXPECT_EQ(eng::Prefs::GetInt(G::taskShootNumber, 0), INT_MAX);
}

}  // namespace
}  // namespace bubble
