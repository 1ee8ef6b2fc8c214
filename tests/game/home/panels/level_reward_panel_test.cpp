// The level-reward panel as built in the home: after a level-up to L it pays
// and shows L - 1's reward; browsing level L shows L's reward and pays nothing.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/widget.h"
#include "game/build_settings.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_state_manager.h"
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

// A row names the item and shows the category's and the room's pictures.
TEST_F(LevelRewardPanelTest, RewardRowsNameTheItemAndPictureItsCategoryAndRoom) {
    OpenHome();
    UIUpgrade* panel = UIUpgrade::instance.get();
    ASSERT_NE(panel, nullptr);
    UIUpgrade::Show(false, 3);
    ASSERT_FALSE(panel->furinturename.empty());
    eng::GameObject* row = panel->unlocked[0].get();
    auto sprite = [&](const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<eng::UISprite>();
    };
    EXPECT_EQ(row->transform()->Find("Label")->gameObject()->GetComponent<eng::UILabel>()->text,
              panel->furinturename[0]);
    for (auto [child, name] : {std::pair{"SpriteIcon", panel->furinturetypename[0]},
                               std::pair{"ButtonScene", panel->furinturescenename[0]}}) {
        eng::UISprite* s = sprite(child);
        EXPECT_EQ(s->spriteName, name) << child;
        ASSERT_TRUE(s->atlas) << child;
        EXPECT_NE(s->atlas->GetSprite(name), nullptr) << child << " has a picture for " << name;
    }
}

// Up to level 4 the row of level buttons stays at its start; from 5 the
// saved level's button springs to the middle of the view.
TEST_F(LevelRewardPanelTest, TheLevelRowCentresOnTheSavedLevelFromLevelFive) {
    UIHUD* hud = OpenHome();
    auto* panel = hud->panellevel->GetComponent<UIPanelLevel>();
    ASSERT_NE(panel, nullptr);
    auto middleX = [&](int level) {
        const eng::RectF r = panel->buttonlevel[static_cast<std::size_t>(level - 1)]->GetComponent<eng::Widget>()->screenRect();
        return r.x + r.w / 2;
    };
    const float screenMiddle = static_cast<float>(engine->config().width) / 2;
    PlayerPrefsKey::SetGameCurrentLevelData(4);
    hud->ButtonLevelShow();
    engine->RunSeconds(1);
    const float first = middleX(1);
    EXPECT_LT(first, screenMiddle - 100) << "the first button starts at the left of the view";
    EXPECT_EQ(panel->buttonSprites[3], "LevelSelect");
    UIPanelLevel::Hide();

    for (int level : {5, 12}) {
        PlayerPrefsKey::SetGameCurrentLevelData(level);
        hud->ButtonLevelShow();
        engine->RunSeconds(2);
        EXPECT_NEAR(middleX(level), screenMiddle, 2) << level;
        EXPECT_EQ(panel->buttonSprites[static_cast<std::size_t>(level - 1)], "LevelSelect");
        EXPECT_EQ(panel->buttonSprites[static_cast<std::size_t>(level)], "LevelLock");
        UIPanelLevel::Hide();
    }
}

// The panel opens as the pet answers the touch or trick that earned the
// level, not when the pet next returns to idle (as it does on a tap meant
// for a button). A fresh home per edition.
struct LevelUpCase {
    const char* edition;
    bool trick;  // else a touch on the head
};

class LevelUpOpeningTest : public LevelRewardPanelTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpOpeningTest, ThePanelOpensWithThePetsAnswerAndNotOnItsNextIdle) {
    const LevelUpCase c = GetParam();
    ASSERT_TRUE(BuildSettings::Select(c.edition));
    Configure(NoRoomAds);
    ReadyAds();
    PlayerPrefsKey::SetGameCurrentLevelData(1);
    PlayerPrefsKey::SetGameCurrentExpData(needs::LevelExp(1) - 2);  // one touch short
    UIHUD* hud = OpenHome();
    Settle(3);
    engine->RunFrames(120);
    PlayerStateManager* needs = PlayerStateManager::instance.get();
    ASSERT_NE(needs, nullptr);
    ASSERT_EQ(needs->CurrentLevel(), 1);
    std::vector<PlayerAniController*> awake = eng::FindObjectsOfType<PlayerAniController>();
    ASSERT_EQ(awake.size(), 1u);
    eng::Animator* animator = awake[0]->GetComponent<eng::Animator>();

    // A return to idle while a level-up waits opens nothing.
    PlayerPrefsKey::IsUpGrade = true;
    animator->SetTrigger("EnterIdle");
    engine->RunFrames(30);
    EXPECT_FALSE(Shown(hud->UpGrade));
    PlayerPrefsKey::IsUpGrade = false;

    ASSERT_TRUE(engine->RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 600));
    if (c.trick) {
        Press("ButtonAction1");
    } else {
        eng::Transform* head = awake[0]->transform()->Find("Head");
        ASSERT_NE(head, nullptr);
        const glm::vec3 at = eng::Camera::main()->WorldToScreenPoint(head->position() + glm::vec3(0, 0.3f, -0.2f));
        eng::ScriptedInput::PointerDown({at.x, at.y});
        engine->Step();
        eng::ScriptedInput::PointerUp({at.x, at.y});
        engine->Step();
    }
    engine->RunFrames(10);  // a sixth of a second
    EXPECT_EQ(needs->CurrentLevel(), 2);
    EXPECT_TRUE(Shown(hud->UpGrade));
    EXPECT_FALSE(PlayerPrefsKey::IsUpGrade);
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelUpOpeningTest,
                         ::testing::Values(LevelUpCase{"puppy", false}, LevelUpCase{"dog", false},
                                           LevelUpCase{"dog", true}, LevelUpCase{"unicorn", true}),
                         [](const auto& info) {
                             return std::string(info.param.edition) + (info.param.trick ? "Trick" : "Touch");
                         });

}  // namespace
