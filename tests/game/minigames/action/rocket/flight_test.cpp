/*
 * Checks the rocket's flight arithmetic and its state machine with plain values, without an engine
 * or a scene. The flight functions take their input as arguments and return a result, so those
 * checks do not depend on each other. The state machine test is one long sequence: states are
 * created, then transitions, then a current state is set and triggers are sent, with the callbacks
 * writing to a shared list that shows their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/action/rocket/flight.h"
#include "game/minigames/action/rocket/state_machine.h"

namespace Rocket {
namespace {

TEST(RocketFlight, EachEngineLevelChangesForceDragAndKeptSpeed) {
    const glm::vec3 v{2.0f, 5.0f, 0.0f};
    struct Case {
        int thrust;
        float force;
        std::optional<float> drag;
        glm::vec3 velocity;
    };
    // From 3 down to 1 the push grows and less speed is kept: from 10 the force becomes 11, 15 and
    // 20, while the upward 5 falls to 3, 1.5 and 0. Level 0 takes the other force, 7, sets no drag
    // and leaves the velocity as it was.
    for (const Case& c : {Case{3, 11.0f, 0.05f, {2.0f, 3.0f, 0.0f}}, Case{2, 15.0f, 0.1f, {2.0f, 1.5f, 0.0f}},
                          Case{1, 20.0f, 0.75f, {0.8f, 0.0f, 0.0f}}, Case{0, 7.0f, std::nullopt, v}}) {
        SCOPED_TRACE(c.thrust);
        const Burst b = EngineBurst(c.thrust, 10.0f, 7.0f, v);
        EXPECT_FLOAT_EQ(b.jumpForce, c.force);
        EXPECT_EQ(b.drag, c.drag);
        EXPECT_FLOAT_EQ(b.velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(b.velocity.y, c.velocity.y);
    }
}

TEST(RocketFlight, ATapPushesAwayOrTowardsAndATapOnTheRocketPushesNot) {
    const glm::vec3 rocket{0.0f, 5.0f, 0.0f};
    const glm::vec3 below = PushDirection(rocket, {0.0f, 2.0f, 0.0f}, false);
    EXPECT_FLOAT_EQ(below.y, 1.0f);
    EXPECT_FLOAT_EQ(PushDirection(rocket, {0.0f, 2.0f, 0.0f}, true).y, -1.0f);
    // From the tap to the rocket is (-3, 4), length 5, so the push is (-0.6, 0.8).
    const glm::vec3 side = PushDirection(rocket, {3.0f, 1.0f, 0.0f}, false);
    EXPECT_NEAR(glm::length(side), 1.0f, 1e-6f);
    EXPECT_LT(side.x, 0.0f);
    // The difference is zero here, and dividing it by its length would give NaN.
    const glm::vec3 none = PushDirection(rocket, rocket, false);
    EXPECT_EQ(none, glm::vec3(0.0f));
    EXPECT_FALSE(std::isnan(none.x));
}

TEST(RocketFlight, SpeedCapHeightTextAndTheBlockAhead) {
    EXPECT_FLOAT_EQ(glm::length(CapSpeed({30.0f, 40.0f, 0.0f}, 10.0f)), 10.0f);
    EXPECT_EQ(CapSpeed({3.0f, 4.0f, 0.0f}, 10.0f), glm::vec3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(CapSpeed(glm::vec3(0.0f), 0.0f), glm::vec3(0.0f));

    // The float nearest to 12.345 lies slightly above it, so two decimals give 12.35.
    EXPECT_EQ(HeightText(12.345f), "12.35m");
    EXPECT_EQ(HeightText(0.0f), "0.00m");
    EXPECT_EQ(HeightText(1000.0f), "1000.00m");

    EXPECT_EQ(BlockFor(0.0f), 10);
    EXPECT_EQ(BlockFor(9.9f), 10);
    // A height on a boundary already belongs to the next block, so 10 gives 20.
    EXPECT_EQ(BlockFor(10.0f), 20);
    EXPECT_EQ(BlockFor(57.3f), 60);
    EXPECT_FALSE(BlockFor(-0.5f));
}

TEST(RocketStateMachine, RunsEveryMatchingTransitionInOrderSeeingTheSourceAsCurrent) {
    StateMachine sm;
    std::vector<std::string> calls;
    EXPECT_TRUE(sm.CreateState("A", [&] { calls.push_back("update A"); }));
    EXPECT_TRUE(sm.CreateState("B"));
    EXPECT_TRUE(sm.CreateState("C"));
    EXPECT_FALSE(sm.CreateState("A")) << "a second state of a name is refused";
    EXPECT_FALSE(sm.CreateTransition("A", "Z", "GO"));
    sm.Update();  // no state yet: nothing
    sm.ProcessTriggerEvent("GO");
    EXPECT_TRUE(calls.empty());

    sm.CreateTransition("A", "B", "GO", [&] { calls.push_back("out1 " + sm.CurrentStateName()); },
                        [&] { calls.push_back("in1 " + sm.CurrentStateName()); });
    sm.CreateTransition("A", "C", "GO", {}, [&] { calls.push_back("in2 " + sm.CurrentStateName()); });
    sm.CreateTransition("B", "A", "BACK");
    sm.SetCurrentState("A");
    EXPECT_TRUE(calls.empty()) << "setting the state runs nothing";
    sm.Update();
    sm.ProcessTriggerEvent("NOPE");
    EXPECT_EQ(sm.CurrentStateName(), "A");
    sm.ProcessTriggerEvent("GO");
    // GO runs both transitions out of A. The name changes only after the first one's callbacks, so
    // in1 still sees A; the second then sees B, and the machine ends in C.
    EXPECT_EQ(calls, (std::vector<std::string>{"update A", "out1 A", "in1 A", "in2 B"}));
    EXPECT_EQ(sm.CurrentStateName(), "C") << "the scan runs on past the first match";
    sm.ProcessTriggerEvent("BACK");
    EXPECT_EQ(sm.CurrentStateName(), "C");
}

}  // namespace
}  // namespace Rocket
