// The HUD follows the needs model and the coin count: the five need bars
// with their warning look, back bar and percentage label, the coins, and
// the level with its experience fill; and it comes back to the room of the
// run after a trip to the menu.
#include <gtest/gtest.h>

#include "tests/game/home/hud/home_fixture.h"

namespace {

class HudBarsTest : public HomeTest {
protected:
    // Gives null when the button has no child of that name.
    static eng::UISprite* Bar(eng::Transform* button, const char* name) {
        eng::Transform* t = button->Find(name);
        return t ? t->gameObject()->GetComponent<eng::UISprite>() : nullptr;
    }
    // The tween sits on the same object as the sprite it fills. Its from, to and duration can be
    // read as soon as a change is made, before any frame has run.
    static eng::TweenFill* Tween(eng::UISprite* bar) { return bar->gameObject()->GetComponent<eng::TweenFill>(); }
    static bool Warning(eng::Transform* button) { return button->Find("SpriteProgressBg")->gameObject()->activeSelf(); }
    static eng::GameObject* ValueLabel(eng::Transform* button) { return button->Find("CurrentValue")->gameObject(); }
};

TEST_F(HudBarsTest, EveryNeedChangeMovesItsBarWithTheBackBarAheadAndFlashesThePercentage) {
    using Change = void (PlayerStateManager::*)(float, bool);
    // The change and the button are pointers to members, which lets one loop drive all five needs.
    struct Case {
        const char* need;
        Change change;
        eng::Ptr<eng::Transform> UIHUD::*button;
        // The need goes from start by add to end, in percent. The label cuts the fraction off
        // instead of rounding: 57.9 reads 57% and 30.5 reads 30%.
        float start, add, end;
        const char* text;
    };
    const Case cases[] = {
        {"happy", &PlayerStateManager::ChangeValueHappy, &UIHUD::button_outdoor, 65, -7.1f, 57.9f, "57%"},
        {"intelligence", &PlayerStateManager::ChangeValueIntelligence, &UIHUD::button_indoor, 55, -25, 30, "30%"},
        {"clean", &PlayerStateManager::ChangeValueClean, &UIHUD::button_bathroom, 30, 0.5f, 30.5f, "30%"},
        {"sleep", &PlayerStateManager::ChangeValueSleep, &UIHUD::button_bedroom, 55, 20, 75, "75%"},
        {"hunger", &PlayerStateManager::ChangeValueHunger, &UIHUD::button_kitchenroom, 30, 20, 50, "50%"},
    };
    UIHUD* hud = OpenHome();
    PlayerStateManager* needs = PlayerStateManager::instance.get();
    ASSERT_NE(needs, nullptr);
    for (const Case& c : cases) {
        eng::Transform* button = (hud->*c.button).get();
        eng::UISprite* front = Bar(button, "SpriteProgress");
        eng::UISprite* back = Bar(button, "SpriteProgress1");
        // The first draw sets the fills at once.
        EXPECT_FLOAT_EQ(front->fillAmount, c.start / 100) << c.need;
        EXPECT_FLOAT_EQ(back->fillAmount, c.start / 100 + 0.02f) << c.need;
        // The warning limit includes 30. Intelligence falling from 55 to exactly 30 turns the
        // warning on, and cleanliness rising from 30 to 30.5 turns it off although its label still
        // reads 30%.
        EXPECT_EQ(Warning(button), c.start <= 30) << c.need;
        EXPECT_EQ(button->Find("SpriteFront")->gameObject()->GetComponent<eng::UISprite>()->spriteName,
                  "DownBgFrontDog");

        (needs->*c.change)(c.add, true);
        // Checked before any frame runs: the warning goes by the new value at once and doesn't
        // wait for the bar to arrive.
        EXPECT_EQ(Warning(button), c.end <= 30) << c.need;
        EXPECT_FLOAT_EQ(Tween(front)->to, c.end / 100) << c.need;
        // The front bar needs 10 seconds for its full length, so a change of 20 takes 2 seconds
        // and one of -7.1 takes 0.71.
        EXPECT_NEAR(Tween(front)->duration, std::fabs(c.add) / 100 * 10, 1e-5) << c.need;
        // The back bar starts its lead above the fill it shows, which already leads by as much.
        EXPECT_FLOAT_EQ(Tween(back)->from, c.start / 100 + 0.04f) << c.need;
        EXPECT_FLOAT_EQ(Tween(back)->to, c.end / 100 + 0.02f) << c.need;
        // The back bar needs 5 seconds for its full length, measured from the fill it shows to the
        // new value without the lead. For hunger that is |0.5 - 0.3 - 0.02| * 5 = 0.9 seconds,
        // against 2 for the front bar.
        EXPECT_NEAR(Tween(back)->duration, std::fabs(c.end / 100 - c.start / 100 - 0.02f) * 5, 1e-5) << c.need;
        EXPECT_TRUE(ValueLabel(button)->activeSelf()) << c.need;

        // The front bar's own duration plus a margin of 0.3 seconds. The margin also covers the
        // smallest change, where the back bar is the slower one: 0.075 seconds against 0.05.
        engine->RunSeconds(std::fabs(c.add) / 10 + 0.3f);
        EXPECT_NEAR(front->fillAmount, c.end / 100, 1e-5) << c.need;
        EXPECT_NEAR(back->fillAmount, c.end / 100 + 0.02f, 1e-5) << c.need;
        EXPECT_EQ(ValueLabel(button)->GetComponent<eng::UILabel>()->text, c.text) << c.need;
        engine->RunSeconds(1.2f);
        EXPECT_FALSE(ValueLabel(button)->activeSelf()) << c.need << ": faded out";
    }
}

TEST_F(HudBarsTest, TheCoinLabelFollowsEveryPaymentAndSpend) {
    UIHUD* hud = OpenHome();
    EXPECT_EQ(hud->labelcoin->text, "200");
    PlayerPrefsKey::AddGameCoins(35);
    EXPECT_EQ(hud->labelcoin->text, "235");
    // Spending more than there is stops at zero: 235 - 1000 shows 0, not a negative number. No
    // frame runs between payment and check, so the label has to change within the call itself.
    PlayerPrefsKey::AddGameCoins(-1000);
    EXPECT_EQ(hud->labelcoin->text, "0");
}

TEST_F(HudBarsTest, AGainedLevelFillsTheExperienceBarUpAndThenFromEmpty) {
    PlayerPrefsKey::SetGameCurrentExpData(40);  // 0.8 of level 1's 50
    UIHUD* hud = OpenHome();
    eng::UISprite* exp = hud->pro_currentExp.get();
    eng::TweenFill* tween = exp->gameObject()->GetComponent<eng::TweenFill>();
    EXPECT_EQ(hud->current_level->text, "1");
    EXPECT_FLOAT_EQ(tween->to, 0.8f);
    EXPECT_FLOAT_EQ(tween->duration, 4.0f) << "from empty at 5 s per full bar";
    engine->RunSeconds(4.2f);
    EXPECT_NEAR(exp->fillAmount, 0.8f, 1e-5);

    // 18 happiness: 58 experience passes 50, level 2 keeps 8 of its 80 (0.1).
    PlayerStateManager::instance->ChangeValueHappy(18, true);
    EXPECT_EQ(hud->current_level->text, "2");
    // The gain is drawn in two stages. The first runs from 0.8 to a full bar, 0.2 of its length
    // and so 1 second, although the level label already shows 2.
    EXPECT_FLOAT_EQ(tween->from, 0.8f);
    EXPECT_FLOAT_EQ(tween->to, 1.0f);
    EXPECT_NEAR(tween->duration, 1.0f, 1e-5);
    engine->RunSeconds(0.5f);
    // Half of that second should give 0.9. The tolerance is wide because the time advances in
    // whole frames.
    EXPECT_NEAR(exp->fillAmount, 0.9f, 0.02f);
    engine->RunSeconds(0.6f);
    // 1.1 seconds after the gain the first stage is over and the same tween has been started again
    // from empty. The remaining 0.1 takes 0.5 seconds.
    EXPECT_FLOAT_EQ(tween->from, 0.0f);
    EXPECT_FLOAT_EQ(tween->to, 0.1f);
    EXPECT_NEAR(tween->duration, 0.5f, 1e-5);
    engine->RunSeconds(0.6f);
    EXPECT_NEAR(exp->fillAmount, 0.1f, 1e-5);

    // Without a level gained the fill moves straight on.
    PlayerStateManager::instance->ChangeValueHappy(8, true);
    EXPECT_FLOAT_EQ(tween->from, 0.1f);
    // The 8 points add to the 8 already held, and 16 of 80 is 0.2. No level is passed, so there is
    // a single stage of 0.1, again 0.5 seconds.
    EXPECT_FLOAT_EQ(tween->to, 0.2f);
    EXPECT_NEAR(tween->duration, 0.5f, 1e-5);
}

TEST_F(HudBarsTest, AfterATripToTheMenuTheHomeReopensTheRoomOfTheRunWithoutCountingIt) {
    UIHUD* hud = OpenHome();
    hud->OpenKitchenScene();
    ASSERT_EQ(RoomsOn(*hud), Only("CameraKitchen"));
    // Read after the kitchen was opened, so that this change is already in the number and only the
    // return could raise it.
    const int changes = PlayerPrefsKey::changeRoomNumber;
    PlayerStateManager::instance->ChangeValueHunger(25, false);  // saved, not drawn

    hud->SmallGames();
    ASSERT_TRUE(RunUntilScene("Games", 5));
    // The HUD went with its scene, so the old hud pointer must not be used from here on. It is
    // fetched again once the home has loaded.
    EXPECT_FALSE(UIHUD::instance);
    eng::SceneManager::LoadScene("GameScene");
    ASSERT_TRUE(RunUntilScene("GameScene", 5));
    hud = UIHUD::instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen"));
    EXPECT_EQ(hud->labelDeco->text, "Kitchen");
    EXPECT_TRUE(Shown(hud->_panelfoodcount));
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, changes);
    // Hunger starts at 30 and the undrawn change added 25. The new HUD must read 55 from the saved
    // state and show it without running up to it.
    EXPECT_FLOAT_EQ(Bar(hud->button_kitchenroom.get(), "SpriteProgress")->fillAmount, 0.55f)
        << "the saved need, drawn at once";
}

}  // namespace
