// The pet's walking tasks in its own tree: the walk to the tapped ground,
// the sulk, the ball chase and the follow at a need's gait.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/game/core/pet/pet_tree_fixture.h"

namespace {

// Drives the pet's behaviour tree with scripted taps, direct writes to its variables or a loaded
// JSON tree, then steps the engine until a flag, an animator state or the tree's status changes.
// The first five tests keep the tree that Build leaves on the pet: IsCanMove is the walk request
// going in and, once it reads false again, the sign that the walk has ended. The later tests swap
// that tree through RunOnce for a single task or a short sequence and wait on its status. Build
// has to come first, since the pet, its tree, agent and voice are reached through the pointer it
// sets.
class PetWalk : public PetTreeTest {};

TEST_F(PetWalk, ATappedGroundPointIsWalkedToAndTheWalkStopsThere) {
    Build(PlayerType::Puppy);
    const glm::vec3 point(1.5f, 0, -1.0f);
    TapGround(point);
    EXPECT_EQ(Moves(), (std::vector<PetEvent>{{"MoveComplete", -2}, {"MoveCall", 0}}));
    EXPECT_TRUE(Flag("IsCanMove"));
    // The flag was set within the tap's own two steps; the tree needs this further tick to act on
    // it.
    engine->Step();
    EXPECT_TRUE(Anim()->GetBool("Run"));
    EXPECT_EQ(VoiceState(), Repeat::Pause);  // no listening on the way
    EXPECT_EQ(Voice()->clip(), Sounds()->MoveAudio);
    // The walk itself clears the flag, so the loop waits for the arrival and not for a fixed time.
    ASSERT_TRUE(engine->RunUntil([&] { return !Flag("IsCanMove"); }, 600));
    // Arrival means coming within a stopping distance, not standing on the point, and the height
    // difference is left out of the measure.
    EXPECT_LT(FlatDistanceTo(InYard(point)), 0.32f);
    EXPECT_FALSE(Anim()->GetBool("Run"));
    EXPECT_FALSE(Agent()->enabled());
    EXPECT_EQ(Voice()->clip(), Sounds()->MoveEndAudio);
    // Stopped: it stays where it arrived.
    glm::vec3 at = pet->transform()->position();
    engine->RunSeconds(1);
    EXPECT_LT(glm::length(pet->transform()->position() - at), 1e-4f);
}

TEST_F(PetWalk, TappingAgainRetargetsAtOnceWithOneNewMoveSound) {
    Build(PlayerType::Puppy);
    // The two targets lie 3.3 apart in x and 2 in z in the yard's space, so the old destination
    // can't pass the 0.05 tolerance below.
    TapGround({-1.5f, 0, -1.0f});
    engine->RunSeconds(0.1);
    const glm::vec3 second(1.8f, 0, 1.0f);
    TapGround(second);
    engine->Step();  // the tree ticks before the controller sees a touch
    EXPECT_NEAR(Agent()->destination().x, InYard(second).x, 0.05f);
    EXPECT_NEAR(Agent()->destination().z, InYard(second).z, 0.05f);
    EXPECT_EQ(Voice()->clip(), Sounds()->MoveAudio);
    // The first move sound began over 0.1 s earlier; a time below 0.05 therefore means the clip
    // was started afresh for the second tap.
    EXPECT_LT(Voice()->time(), 0.05f);
    // Played once, not restarted on every later tick.
    engine->RunSeconds(0.15);
    // The clip may be over by now, in which case its time says nothing. While it plays, a restart
    // on each tick would hold the time near zero.
    if (Voice()->isPlaying()) {
        EXPECT_GT(Voice()->time(), 0.1f);
    }
    ASSERT_TRUE(engine->RunUntil([&] { return !Flag("IsCanMove"); }, 600));
    EXPECT_LT(FlatDistanceTo(InYard(second)), 0.32f);
}

TEST_F(PetWalk, ClearingTheRequestEndsTheWalkOnTheNextTickAndLeavesThePetStanding) {
    Build(PlayerType::Puppy);
    TapGround({1.5f, 0, -1.5f});
    engine->RunSeconds(0.1);
    // Withdraws the request directly in the tree, without a touch, so what follows is the walking
    // task's own reaction.
    Flag("IsCanMove") = false;
    engine->Step();
    EXPECT_FALSE(Anim()->GetBool("Run"));
    EXPECT_EQ(VoiceState(), Repeat::PlayAction);
    glm::vec3 at = pet->transform()->position();
    engine->RunSeconds(0.5);
    EXPECT_LT(glm::length(pet->transform()->position() - at), 1e-4f);
}

TEST_F(PetWalk, ATouchOnThePetEndsItsWalk) {
    Build(PlayerType::Puppy);
    TapGround({1.8f, 0, -1.5f});
    engine->RunSeconds(0.1);
    // Makes sure the walk is still on, or the wait below would pass without the touch having done
    // anything.
    ASSERT_TRUE(Flag("IsCanMove"));
    // Aims 0.3 up and 0.2 toward the camera from the head's origin; ScreenOf also checks that a
    // ray through that pixel meets the Head collider.
    Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    ASSERT_TRUE(engine->RunUntil([&] { return !Flag("IsCanMove"); }, 3));
    EXPECT_FALSE(Anim()->GetBool("Run"));
    // Put back home by the touch, and it stays there.
    engine->RunSeconds(0.5);
    EXPECT_LT(FlatDistanceTo(pet->PlayerPos->position()), 1e-3f);
}

TEST_F(PetWalk, AWalkThatCanNotGoOnCountsAsArrived) {
    Build(PlayerType::Puppy);
    // Beyond the ground's edge: no destination, so the walk ends at once.
    pet->ClickPoint = {40, 0, 40};
    // The point and the request are both written before the next step, so the tick that first sees
    // the request already has the unreachable point.
    Flag("IsCanMove") = true;
    ASSERT_TRUE(engine->RunUntil([&] { return !Flag("IsCanMove"); }, 5));
    EXPECT_LT(FlatDistanceTo(InYard(glm::vec3(0))), 1e-3f);
}

TEST_F(PetWalk, TheSulkGoesToItsSpotWaitsOutTheUnhappyClipAndComesHome) {
    Build(PlayerType::Puppy);
    RunOnce(R"({"type": "task", "name": "PlayerUnHappy", "settings": {"PlayerRotate": [0, 180, 0], "IsRotate": true}})");
    // Read before the task's first tick and kept, so both distance checks below use the same spot.
    const glm::vec3 spot = Sounds()->GetPos();
    engine->Step();
    EXPECT_EQ(VoiceState(), Repeat::Pause);
    ASSERT_TRUE(engine->RunUntil([&] { return InState("UnHappy"); }, 600));
    const float arrived = eng::Time::time();
    EXPECT_LT(FlatDistanceTo(spot), 0.32f);
    ASSERT_TRUE(engine->RunUntil([&] { return !InState("UnHappy"); }, 600));
    const float clipEnded = eng::Time::time();
    // Both times are taken when the animator enters and leaves UnHappy, so their difference is the
    // time spent in the clip.
    EXPECT_GE(clipEnded - arrived, 1.0f);
    EXPECT_LT(FlatDistanceTo(spot), 0.32f);  // it waits the clip out at the spot
    ASSERT_TRUE(engine->RunUntil([&] { return Finished(); }, 600));
    // Finished is true for a failed tree as well, so success needs its own check.
    EXPECT_EQ(Tree()->lastStatus(), eng::TaskStatus::Success);
    // Full distance at 1e-4 instead of the 0.32 of a walk's end: the pet has to be exactly at
    // home.
    EXPECT_LT(glm::length(pet->transform()->position() - pet->PlayerPos->position()), 1e-4f);
    EXPECT_EQ(VoiceState(), Repeat::PlayAction);
    EXPECT_FALSE(Anim()->GetBool("Run"));
}

TEST_F(PetWalk, ASulkRefusedOutsideIdleLeavesThePetAloneAndDoesNotBlockTheNext) {
    Build(PlayerType::Puppy);
    // Takes the animator out of Idle before the task is loaded, which is the condition for the
    // refusal.
    pet->ClickAniButton("3");
    WaitState("action3");
    RunOnce(R"({"type": "task", "name": "PlayerUnHappy"})");
    // Gives the voice a known state other than Pause, so a Pause seen after the step would have to
    // come from that step.
    pet->repeatSet->SetCurrentState(Repeat::Idle);
    engine->Step();
    EXPECT_TRUE(Finished());
    EXPECT_NE(VoiceState(), Repeat::Pause);
    EXPECT_LT(FlatDistanceTo(InYard(glm::vec3(0))), 1e-3f);
    // Idle again, the same tree sulks.
    WaitIdle();
    // The tree was loaded with restart off, so it doesn't run a second time by itself.
    Tree()->Restart();
    ASSERT_TRUE(engine->RunUntil([&] { return InState("UnHappy"); }, 600));
}

TEST_F(PetWalk, TheFollowGaitComesFromTheNeed) {
    struct Case {
        float strength;
        const char* gait;
        float speed;
    };
    // The values sit on the limits: 60 still trots at speed 2, while 61 already runs at speed 4.
    for (Case c : {Case{30, "Walk", 1}, Case{60, "Trot", 2}, Case{61, "Run", 4}}) {
        SCOPED_TRACE(c.strength);
        // gtest ran SetUp before this body and runs TearDown after it, so tearing down first keeps
        // the calls paired while each case gets a fresh scene.
        TearDown();
        SetUp();
        Build(PlayerType::Puppy);
        eng::GameObject* dot = eng::GameObject::Create("Dot");
        dot->transform()->SetPosition(InYard({2, 0, 3}));
        RunOnce(R"({"type": "task", "name": "UseLaser", "settings": {"targetTransform": {"var": "Dot"},
                    "Strength": {"var": "Strength"}, "arriveDistance": 0.3}})",
                R"([{"name": "Dot", "type": "transform"}])");
        // The JSON declares Dot by type alone; its value has to be filled in before the first step
        // starts the task.
        Tree()->GetVariable<eng::SharedTransform>("Dot")->Value = dot->transform();
        PlayerPrefsKey::SetStateHungerData(c.strength);
        engine->Step();
        EXPECT_FLOAT_EQ(Agent()->speed, c.speed);
        for (const char* gait : {"Walk", "Trot", "Run"}) EXPECT_EQ(Anim()->GetBool(gait), gait == std::string(c.gait));
        // It follows the dot where it goes.
        dot->transform()->SetPosition(InYard({-2, 0, 2}));
        // The dot moved after the task had started, so finishing near the new place shows that the
        // target is followed and not read once.
        ASSERT_TRUE(engine->RunUntil([&] { return Finished(); }, 1200));
        EXPECT_LT(FlatDistanceTo(InYard({-2, 0, 2})), 0.35f);
        for (const char* gait : {"Walk", "Trot", "Run"}) EXPECT_FALSE(Anim()->GetBool(gait));
        EXPECT_EQ(Tree()->GetVariable<eng::SharedTransform>("Dot")->Value.get(), nullptr);
    }
}

