// The toy frisbee's flick and flight, and the laser dot under the finger.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "game/core/props/laser_detection.h"
#include "game/core/props/toy_frisbee.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/support/engine_fixture.h"

namespace {

// A camera over a floor on "MoveLand", looking toward +z at a toy.
class YardToysTest : public EngineTest {
protected:
    // The 800-pixel height is the divisor in the drag expectation below: 5.6 world units span the
    // full screen height, so a 200-pixel drag is worth 200 * 5.6 / 800 = 1.4 units.
    eng::EngineConfig Config() override {
        eng::EngineConfig c;
        c.width = 480;
        c.height = 800;
        return c;
    }
    // The base SetUp runs first because the code below uses the engine. One batch builds all the
    // objects, so the toy has its floor and shade assigned before its first hook, and the step
    // after it runs the first frame.
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            eng::GameObject* cam = eng::GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<eng::Camera>()->fieldOfView = 45;
            cam->transform()->SetPosition({0, 3, -6});
            cam->transform()->LookAt({0, 0.5f, 2});
            floor = eng::GameObject::Create("Floor");
            floor->SetLayer("MoveLand");
            auto* box = floor->AddComponent<eng::BoxCollider>();
            box->size = {40, 0.2f, 40};
            // A box 0.2 high centred at -0.1 has its top face at y = 0, so points given to
            // ScreenOf with y = 0 lie right on the floor.
            box->center = {0, -0.1f, 0};
            eng::GameObject* t = eng::GameObject::Create("Toy");
            // 0.15 is the resting height that the flights and clamped drags below must come back
            // to.
            t->transform()->SetPosition({0, 0.15f, 0});
            t->AddComponent<eng::BoxCollider>()->size = {0.8f, 0.2f, 0.8f};
            toy = t->AddComponent<ToyFrisbee>();
            toy->floor = floor;
            shade = eng::GameObject::Create("Shade");
            toy->frisbeeshade = shade;
        });
        engine->Step();
    }
    // Projects through the camera so that tests can name touches by world point; the depth in z is
    // dropped.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    eng::GameObject* floor = nullptr;
    eng::GameObject* shade = nullptr;
    ToyFrisbee* toy = nullptr;
};

TEST_F(YardToysTest, AFlickedToyRisesToHalfAsHighAgainThenSinksToTheGround) {
    EXPECT_EQ(ToyFrisbee::instance.get(), toy);
    // Begin beside the toy, move over it, drag it up, let go.
    const glm::vec2 start = ScreenOf({1.5f, 0, 0});
    // The toy's box reaches 0.4 from its centre along x, so a touch at 1.5 misses it. This start
    // still matters later, because the drag height is counted from here and not from where the toy
    // was reached.
    eng::ScriptedInput::TouchDown(0, start);
    engine->Step();
    EXPECT_FALSE(toy->is_move_frisbee);
    eng::ScriptedInput::TouchMove(0, ScreenOf({0, 0.15f, 0}));
    engine->Step();
    ASSERT_TRUE(toy->is_move_frisbee) << "the drag starts when the touch reaches the toy";
    // The start point lies on the floor, a little lower on screen than the toy's centre, so up.y -
    // start.y is slightly more than 200 and the toy rises by a little over 1.4.
    const glm::vec2 up = ScreenOf({0, 0.15f, 0}) + glm::vec2(0, 200);
    eng::ScriptedInput::TouchMove(0, up);
    engine->Step();
    const float h = toy->transform()->position().y;
    // Measured from where the touch began.
    EXPECT_NEAR(h, 0.15f + (up.y - start.y) * 5.6f / 800, 1e-3f);
    eng::ScriptedInput::TouchUp(0);
    engine->Step();
    ASSERT_TRUE(toy->is_flay);
    float top = 0;
    const float x0 = toy->transform()->position().x;
    const float t0 = eng::Time::time();
    // The condition doubles as the sampler: each evaluation keeps the highest y seen before it
    // reports whether the flight has ended. The limit keeps an endless flight from hanging the
    // test.
    ASSERT_TRUE(engine->RunUntil([&] {
        top = std::max(top, toy->transform()->position().y);
        return !toy->is_flay;
    }, 60 * 30));
    EXPECT_NEAR(top, 1.5f * h, 0.05f);
    EXPECT_FLOAT_EQ(toy->transform()->position().y, 0.15f);
    // Rising and sinking at 1 per second: 0.5 h up, 1.5 h - 0.15 down; x drifts at 2 per second.
    const float flight = eng::Time::time() - t0;
    // With h = 1.6, for example, the toy climbs 0.8 to 2.4 and sinks 2.25 to 0.15, so the flight
    // lasts 3.05 s and drifts 6.1 units toward -x.
    EXPECT_NEAR(flight, 0.5f * h + 1.5f * h - 0.15f, 0.1f);
    EXPECT_NEAR(x0 - toy->transform()->position().x, 2 * flight, 0.2f);
    EXPECT_NEAR(shade->transform()->position().x, toy->transform()->position().x, 1e-4f);
    // The shade follows the toy's x but keeps its own height of 0.1, below the toy's 0.15.
    EXPECT_FLOAT_EQ(shade->transform()->position().y, 0.1f);
}

