// The pet's non-walking tasks and its conditions: the low-need action, the
// kick, the utilities, the timers and draws, and the action requests.
#include <gtest/gtest.h>

#include "engine/physics3d/rigidbody.h"
#include "engine/time/random.h"
#include "scenes/pet_model.h"
#include "tests/game/core/pet/pet_tree_fixture.h"

namespace {

using eng::TaskStatus;

// Tests that use Single and TickOnce drive a lone task by hand and read the status it returns.
// Those that use RunOnce let the engine run the task and wait for Finished.
class PetTreeTasks : public PetTreeTest {
protected:
    // A one-task tree ticked by hand, with the pet's own variables.
    TaskStatus TickOnce() { return Tree()->Tick(1.0f / 60); }
    // The three texts are pasted into JSON as they are, so settings must be an object and
    // variables an array. Each call loads a new tree into the same component, and variables given
    // here start from their listed values again.
    void Single(const std::string& name, const std::string& settings = "{}", const std::string& variables = "[]") {
        // Left enabled, the tree would also be ticked by the engine's own steps, and the counts of
        // ticks in the tests would be wrong.
        Tree()->SetEnabled(false);  // ticked by the test alone
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Tree()->LoadTreeFromText(R"({"variables": )" + variables +
                                                 R"(, "root": {"type": "task", "name": ")" + name +
                                                 R"(", "settings": )" + settings + "}}",
                                             "test tree"));
    }
};

TEST_F(PetTreeTasks, TheLowNeedActionPlaysWhileTheNeedStaysAtMost30) {
    Build(PlayerType::Puppy);
    PlayerPrefsKey::SetStateHungerData(20);
    RunOnce(R"({"type": "task", "name": "PlayerStateAction", "settings": {"StateVariable": {"var": "Strength"},
                "paramaterName": "Hungry", "MaxAniTime": 3}})");
    ASSERT_TRUE(engine->RunUntil([&] { return InState("Hungry"); }, 60));
    // Timed from the moment the animator shows the state, not from the start of the task.
    const float started = eng::Time::time();
    ASSERT_TRUE(engine->RunUntil([&] { return Finished(); }, 600));
    // Hunger stays at 20 throughout, so the need cannot end the action and the time limit has to.
    EXPECT_NEAR(eng::Time::time() - started, 3.0f, 0.25f);  // MaxAniTime
    engine->RunSeconds(0.3);
    EXPECT_FALSE(InState("Hungry"));  // sent back to idle at the end
}

TEST_F(PetTreeTasks, TheLowNeedActionChecksAfterATenthAndEndsWhenTheNeedIsAbove30) {
    Build(PlayerType::Puppy);
    // Well above 30, so there is no need to act on. The action still begins, because the need is
    // looked at a tenth of a second later.
    PlayerPrefsKey::SetStateSleepData(80);
    RunOnce(R"({"type": "task", "name": "PlayerStateAction", "settings": {"StateVariable": {"var": "Energy"},
                "paramaterName": "Sleepy", "IsBoolParater": true}})");
    const float started = eng::Time::time();
    engine->Step();
    EXPECT_TRUE(Anim()->GetBool("Sleepy"));
    engine->RunSeconds(0.09);
    EXPECT_FALSE(Finished());  // still settling
    ASSERT_TRUE(engine->RunUntil([&] { return Finished(); }, 30));
    EXPECT_NEAR(eng::Time::time() - started, 0.12f, 0.04f);
    // The flag was set on the first step and has to be taken back at the end, or the animator
    // would stay asked for the sleepy state.
    EXPECT_FALSE(Anim()->GetBool("Sleepy"));
}

TEST_F(PetTreeTasks, TheKickCountsOncePerBallResetAndAimsFromWhereThePetStands) {
    Build(PlayerType::Puppy);
    pet->ResetBall();
    engine->RunSeconds(0.6);
    Single("AddForce2");
    eng::Transform* ball = pet->Ball->transform();
    auto* body = pet->Ball->GetComponent<eng::Rigidbody>();
    float happy = Happy();
    // Places the pet, stills the ball so that earlier motion is not measured, kicks once, and
    // steps the engine so that physics turns the push into velocity.
    auto kickFrom = [&](glm::vec3 petAt) {
        pet->transform()->SetPosition(petAt);
        body->SetVelocity(glm::vec3(0));
        EXPECT_EQ(TickOnce(), TaskStatus::Success);
        engine->Step();
        engine->Step();
        return body->velocity();
    };
    // The push runs from the pet to the ball: with the pet one unit away on +z, the ball leaves
    // towards -z.
    glm::vec3 first = kickFrom(ball->position() + glm::vec3(0, 0, 1));  // behind it: pushed to -z
    EXPECT_LT(first.z, -0.5f);
    EXPECT_FLOAT_EQ(Happy(), std::min(100.0f, happy + 5));
    glm::vec3 second = kickFrom(ball->position() + glm::vec3(1, 0, 0));  // now from its right: to -x
    EXPECT_LT(second.x, -0.5f);
    // The second kick moves the ball like the first, but the total gain is still 5.
    EXPECT_FLOAT_EQ(Happy(), std::min(100.0f, happy + 5));  // no second grant
    // Standing on the ball's very spot: no push, and nothing turns into NaN.
    pet->transform()->SetPosition(ball->position());
    body->SetVelocity(glm::vec3(0));
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    engine->Step();
    EXPECT_FALSE(std::isnan(ball->position().x));
    pet->ResetBall();
    kickFrom(ball->position() + glm::vec3(0, 0, 1));
    // Two grants in all since the start, one for each reset, which makes 10.
    EXPECT_FLOAT_EQ(Happy(), std::min(100.0f, happy + 10));  // a new reset, a new grant
}

