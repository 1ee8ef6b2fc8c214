// What the start panel's Play button sets going besides the level: the "Go!"
// that removes itself, the tip card that closes itself, and the timer's reminder.
#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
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

TEST_F(PlayHintsTest, GoRemovesItselfAtTheEndOfItsTweenAndTheTipCardAtTheEndOfItsShow) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    LoadScene("BubbleShooter");
    Steps(30);
    auto* go = eng::FindObjectOfType<Topmodel>(true);
    auto* card = eng::FindObjectOfType<EndAnimationAction>(true);
    ASSERT_TRUE(go && card);
    eng::Ptr<eng::GameObject> goObject(go->gameObject()), cardObject(card->gameObject());
    EXPECT_FALSE(goObject->activeSelf());
    Play();
    EXPECT_TRUE(goObject->activeSelf());
    EXPECT_TRUE(cardObject->activeSelf());
    Steps(60);  // the 0.8 s tween is over
    EXPECT_FALSE(goObject) << "destroyed";
    EXPECT_TRUE(cardObject->activeSelf());
    Steps(6 * 60);  // the card's 6 s show ends with its event
    EXPECT_FALSE(cardObject->activeSelf());
    // The next level's Play shows the card again; its button closes it at once.
    Play();
    Steps(1);
    ASSERT_TRUE(cardObject->activeSelf());
    eng::Transform* gotIt = cardObject->transform()->Find("GotIt");
    ASSERT_NE(gotIt, nullptr);
    gotIt->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_FALSE(cardObject->activeSelf());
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
