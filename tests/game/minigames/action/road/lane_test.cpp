/*
 * Checks how a traffic lane fills itself, waits and picks its direction. A lane is configured
 * right after it is created, and the first engine step then sets up its objects from those
 * settings, so anything that steers the set-up must be assigned before that step. Random draws are
 * seeded, which makes a failing spread or wait repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/action/road/rcg_lane.h"
#include "tests/support/engine_fixture.h"

namespace RoadCrossing {
namespace {

constexpr const char* kCar = "LaneTest/Car";
// The comma expression registers the template during static initialisation and then yields true
// for the constant.
const bool g_car = (eng::Templates::Register(kCar, [] { return eng::GameObject::Create("Car"); }), true);

class LaneTest : public EngineTest {
protected:
    // Builds a lane with an exact number of cars and steps once, so it returns with traffic in
    // place. A delay of 0 gives moving traffic; a positive one makes the cars wait, hidden.
    RCGLane* Lane(int count, float delay) {
        eng::GameObject* go = eng::GameObject::Create("Lane");
        go->transform()->SetPosition({5, 0, 0});
        lane = go->AddComponent<RCGLane>();
        lane->movingObjects = {kCar};
        // Equal lower and upper limits leave the random count no choice.
        lane->movingObjectsNumber = {static_cast<float>(count), static_cast<float>(count)};
        lane->moveDelay = delay;
        lane->warningEffect = eng::GameObject::Create("Warning");
        lane->warningEffect->SetActive(false);
        engine->Step();
        return lane;
    }
    RCGLane* lane = nullptr;
};

TEST_F(LaneTest, TrafficIsSpreadOverEqualStretchesKeptFromTheirEnds) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        eng::Random::Seed(seed);
        Lane(2, 0);
        ASSERT_EQ(lane->movingObjectsList.size(), 2u);
        // Measured from laneStart, whichever way the lane runs.
        const float a = lane->movingObjectsList[0]->transform()->position().z - lane->laneStart.z;
        const float b = lane->movingObjectsList[1]->transform()->position().z - lane->laneStart.z;
        // The two cars share the lane in stretches of 7, each with a margin of 1 at its ends: 1 to
        // 6 for the first, 8 to 13 for the second.
        EXPECT_GE(a, 1.0f - 0.2f);  // the first frame moved it a little
        EXPECT_LE(a, 6.0f + 0.2f);
        EXPECT_GE(b, 8.0f - 0.2f);
        EXPECT_LE(b, 13.0f + 0.2f);
        EXPECT_GE(lane->moveSpeed.x, 0.5f);
        EXPECT_LE(lane->moveSpeed.x, 1.0f);
        eng::Destroy(lane->gameObject());
        // The cars are destroyed on their own so that they do not pile up over the seeds. Reading
        // the list here relies on the lane's own removal waiting for the next step.
        for (auto& car : lane->movingObjectsList) eng::Destroy(car.get());
        engine->Step();
    }
}

TEST_F(LaneTest, AWaitingLaneOfTwoWaitsHalfItsDelayAndWarnsBeforeMoving) {
    eng::Random::Seed(7);
    Lane(2, 3.0f);
    lane->moveSpeed.x = 100.0f;  // crosses in one frame
    // The shared wait is counted down once per object each frame: 3 s / 2.
    EXPECT_FALSE(lane->movingObjectsList[0]->activeSelf());
    // The count of 3 falls by 2 each second: 2.6 is left after 0.2 s, and 1.4 after 0.8 s. The
    // warning shows below 2, and the cars start at about 1.5 s, when it goes out again.
    engine->RunSeconds(0.2);
    EXPECT_FALSE(lane->warningEffect->activeSelf());
    engine->RunSeconds(0.6);  // less than 2 s of the count left
    EXPECT_TRUE(lane->warningEffect->activeSelf());
    const bool moved = engine->RunUntil([&] { return lane->movingObjectsList[0]->activeSelf(); }, 120);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(eng::Time::time(), 1.5 + 1.0 / 60, 3.0 / 60);
    EXPECT_FALSE(lane->warningEffect->activeSelf());
}

TEST_F(LaneTest, AnEvenDrawKeepsTheSetDirectionAndForceReverseTurnsIt) {
    eng::GameObject* go = eng::GameObject::Create("Lane");
    // With randomDirection off, the outcome depends on forceReverse alone, so no seed is needed.
    auto* forced = go->AddComponent<RCGLane>();
    forced->movingObjects = {kCar};
    forced->forceReverse = true;
    forced->randomDirection = false;
    auto* fixed = eng::GameObject::Create("Lane2")->AddComponent<RCGLane>();
    fixed->movingObjects = {kCar};
    fixed->randomDirection = false;
    auto* empty = eng::GameObject::Create("Lane3")->AddComponent<RCGLane>();
    empty->forceReverse = true;
    engine->Step();
    EXPECT_EQ(forced->moveDirection, -1);
    EXPECT_EQ(fixed->moveDirection, 1);
    EXPECT_EQ(empty->moveDirection, 1);  // no traffic: nothing is set up
    EXPECT_TRUE(empty->movingObjectsList.empty());
}

}  // namespace
}  // namespace RoadCrossing
