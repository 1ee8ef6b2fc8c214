// Each play item from its start to its end, and stopped in the middle by
// leaving the yard; the countdown, the yard area and the ball's flight.
#include <cmath>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/rigidbody.h"
#include "game/core/props/fris_bee_move.h"
#include "engine/time/random.h"
#include "tests/game/core/props/play_items_fixture.h"

namespace {

// Seconds of game time, generous for the longest item (its 40 s and the walk back).
constexpr int kLongest = 60 * 60;

// Presses each button once and then touches nothing, so every game has to find its own way to the
// end. The button must be shown exactly once, both at the end and 8 seconds later.
TEST_F(PlayItemsTest, EveryItemRunsToItsEndAndGivesThePetBack) {
    // The ball and the lightning end by their time-outs when nobody plays.
    for (int code : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(code);
        // A new yard for each code, so that what one item leaves behind cannot change the next
        // one's run.
        TearDown();
        SetUp();
        Press(code);
        ASSERT_TRUE(pet->IsMove);
        ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, kLongest));
        engine->Step();
        ExpectGivenBack();
        EXPECT_EQ(buttons->Count("Show Item" + std::to_string(code)), 1);
        EXPECT_FALSE(eng::tween::IsTweening(pet->transform()));
        // Nothing of the item is left running: no second end later.
        engine->RunSeconds(8);
        EXPECT_EQ(buttons->Count("Show Item" + std::to_string(code)), 1);
    }
}

TEST_F(PlayItemsTest, BothBoneEndingsEnd) {
    MoveItemBone* bone = Item<MoveItemBone>();
    bool seen[2] = {false, false};
    // Which ending comes is random, so the seed is varied until both have been seen, with at most
    // 19 tries. The games run one after another in the same yard, which also shows that the bone
    // can be started again.
    for (uint32_t seed = 1; seed < 20 && !(seen[0] && seen[1]); ++seed) {
        eng::Random::Seed(seed);
        Press(2);
        const int rand = bone->Rand;
        ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 600)) << rand;
        // Rand serves as the index, so it must be 0 or 1.
        seen[rand] = true;
        EXPECT_FALSE(bone->Bone->activeSelf());
        EXPECT_FALSE(bone->MouseBone->activeSelf());
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(PlayItemsTest, LeavingTheYardInTheMiddleStopsEachItemOnce) {
    for (int code : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        Press(code);
        engine->RunSeconds(1.5);
        ASSERT_TRUE(pet->IsMove);
        // Switching off the coordinator's object disables the items on it too, in the middle of
        // their steps and tweens.
        dog->gameObject()->SetActive(false);
        engine->Step();
        ExpectGivenBack();
        const int ends = buttons->Count("Show Item" + std::to_string(code));
        // Whether the end still asks for the button depends on the item, so 0 and 1 are both
        // accepted here. What matters is that the number does not grow in the 10 seconds that
        // follow.
        EXPECT_LE(ends, 1);
        EXPECT_FALSE(eng::tween::IsTweening(pet->transform()));
        auto* ball = Item<MoveItemBall>();
        EXPECT_FALSE(ball->Ball->gameObject()->activeSelf());
        EXPECT_TRUE(ball->DefaultCamera->enabled()) << "the yard camera is back at once";
        EXPECT_FALSE(ball->TargetCamera->gameObject()->activeSelf());
        EXPECT_FALSE(Item<MoveItemBone>()->Bone->activeSelf());
        EXPECT_FALSE(Item<MoveItemBone>()->MouseBone->activeSelf());
        EXPECT_FALSE(Item<MoveItemFrisBee>()->FrisBee->activeSelf());
        EXPECT_FALSE(Item<MoveItemFrisBee>()->MouthFrisBee->activeSelf());
        EXPECT_FALSE(Item<MoveItemTornado>()->Tornado->activeSelf());
        // Its steps and tweens are gone with it: nothing ends it again.
        engine->RunSeconds(10);
        EXPECT_EQ(buttons->Count("Show Item" + std::to_string(code)), ends);
        EXPECT_FALSE(pet->IsMove);
    }
}

TEST_F(PlayItemsTest, TheCountdownCountsGameSeconds) {
    Press(3);
    MoveItemTornado* tornado = Item<MoveItemTornado>();
    engine->RunSeconds(5);
    // The game starts at 40 s, so 5 s later 35 are left and the bar stands at 35 / 40 = 0.875.
    EXPECT_NEAR(tornado->CurrentTime, 35.0f, 0.1f);
    EXPECT_NEAR(buttons->progress, 35.0f / 40.0f, 0.01f);
}