TEST_F(YardToysTest, DraggingDownNeverTakesTheToyBelowTheGroundAndAMissDoesNotFly) {
    eng::ScriptedInput::TouchDown(0, ScreenOf({0, 0.15f, 0}));
    engine->Step();
    // Unclamped, 300 pixels down would be 300 * 5.6 / 800 = 2.1 units, far below the floor.
    eng::ScriptedInput::TouchMove(0, ScreenOf({0, 0.15f, 0}) - glm::vec2(0, 300));
    engine->Step();
    EXPECT_FLOAT_EQ(toy->transform()->position().y, 0.15f);
    eng::ScriptedInput::TouchUp(0);
    engine->Step();
    // Drops whatever the first release left in the flag, so the check at the end speaks for the
    // second touch alone.
    toy->is_flay = false;
    const glm::vec3 rest = toy->transform()->position();
    // A touch that never passes over the toy leaves it where it is.
    eng::ScriptedInput::TouchDown(0, ScreenOf({3, 0, 3}));
    engine->Step();
    eng::ScriptedInput::TouchMove(0, ScreenOf({4, 0, 3}));
    engine->Step();
    eng::ScriptedInput::TouchUp(0);
    engine->Step();
    EXPECT_FALSE(toy->is_flay);
    // Exact equality is meant: a missed touch must not write the position at all, not even by a
    // rounding error.
    EXPECT_EQ(toy->transform()->position(), rest);
}

TEST_F(YardToysTest, InATurnedFrameTheFlightKeepsToTheFramesAxesAndTheFloorsEdge) {
    eng::Transform* frame = eng::GameObject::Create("ToyFrame")->transform();
    // The turn lays the frame's x along the world's z. A flight that kept to world axes would
    // therefore show up as a change in the frame's z, which must stay 0.5.
    frame->SetEulerAngles({0, -90, 0});
    // The floor reaches 5 either way along the frame's x (its own z).
    floor->GetComponent<eng::BoxCollider>()->size = {40, 0.2f, 10};
    toy->frame = frame;
    toy->transform()->SetPosition(frame->TransformPoint({1, 2, 0.5f}));
    // Starts the flight directly, without a touch, from the height of 2 set above.
    toy->FrisbeeBeginFlay();
    ASSERT_TRUE(engine->RunUntil([&] { return !toy->is_flay; }, 60 * 30));
    const glm::vec3 end = frame->InverseTransformPoint(toy->transform()->position());
    EXPECT_NEAR(end.y, 0.15f, 1e-4f);
    // The floor's edge is at -5 along the frame's x, so the limit is -5 + 5 = 0. The toy starts at
    // 1 and, at 2 units per second, gets there in about half a second, long before it lands. On
    // the 40-wide floor of the first test the limit is out of reach.
    EXPECT_NEAR(end.x, 0, 1e-4f) << "5 inside the floor's edge along the frame's x";
    EXPECT_NEAR(end.z, 0.5f, 1e-4f);
    const glm::vec3 shadow = frame->InverseTransformPoint(shade->transform()->position());
    EXPECT_NEAR(glm::distance(shadow, glm::vec3(end.x, 0.1f, end.z)), 0, 1e-4f);
}