TEST_F(PetTreeTasks, UtilitiesChangeVariablesAndTheAnimator) {
    Build(PlayerType::Puppy);
    const char* vars = R"([{"name": "F", "type": "float", "value": 1.5}, {"name": "I", "type": "int", "value": 2},
                          {"name": "Found", "type": "transform"}])";
    // The task adds to the variable and does not overwrite it: 1.5 plus 2.0 is 3.5. The integer
    // task works alike, and 2 plus -3 is -1.
    Single("ChangeSharedFloat", R"({"targetValue": 2.0, "targetVariable": {"var": "F"}})", vars);
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(Tree()->GetVariable<eng::SharedFloat>("F")->Value, 3.5f);
    Single("ChangeSharedInt", R"({"targetValue": -3, "targetVariable": {"var": "I"}})", vars);
    TickOnce();
    EXPECT_EQ(Tree()->GetVariable<eng::SharedInt>("I")->Value, -1);
    Single("SetBoolParameter2", R"({"paramaterName": "Walk", "boolValue": true})");
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    EXPECT_TRUE(Anim()->GetBool("Walk"));
    // The name may be a path through the children, and the result goes into the variable named by
    // storeValue.
    Single("FindChild", R"({"transformName": "Head/Eyes", "storeValue": {"var": "Found"}})", vars);
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    EXPECT_EQ(Tree()->GetVariable<eng::SharedTransform>("Found")->Value.get(), pet->transform()->Find("Head/Eyes"));
}

TEST_F(PetTreeTasks, TimersDrawsAndComparisons) {
    Build(PlayerType::Puppy);
    // A waiting time of 0 is already over on every tick.
    Single("RandomValue", R"({"MaxTime": 0})");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TickOnce(), TaskStatus::Success);
    // At 1/60 s a tick, 0.05 s is three ticks: two failures and then a success. The failure after
    // it shows that the timer starts again by itself.
    Single("RandomValue", R"({"MaxTime": 0.05})");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    EXPECT_EQ(TickOnce(), TaskStatus::Success);  // at 3/60 s
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);  // and over again
    // One in one always succeeds. Zero and negative values behave the same way instead of failing
    // or drawing from an empty range.
    for (int p : {1, 0, -4}) {
        Single("TimeControl", R"({"Probability": )" + std::to_string(p) + "}");
        for (int i = 0; i < 20; ++i) EXPECT_EQ(TickOnce(), TaskStatus::Success) << p;
    }
    // A fixed seed gives the same draws on every run, so the count below does not vary by chance.
    eng::Random::Seed(7);
    Single("TimeControl");
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += TickOnce() == TaskStatus::Success;
    // The expected 200 hits have a standard deviation of about 13, so the margin of 50 leaves room
    // for another random sequence.
    EXPECT_NEAR(hits, 200, 50);  // one in five

    struct Compare {
        float a, b;
        bool bigger, expect;
    };
    // Equality passes in both directions: with IsBigger the test is at least, without it at most.
    for (Compare c : {Compare{3, 3, true, true}, Compare{3, 3, false, true}, Compare{4, 3, true, true},
                      Compare{4, 3, false, false}, Compare{2, 3, true, false}, Compare{2, 3, false, true}}) {
        // The values are written as whole numbers, so one text serves both the integer and the
        // float task.
        const std::string s = R"({"variable": )" + std::to_string(int(c.a)) + R"(, "compareTo": )" +
                              std::to_string(int(c.b)) + R"(, "IsBigger": )" + (c.bigger ? "true" : "false") + "}";
        Single("CompareSharedInt2", s);
        EXPECT_EQ(TickOnce() == TaskStatus::Success, c.expect) << s;
        Single("CompareSharedFloat2", s);
        EXPECT_EQ(TickOnce() == TaskStatus::Success, c.expect) << s;
    }
    Single("CompareSharedInt3", R"({"variable": {"var": "N"}, "compareTo": 2})", R"([{"name": "N", "type": "int"}])");
    // A reference into the loaded tree, so writes to n are what the task reads and the task's own
    // changes show up here.
    int& n = Tree()->GetVariable<eng::SharedInt>("N")->Value;
    n = 1;
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    EXPECT_EQ(n, 1);
    n = 2;
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    // Success uses the count up and sets it back to 0, whereas a failure leaves it as it was.
    EXPECT_EQ(n, 0);
}

