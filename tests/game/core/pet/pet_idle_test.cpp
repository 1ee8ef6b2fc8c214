/*
 * Checks how the next idle animation is picked and which sound goes with it. The fixture tests
 * call the idle callback of a built pet directly and read back the "IdleType" parameter or the
 * voice's clip. The RandomBehavior tests need just an animator with the pet's controller, and look
 * at the spread of the draw and the limits on its range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/time/random.h"
#include "engine/anim/state_behaviour.h"
#include "game/core/pet/player_idle.h"
#include "tests/game/core/pet/pet_yard_fixture.h"


namespace {

class PetIdleTest : public PetYardTest {
protected:
    PlayerIdleControl* Idle() { return pet->GetComponent<PlayerIdleControl>(); }
    // The values "IdleType" takes over many callbacks with parameter t.
    std::set<int> Draws(int t) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            // The -7 is a marker that no draw produces: if it is still there afterwards, the
            // callback wrote nothing, which is what {-7} in the table below expects. Sixty rounds
            // make it practically certain that each of three equally likely values turns up.
            Anim()->SetInteger("IdleType", -7);
            Idle()->IdleCallBack(t);
            seen.insert(Anim()->GetInteger("IdleType"));
        }
        return seen;
    }
};

TEST_F(PetIdleTest, TheKindDecidesTheNextIdle) {
    struct Case {
        PlayerType kind;
        int t;
        std::set<int> values;
    };
    for (const Case& c : {Case{PlayerType::Rabbit, 9, {1, 2, 3}}, Case{PlayerType::Monkey, 1, {2, 3, 4}},
                          Case{PlayerType::Dinosaur, 1, {2, 3, 4}}, Case{PlayerType::Dinosaur, 3, {-7}},
                          Case{PlayerType::HuskyDog, 1, {1, 2, 3}}, Case{PlayerType::HuskyDog, 10, {-7}},
                          Case{PlayerType::Dog, 2, {2, 3, 4}}}) {
        // Each kind gets a fresh engine and pet. The last one is closed by gtest's own TearDown,
        // so the calls stay paired.
        TearDown();
        SetUp();
        Build(c.kind);
        EXPECT_EQ(Draws(c.t), c.values) << int(c.kind) << " t=" << c.t;
    }
}

TEST_F(PetIdleTest, IdleSoundsRestartTheVoiceAndLeaveAStoppedVoiceRepeatStopped) {
    Build(PlayerType::Dog);
    auto clip = Idle()->Idle2;
    // Stop is set before the callback because the idle sound restarts the voice source, and that
    // must not wake the repeat machine along with it.
    pet->repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::Stop);
    Idle()->IdleCallBack(1);
    EXPECT_EQ(Voice()->clip(), clip);
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_EQ(pet->repeatSet->currentState(), RepeatStateMachine::RepeatStates::Stop);

    TearDown();
    SetUp();
    Build(PlayerType::Basset);
    Voice()->Stop();
    // The number that plays Idle2 depends on the kind: 1 for the Dog above, 10 for the Basset
    // here.
    Idle()->IdleCallBack(10);
    EXPECT_EQ(Voice()->clip(), Idle()->Idle2);
    Idle()->IdleCallBack(7);
    EXPECT_EQ(Voice()->clip(), Idle()->IdleClip[1]);
}

TEST(RandomIdleBehaviour, ZeroHasThreeChancesOfRangePlusTwo) {
    eng::Engine engine(eng::EngineConfig{});
    eng::GameObject* go = eng::GameObject::Create("Pet");
    auto* a = go->AddComponent<eng::Animator>();
    a->SetController("anim/pet.json");
    engine.Step();
    RandomBehavior b;
    b.Range = 3;
    int counts[3] = {};
    for (int i = 0; i < 5000; ++i) {
        b.OnStateMachineEnter(*a, 0);
        int v = a->GetInteger("IdleType");
        ASSERT_TRUE(v >= 0 && v < 3) << v;
        ++counts[v];
    }
    // With Range 3 there are 3 + 2 = 5 chances. Zero holds three of them, 3/5 = 0.6, and 1 and 2
    // hold one each, 0.2. Over 5000 draws the margin of 0.03 is more than four standard
    // deviations, so chance alone hardly ever fails this.
    EXPECT_NEAR(counts[0] / 5000.0, 0.6, 0.03);
    EXPECT_NEAR(counts[1] / 5000.0, 0.2, 0.03);
    b.Range = 0;
    b.OnStateMachineEnter(*a, 0);
    EXPECT_EQ(a->GetInteger("IdleType"), 0);
}

TEST(RandomIdleBehaviour, AHugeOrNegativeRangeFromTheGraphIsHeldToItsBounds) {
    eng::Engine engine(eng::EngineConfig{});
    auto* a = eng::GameObject::Create("Pet")->AddComponent<eng::Animator>();
    a->SetController("anim/pet.json");
    engine.Step();
    // Adding 2 to the first value would overflow an int, the second does not fit an int at all,
    // and the third is below zero.
    for (double given : {2147483647.0, 1e300, -5.0}) {
        eng::LogCapture log;
        eng::BehaviourSettings settings;
        settings.SetNumber("Range", given);
        RandomBehavior b;
        b.OnLoad(settings);
        EXPECT_TRUE(log.Contains("\"Range\"")) << given;
        EXPECT_GE(b.Range, 0);
        EXPECT_LE(b.Range, RandomBehavior::kMaxRange);
        b.OnStateMachineEnter(*a, 0);  // no overflow in the draw
        EXPECT_GE(a->GetInteger("IdleType"), 0);
        // A range held to 0 still draws 0, so the upper limit has to be at least 1 here.
        EXPECT_LT(a->GetInteger("IdleType"), std::max(b.Range, 1));
    }
}

}  // namespace