TEST_F(YardToysTest, APetFetchesTheToyThroughItsHandOvers) {
    EXPECT_TRUE(toy->GetCanDiao());
    // The pick-up point has the shade's height of 0.1, not the toy's 0.15.
    EXPECT_EQ(toy->GetToyFrisbeePosition(), glm::vec3(0, 0.1f, 0));
    toy->GetFrisBeeEnd();
    EXPECT_FALSE(shade->activeSelf());
    // While carried, the toy is lowered by 10 units, out of view, and the shade is switched off.
    EXPECT_NEAR(toy->transform()->position().y, 0.15f - 10, 1e-4f);
    toy->GetFirsBeeBackEnd(2, 5, 3);
    // The 5 passed as height is ignored: the toy is put down at x = 2, z = 3 on its resting
    // height.
    EXPECT_EQ(toy->transform()->position(), glm::vec3(2, 0.15f, 3));
    EXPECT_TRUE(shade->activeSelf());
    const glm::vec3 back = toy->GetBackPosition();
    EXPECT_NEAR(back.y, 0.0f, 1e-3f) << "a point on the floor near the bottom of the screen";
}

TEST_F(YardToysTest, TheLaserDotFollowsTheHeldFingerAndStaysWhenLifted) {
    LaserDetection* laser = nullptr;
    eng::BuildBatch([&] {
        eng::GameObject* go = eng::GameObject::Create("Laser");
        auto* line = go->AddComponent<eng::LineRenderer>();
        line->SetPositionCount(2);
        // Point 0 is the fixed end of the beam; point 1 is the one the component moves to the dot.
        line->SetPosition(0, {-14, 1, -5});
        laser = go->AddComponent<LaserDetection>();
        laser->LineSet = line;
        laser->LaserPot = eng::GameObject::Create("Dot")->transform();
    });
    engine->Step();
    EXPECT_EQ(laser->SetVec, glm::vec3(-13.1f, 0, -4.61f));
    // The dot is drawn a hair above the floor, although SetVec itself has y = 0 here.
    EXPECT_NEAR(laser->LaserPot->position().y, 0.001f, 1e-6f);
    // A panel that just closed keeps its tap off the ground.
    PlayerPrefsKey::MarkPromotionClosed();
    eng::ScriptedInput::PointerDown(ScreenOf({1, 0, 4}));
    engine->Step();
    EXPECT_EQ(laser->SetVec, glm::vec3(-13.1f, 0, -4.61f));
    eng::ScriptedInput::PointerUp(ScreenOf({1, 0, 4}));
    // Waits out the time after a panel closes in which taps are ignored, so that the same tap now
    // counts.
    engine->RunSeconds(0.6);
    eng::ScriptedInput::PointerDown(ScreenOf({1, 0, 4}));
    engine->Step();
    EXPECT_NEAR(laser->SetVec.x, 1, 0.02f);
    EXPECT_NEAR(laser->SetVec.y, 0.1f, 0.01f);
    EXPECT_NEAR(laser->SetVec.z, 4, 0.02f);
    EXPECT_EQ(laser->LineSet->GetPosition(1), laser->SetVec);
    eng::ScriptedInput::PointerUp(ScreenOf({1, 0, 4}));
    engine->Step();
    // Moves the pointer with nothing held down; the dot must stay at x = 1 and not go to -2.
    eng::ScriptedInput::MouseMove(ScreenOf({-2, 0, 6}));
    engine->Step();
    EXPECT_NEAR(laser->LaserPot->position().x, 1, 0.02f) << "the dot stays where the finger left";
}

}  // namespace