TEST_F(PetTreeTasks, TheFirstActionRequestIsHeldHalfASecondLaterOnesAreConsumedAtOnce) {
    Build(PlayerType::Puppy);
    Single("IsAction", R"({"IsActionValue": {"var": "IsAction"}})");
    // Refers to the tree's own variable, which is how the loop below notices that the task has
    // cleared it.
    bool& request = Flag("IsAction");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    request = true;
    int held = 0;
    // The limit of 100 ends the loop if the request is never cleared.
    while (request && held < 100) {
        EXPECT_EQ(TickOnce(), TaskStatus::Success);
        ++held;
    }
    // Half a second is 30 ticks of 1/60 s, and one more takes the timer past it.
    EXPECT_NEAR(held, 31, 1);  // just over half a second of ticks
    EXPECT_EQ(VoiceState(), Repeat::PlayAction);
    request = true;
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    // From the second request on there is no holding time: the tick that reports it also clears
    // it.
    EXPECT_FALSE(request);
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
}

TEST_F(PetTreeTasks, TheWalkRequestAndTheLaserFlagAreRead) {
    Build(PlayerType::Puppy);
    Single("IsCanMove", R"({"IsMove": {"var": "IsCanMove"}})");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    Flag("IsCanMove") = true;
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    Single("IsUseLaser", R"({"IsLaser": {"var": "IsLaser"}})");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    Flag("IsLaser") = true;
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
}

TEST_F(PetTreeTasks, IdleMeansTheStandingStateOfAnIdleTag) {
    Build(PlayerType::Puppy);
    // Two looping states share the Idle tag, so the tag cannot tell them apart. The change between
    // them takes no time, which leaves no blend to wait for.
    Anim()->SetControllerFromText(R"({"parameters": [{"name": "Go", "type": "bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Standing", "states": [
          {"name": "Standing", "tag": "Idle", "length": 1, "loop": true,
           "transitions": [{"to": "Looking", "conditions": [{"param": "Go", "op": "if"}], "duration": 0}]},
          {"name": "Looking", "tag": "Idle", "length": 1, "loop": true}]}]})",
                                  "idle graph");
    Single("IsIdle");
    // Lets the animator take up the new graph before the condition looks at its state.
    engine->Step();
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    Anim()->SetBool("Go", true);
    engine->RunSeconds(0.1);
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);  // idle, but not standing
}

TEST_F(PetTreeTasks, TheBallIsSeenInFrontUnlessHiddenOrThePetIsBusy) {
    Build(PlayerType::Puppy);
    Single("CanSeeObject2", R"({"offset": [0, 1, 0], "objectInSight": {"var": "BallInSight"}})");
    // Read afresh on each call, since the task rewrites the variable as the ball comes into sight
    // or is lost.
    auto seen = [&] { return Tree()->GetVariable<eng::SharedTransform>("BallInSight")->Value.get(); };
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);  // the ball is put away
    pet->ResetBall();
    engine->RunSeconds(0.6);
    pet->Ball->transform()->SetPosition(InYard({0.8f, 0.25f, -1.5f}));
    EXPECT_EQ(TickOnce(), TaskStatus::Success);  // in front of the pet (it faces -z)
    EXPECT_EQ(seen(), pet->Ball->transform());
    const glm::quat facing = pet->transform()->rotation();
    // Half a turn about the vertical axis puts the same ball behind the pet. The stored target
    // must be cleared as well, so the tree does not go on chasing a ball it no longer sees.
    pet->transform()->SetRotation(facing * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));  // turned away
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
    EXPECT_EQ(seen(), nullptr);
    pet->transform()->SetRotation(facing);
    pet->ClickAniButton("3");
    WaitState("action3");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);  // busy with a big action
    WaitIdle();
    pet->ClickPartsAni(1);
    WaitState("touchHead");
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);  // busy with a touched part
    WaitIdle();
    // Nothing but the pet's state has changed since the two failures, so being busy was their
    // cause and not the ball's place.
    EXPECT_EQ(TickOnce(), TaskStatus::Success);
    pet->HideBall();
    EXPECT_EQ(TickOnce(), TaskStatus::Failure);
}

TEST_F(PetTreeTasks, EveryKindHasATreeThatLoads) {
    Build(PlayerType::Puppy);
    // Kinds are numbered from 0 to 20 here, so a kind added after 20 is not covered until this
    // limit is raised.
    for (int k = 0; k <= 20; ++k) {
        std::string kind = PetKindName(static_cast<PlayerType>(k));
        // The file name is built from PetKindName, so a kind's name and its tree file have to be
        // changed together.
        EXPECT_TRUE(Tree()->LoadTree("behavior/pet_" + kind + ".json")) << kind;
    }
    for (const char* mate : {"chick", "husky"})
        EXPECT_TRUE(Tree()->LoadTree(std::string("behavior/companion_") + mate + ".json")) << mate;
}

}  // namespace
