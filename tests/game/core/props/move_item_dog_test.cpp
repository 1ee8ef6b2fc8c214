// The coordinator: which code starts which item, the hand-over and the
// giving back, and the lightning's happiness steps.
#include "tests/game/core/props/play_items_fixture.h"

namespace {

using Voice = RepeatStateMachine::RepeatStates;

// Drives all five codes through the pet's buttons and compares the logged requests as whole lists,
// so an extra or misplaced call fails as well.
TEST_F(PlayItemsTest, EachActionButtonStartsItsItemAndHandsThePetOver) {
    struct Case {
        int code;
        std::vector<std::string> calls;
        bool treePaused;
    };
    const Case cases[] = {
        {1, {"Hide Item1"}, true},
        {2, {"Hide Item2"}, true},
        {3, {"Hide Item3", "ShowProgress"}, true},
        {4, {"Hide Item4", "ShowProgress"}, true},
        // The lightning leaves the tree and the voice as the pet left them.
        {5, {"Hide Item5", "ShowProgress"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The fixture has already been set up once when the test body begins, so each case tears
        // down first; the last yard is left for the normal TearDown.
        TearDown();
        SetUp();
        Press(c.code);
        EXPECT_EQ(dog->MoveType, c.code);
        EXPECT_TRUE(pet->IsMove);
        EXPECT_EQ(buttons->calls, c.calls);
        EXPECT_EQ(TreeOn(), !c.treePaused);
        if (c.treePaused) EXPECT_EQ(VoiceState(), Voice::Pause);
        PlayItem* items[] = {Item<MoveItemFrisBee>(), Item<MoveItemBone>(), Item<MoveItemTornado>(),
                             Item<MoveItemBall>(), Item<MoveItemLighting>()};
        // The items stand in the order of their codes, so index i belongs to code i + 1. For code
        // 3 only index 2 may move. For code 4 none may, since the ball starts moving only when it
        // is served.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]->IsMove, i + 1 == c.code && c.code != 4) << i + 1;
    }
}

TEST_F(PlayItemsTest, ThePetsOwnCodesStartNothing) {
    // The codes lie on both sides of the range 1 to 5, and are sent through MoveComplete directly,
    // without a button press.
    for (int code : {-3, -2, -1, 0, 6}) {
        pet->MoveComplete.Invoke(pet, code);
        engine->Step();
    }
    pet->StopAction();
    engine->Step();
    EXPECT_EQ(dog->MoveType, 0);
    EXPECT_FALSE(pet->IsMove);
    EXPECT_TRUE(buttons->calls.empty());
}

TEST_F(PlayItemsTest, LightningPressesAddFiveThenFourDownToNothing) {
    std::vector<float> gains;
    // The presses follow a frame apart, within one game. The sixth adds nothing, and
    // LightingNumber stays at 5.
    for (int i = 0; i < 6; ++i) {
        const float before = Happy();
        Press(5);
        gains.push_back(Happy() - before);
    }
    EXPECT_EQ(gains, (std::vector<float>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(dog->LightingNumber, 5);
}

TEST_F(PlayItemsTest, TheEndGivesThePetBackAndShowsTheButtons) {
    Press(2);
    // Drops the requests made at the start, so the list below holds only what the end asks for, in
    // order.
    buttons->calls.clear();
    dog->MoveItemEnd();
    ExpectGivenBack();
    EXPECT_EQ(buttons->calls, (std::vector<std::string>{"Show Item2", "HideProgress"}));
}

TEST_F(PlayItemsTest, AStartFromElsewhereIsTheSameAsTheButton) {
    // Unlike Press, this steps no frame, so the item must be running and the pet taken over when
    // the call returns.
    dog->StartItem(3);
    EXPECT_EQ(dog->MoveType, 3);
    EXPECT_TRUE(Item<MoveItemTornado>()->IsMove);
    EXPECT_TRUE(pet->IsMove);
    EXPECT_FALSE(TreeOn());
}

}  // namespace

namespace {

TEST_F(PlayItemsTest, APetRebuiltByTheModelSwapIsTakenOverAgain) {
    eng::GameObject* yard = eng::GameObject::Find("Yard");
    ASSERT_NE(yard, nullptr);
    // The pet's parent is destroyed with it, and a frame passes before the new one is built, so
    // the two never stand in the yard together.
    eng::Destroy(pet->transform()->parent()->gameObject());
    engine->Step();
    eng::BuildBatch([&] { eng::Instantiate("Pet/OutDoor", yard->transform()); });
    engine->Step();
    engine->Step();
    // The fixture's pointer still names the destroyed pet; it must be replaced before WaitIdle or
    // Press uses it.
    pet = eng::FindObjectOfType<PlayerAniController>();
    ASSERT_NE(pet, nullptr);
    WaitIdle();
    ASSERT_EQ(dog->playerControl.get(), pet);
    Press(1);
    EXPECT_TRUE(pet->IsMove);
    auto* fetch = Item<MoveItemFrisBee>();
    // The item keeps its own reference to the pet, which must have moved to the new one along with
    // the coordinator's. The full run below then shows that the game also ends with it.
    EXPECT_EQ(fetch->Player.get(), pet->transform());
    ASSERT_TRUE(fetch->MouthFrisBee);
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 60 * 30));
    ExpectGivenBack();
}

}  // namespace