TEST_F(PetWalk, TheBallIsChasedPunchedAndKickedAwayFromThePet) {
    Build(PlayerType::Puppy);
    pet->ResetBall();
    engine->RunSeconds(0.6);  // the ball drops onto the grass
    // A sequence goes on to its next child when the previous one succeeds, so the kick waits for
    // the chase to arrive.
    RunOnce(R"({"type": "sequence", "children": [{"type": "task", "name": "Seek2", "settings": {"arriveDistance": 1.1}},
                {"type": "task", "name": "AddForce2"}]})");
    eng::Transform* ball = pet->Ball->transform();
    const glm::vec3 before = ball->position();
    ASSERT_TRUE(engine->RunUntil([&] { return Finished(); }, 600));
    EXPECT_EQ(Tree()->lastStatus(), eng::TaskStatus::Success);
    engine->Step();
    // The punch may still be blending in after one step, so the state being entered counts too.
    EXPECT_TRUE(InState("PunchR") || Anim()->GetNextAnimatorStateInfo(0).IsName("PunchR"));
    engine->RunSeconds(0.3);
    glm::vec3 away = before - pet->transform()->position();
    glm::vec3 moved = ball->position() - before;
    // A positive dot product means the ball moved less than 90 degrees off the line from the pet
    // through the ball's old place.
    EXPECT_GT(glm::dot(glm::vec2(away.x, away.z), glm::vec2(moved.x, moved.z)), 0.0f);
    EXPECT_EQ(VoiceState(), Repeat::PlayAction);
    // The ball slows down on the grass and stays in the yard.
    engine->RunSeconds(6);
    EXPECT_LT(glm::length(ball->position() - before), 6.0f);
}

}  // namespace
