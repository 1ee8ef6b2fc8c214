// What goes with the start panel: the tip card that closes itself, the "Go!"
// that Play sets going and that removes itself, and the timer's reminder.
#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "game/bubble/board/pieces/end_animation_action.h"
#include "game/bubble/board/pieces/topmodel.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

class PlayHintsTest : public BubbleSceneTest {
protected:
    // Presses Play on the start panel (found while it shows, kept for later levels).
    void Play() {
        if (!button) button = eng::GameObject::Find("ButtonPlay");
        ASSERT_TRUE(button);
        eng::EventDelegate::Execute(button->GetComponent<eng::UIButton>()->onClick, button.get());
    }
    eng::Ptr<eng::GameObject> button;
};

TEST_F(PlayHintsTest, TheTipCardClosesAtTheEndOfItsShowOrWithPlayAndGoRemovesItself) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    LoadScene("BubbleShooter");
    Steps(30);
    auto* go = eng::FindObjectOfType<Topmodel>(true);
    auto* card = eng::FindObjectOfType<EndAnimationAction>(true);
    ASSERT_TRUE(go && card);
    eng::Ptr<eng::GameObject> goObject(go->gameObject()), cardObject(card->gameObject());
    EXPECT_TRUE(cardObject->activeSelf()) << "the card shows with the start panel";
    EXPECT_FALSE(goObject->activeSelf());
    Play();
    EXPECT_FALSE(cardObject->activeSelf()) << "Play closes it";
    EXPECT_TRUE(goObject->activeSelf());
    Steps(60);  // the 0.8 s tween is over
    EXPECT_FALSE(goObject) << "destroyed";
}

TEST_F(PlayHintsTest, TheTipCardLeavesByItselfWhenItsShowEnds) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    LoadScene("BubbleShooter");
    Steps(7 * 60);
    auto* card = eng::FindObjectOfType<EndAnimationAction>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    Steps(80);  // past its 8 s show
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(PlayHintsTest, ATimedLevelRemindsOfTheClockUntilItsScaleTweenEnds) {
    WriteLevel(1, "9 shots\ntype 1\ntarget 60\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    LoadScene("BubbleShooter");
    Steps(30);
    auto* hint = eng::FindObjectOfType<ModelTime>(true);
    ASSERT_NE(hint, nullptr);
    eng::GameObject* hintObject = hint->gameObject();
    Play();
    EXPECT_TRUE(hintObject->activeInHierarchy());
    Steps(60);
    EXPECT_TRUE(hintObject->activeSelf());
    Steps(100);  // past its 2.5 s shrink
    EXPECT_FALSE(hintObject->activeSelf());
}

}  // namespace
}  // namespace bubble
