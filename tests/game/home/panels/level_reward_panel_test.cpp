// The level-reward panel as built in the home: after a level-up to L it pays
// and shows L - 1's reward; browsing level L shows L's reward and pays nothing.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/panels/level_panels.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class LevelRewardPanelTest : public HomeTest {};

TEST_F(LevelRewardPanelTest, ALevelUpPaysThePreviousLevelsRewardAndBrowsingPaysNothing) {
    OpenHome();
    UIUpgrade* panel = UIUpgrade::instance.get();
    ASSERT_NE(panel, nullptr);
    const int coins = PlayerPrefsKey::GetGameCoins();

    UIUpgrade::Show(false, 3);
    EXPECT_EQ(panel->_currentLevelReward->text, "+" + std::to_string(needs::LevelReward(3)));
    EXPECT_EQ(panel->_currentlock->text, "Locked");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
    // Level 3 unlocks goods in every room the list covers: one row each.
    int rows = 0;
    for (auto& row : panel->unlocked) rows += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(rows, 4);
    UIUpgrade::Hide();

    PlayerPrefsKey::SetGameCurrentLevelData(3);
    eng::Prefs::SetInt(UIUpgrade::kPaidKey, 2);
    UIUpgrade::Show(true, 0);
    EXPECT_EQ(panel->_currentLevelReward->text, "+" + std::to_string(needs::LevelReward(2)));
    EXPECT_EQ(panel->_currentLevel->text, "3");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + needs::LevelReward(2));
    UIUpgrade::Show(true, 0);  // shown again: paid once
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + needs::LevelReward(2));
}

}  // namespace