TEST_F(PlayItemsTest, ChoicesStayInsideTheYardArea) {
    MoveItemTornado* t = Item<MoveItemTornado>();
    // The second value is the world z. Some points lie outside on purpose: x -30 and 30 are far
    // beyond the half width of 12.29 at z -127.5, and a choice near them must still come out
    // inside.
    const glm::vec2 around[] = {{0, -84}, {0, -80}, {0, -127.5f}, {-30, -60}, {30, -150}, {12, -127}};
    for (glm::vec2 a : around) {
        // The choices are random, so each point is tried many times, by both ways of choosing.
        for (int i = 0; i < 200; ++i) {
            for (int way = 0; way < 2; ++way) {
                const glm::vec2 p = way == 0 ? t->NearChoice(a, 10) : t->AnywhereChoice();
                ASSERT_GE(p.y, t->minZ);
                ASSERT_LE(p.y, t->maxZ);
                ASSERT_LE(std::fabs(p.x), t->HalfWidth(p.y) + 1e-4f);
                // A choice also leaves minX and maxX set to the width at the z it picked, so they
                // change with every call.
                EXPECT_FLOAT_EQ(t->maxX, t->HalfWidth(p.y));
                EXPECT_FLOAT_EQ(t->minX, -t->HalfWidth(p.y));
            }
        }
    }
    // The yard is narrow at one end and wide at the other: 1.8 to each side at z -80 and 12.29 at
    // z -127.5.
    EXPECT_NEAR(t->HalfWidth(-80), 1.8f, 1e-5f);
    EXPECT_NEAR(t->HalfWidth(-127.5f), 12.29f, 0.01f);
}

TEST_F(PlayItemsTest, ATornadoOnThePetThrowsItUpAndDropsItAtItsAnchor) {
    Press(3);
    MoveItemTornado* tornado = Item<MoveItemTornado>();
    engine->Step();
    const glm::vec3 at = pet->transform()->position();
    tornado->Tornado->transform()->SetPosition({at.x, 0, at.z});
    // The tornado's goal is moved along with it; otherwise it would head for its old goal and
    // leave the pet.
    tornado->SetPos = glm::vec3(at.x, 0, at.z);
    engine->Step();
    EXPECT_TRUE(tornado->IsMovePlayer);
    engine->RunSeconds(0.6);
    EXPECT_NEAR(pet->transform()->position().y, 100.0f, 0.5f) << "thrown to 50, then held over its anchor";
    EXPECT_FALSE(tornado->Tornado->activeSelf());
    // About 3.2 s after the throw the pet is back on its anchor, but the game goes on for the
    // \"Happy\" time, which the last 3.1 s outlast.
    engine->RunSeconds(2.6);
    const glm::vec3 anchor = pet->PlayerPos->position();
    EXPECT_NEAR(glm::distance(pet->transform()->position(), anchor), 0.0f, 0.01f);
    EXPECT_TRUE(pet->IsMove) << "\"Happy\" for 3 s before the end";
    engine->RunSeconds(3.1);
    ExpectGivenBack();
}

TEST_F(PlayItemsTest, LightningPressesWithinASecondMakeNoNewBolt) {
    MoveItemLighting* lighting = Item<MoveItemLighting>();
    Press(5);
    // CdTime counts up from the last bolt and goes back to 0 with a new one, so its value tells
    // whether a press made a bolt. The presses come at about 0, 0.5 and 1.1 s: the second finds
    // 0.5 and changes nothing, the third is past one second and starts it again.
    EXPECT_LT(lighting->CdTime, 0.05f) << "a new bolt";
    EXPECT_NE(eng::GameObject::Find("LightningBolt"), nullptr);
    engine->RunSeconds(0.5);
    Press(5);
    EXPECT_GT(lighting->CdTime, 0.4f) << "too soon: no bolt";
    engine->RunSeconds(0.6);
    Press(5);
    EXPECT_LT(lighting->CdTime, 0.05f) << "a new bolt";
    // The press that came too soon is counted as well.
    EXPECT_EQ(lighting->ClickNumber, 3);
    // The game lasts its 10 s however often the bolts fall.
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, kLongest));
    // Bolts and strikes remove themselves.
    EXPECT_EQ(eng::GameObject::Find("LightningBolt"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("LightningStrike"), nullptr);
}

TEST_F(PlayItemsTest, ABoltWithinAUnitOfThePetStrikesItAndEndsTheGame) {
    MoveItemLighting* lighting = Item<MoveItemLighting>();
    Press(5);
    lighting->ClickNumber = 5;
    // The call already waiting from the press is cancelled, so the strike made by hand below is
    // the one that counts, at the position set here.
    lighting->CancelInvoke("SpawnEffect");
    lighting->SetPos = pet->transform()->position();
    lighting->SpawnEffect();
    // The strike asks for this button within the call, before another frame runs.
    EXPECT_EQ(buttons->Count("Hide Item5_1"), 1);
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 60 * 15));
    ExpectGivenBack();
    EXPECT_FLOAT_EQ(lighting->CdTime, 2) << "the next game's first press makes a bolt at once";
}

TEST_F(PlayItemsTest, AFrisbeeThePetCannotReachIsTakenAfterTheTimeOut) {
    MoveItemFrisBee* fetch = Item<MoveItemFrisBee>();
    Press(1);
    // Caught up in a tree: held in the air where nobody can get it.
    fetch->FrisBee->transform()->SetPosition(pet->transform()->position() + glm::vec3(0, 6, -8));
    // Kinematic keeps gravity from bringing the disc down, and clearing IsMove stops its own
    // flight. Both are needed to hold it 6 units above the pet and 8 to the side, so that only the
    // time-out can end the game.
    fetch->FrisMoveSet->FrisBeeRigid->isKinematic = true;
    fetch->FrisMoveSet->IsMove = false;
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 60 * 40));
    ExpectGivenBack();
}

}  // namespace
