// The pet walker on its rigid body: the ground probe over slopes and edges,
// the stick turning and walking it, jumps on the ground, in the air and in
// water, attacks, and the hidden switch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/touch_controls.h"
#include "game/walk/pet/player_move.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Each test starts with only the stick in the scene, so it lays its own floor with Ground and then
// spawns the pet with Walker. Ground has to come first because Walker already runs a frame, during
// which a pet without a floor would start to fall.
class PlayerMoveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The walking stick, read through the keyboard.
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        GameObject* area = GameObject::Create("Stick", canvas->transform());
        area->AddComponent<eng::Image>();
        area->AddComponent<eng::OnScreenStick>();
    }
    // The box is centred on its position, so a centre at y -0.5 with a height of 1 puts the top
    // surface at y 0, the height most walkers are placed against. The tilt turns the box about the
    // x axis through its centre, so the surface height under the pet changes with it.
    GameObject* Ground(glm::vec3 centre, glm::vec3 size, float tiltDegrees = 0, int layer = 0) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition(centre);
        g->transform()->SetEulerAngles({tiltDegrees, 0, 0});
        g->SetLayer(layer);
        g->AddComponent<eng::BoxCollider>()->size = size;
        return g;
    }
    // One frame has passed when the component is returned, so the pet may no longer be exactly at
    // the spawn point. Tests that measure travel therefore read the position themselves
    // afterwards.
    PlayerMove* Walker(glm::vec3 at) {
        GameObject* w = eng::Instantiate("Walk/Player", at);
        engine->Step();
        return w->GetComponent<PlayerMove>();
    }
    // Heading in degrees from +z toward +x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    // The result wraps at ±180, so comparing it directly suits small turns only.
    static float Yaw(const PlayerMove* m) {
        const glm::vec3 f = m->transform()->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Height is dropped so that settling on the ground or falling does not count as walking: (3,
    // 7, 4) becomes (3, 4).
    static glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }
};

// One floor and one pet position, with the probe result they must give. In the ledge cases the
// floor edge lies between rows of the grid: a centre of z 5.45 and a depth of 10 start the floor
// at z 0.45, which the front row at 0.48 reaches and the other rows do not.
struct ProbeCase {
    const char* name;
    glm::vec3 groundCentre, groundSize;
    float tilt;
    int layer;
    glm::vec3 pet;
    bool grounded;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as ProbeCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class GroundProbe : public PlayerMoveTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(GroundProbe, FindsGroundUnderAnyOfTheFifteenCasts) {
    const ProbeCase& c = GetParam();
    Ground(c.groundCentre, c.groundSize, c.tilt, c.layer);
    PlayerMove* m = Walker(c.pet);
    m->rig->isKinematic = true;  // held where the case puts it
    // The probe is called directly, and its answer must agree in three places: the return value,
    // the stored ground data and the animator's flag. A change that updates only one of them fails
    // here.
    EXPECT_EQ(m->DetermineGroundedState(), c.grounded);
    EXPECT_EQ(m->GroundedData.currentlyCollision, c.grounded);
    EXPECT_EQ(m->playerAnimator->GetBool("Grounded"), c.grounded);
}

// The walker faces +z; its probe grid spans ±0.4 ahead and sideways around 0.08 ahead.
INSTANTIATE_TEST_SUITE_P(
    SlopesAndEdges, GroundProbe,
    testing::Values(ProbeCase{"flat", {0, -0.5f, 0}, {10, 1, 10}, 0, 0, {0, 0, 0}, true},
                    ProbeCase{"hovering above the reach", {0, -0.5f, 0}, {10, 1, 10}, 0, 0, {0, 0.3f, 0}, false},
                    ProbeCase{"gentle slope", {0, -0.5f, 0}, {10, 1, 10}, 15, 0, {0, 0.05f, 0}, true},
                    ProbeCase{"steep slope, off the middle", {0, -0.5f, 0}, {10, 1, 10}, 50, 0, {0, 0.15f, 0}, true},
                    ProbeCase{"only the front row over the ledge", {0, -0.5f, 5.45f}, {10, 1, 10}, 0, 0, {0, 0, 0}, true},
                    ProbeCase{"only the left column over the ledge", {-5.35f, -0.5f, 0}, {10, 1, 10}, 0, 0, {0, 0, 0}, true},
                    ProbeCase{"past the ledge", {0, -0.5f, -5.6f}, {10, 1, 10}, 0, 0, {0, 0, 0}, false},
                    ProbeCase{"water does not count", {0, -0.5f, 0}, {10, 1, 10}, 0, 4, {0, 0, 0}, false}));

TEST_F(PlayerMoveTest, StandingStillPressesLightlyOnTheGround) {
    Ground({0, -0.5f, 0}, {40, 1, 40});
    PlayerMove* m = Walker({0, 0.02f, 0});
    // The pet spawns 0.02 above the floor, so it gets time to settle before the resting values are
    // read.
    engine->RunSeconds(1.5);
    EXPECT_TRUE(m->GroundedData.currentlyCollision);
    EXPECT_NEAR(m->MoveVec.x, 0.0f, 1e-5f);
    // A grounded pet keeps a small downward speed instead of zero. The value must stay near -0.5
    // and not build up over the 1.5 seconds as a fall would.
    EXPECT_NEAR(m->MoveVec.y, -0.5f, 0.02f);
    EXPECT_FLOAT_EQ(m->playerAnimator->GetFloat("MoveSpeed"), 0.0f);
}

TEST_F(PlayerMoveTest, TheSidewaysStickTurnsInPlaceAndTheForwardStickWalks) {
    Ground({0, -0.5f, 0}, {80, 1, 80});
    PlayerMove* m = Walker({0, 0.02f, 0});
    engine->RunSeconds(0.3);
    const glm::vec3 start = m->transform()->position();

    eng::ScriptedInput::KeyDown("d");  // stick (1, 0)
    engine->RunSeconds(0.5);
    // Half a second at 100 degrees a second is 50 degrees, positive because the turn goes from +z
    // toward +x. The tolerance of 3 degrees leaves room for a frame or two of delay.
    EXPECT_NEAR(Yaw(m), 50.0f, 3.0f) << "100 degrees a second";
    EXPECT_LT(glm::length(Flat(m->transform()->position() - start)), 0.05f);
    // The animator gets a full walking speed even though the pet only turns on the spot.
    EXPECT_FLOAT_EQ(m->playerAnimator->GetFloat("MoveSpeed"), 1.0f);
    // The key must be released before the next one goes down, or the stick would point diagonally
    // and the pet would keep turning while it backs up.
    eng::ScriptedInput::KeyUp("d");

    eng::ScriptedInput::KeyDown("s");  // stick (0, -1)
    engine->RunSeconds(0.3);
    // Backward is taken from the pet's present facing, since the turn above left it about 50
    // degrees off +z. Projecting the velocity on this direction checks speed and direction
    // together: 10 units a second, straight back.
    const glm::vec3 back = -m->transform()->forward();
    EXPECT_NEAR(glm::dot(Flat(m->rig->velocity()), glm::normalize(Flat(back))), 10.0f, 0.3f);
    EXPECT_FLOAT_EQ(m->playerAnimator->GetFloat("MoveSpeed"), -1.0f);
}

// The pet looks the way it walks: its glasses lead, in front of its body.
TEST_F(PlayerMoveTest, TheWalkingPetsGlassesFaceTheWayItWalks) {
    Ground({0, -0.5f, 0}, {80, 1, 80});
    PlayerMove* m = Walker({0, 0.02f, 0});
    engine->RunSeconds(0.3);
    eng::ScriptedInput::KeyDown("w");
    engine->RunSeconds(0.5);
    const glm::vec2 heading = glm::normalize(Flat(m->rig->velocity()));
    eng::Transform* glasses = m->transform()->Find("Model/GlassesPoint");
    eng::Transform* body = m->transform()->Find("Model/BodyLook");
    ASSERT_TRUE(glasses && body);
    // With a unit heading, the dot product is the distance in world units by which the glasses
    // lead the body. A model mounted backwards would give a negative number.
    EXPECT_GT(glm::dot(Flat(glasses->position() - body->position()), heading), 0.3f);
}

TEST_F(PlayerMoveTest, AJumpHoldsThroughTakeOffAndLandsLater) {
    Ground({0, -0.5f, 0}, {40, 1, 40});
    PlayerMove* m = Walker({0, 0.02f, 0});
    engine->RunSeconds(0.5);
    // If a jump were refused here, the checks below would say nothing about jumping, so the test
    // stops.
    ASSERT_TRUE(m->IsCanJump());

    m->Jump(1.0f);
    EXPECT_TRUE(m->IsJump);
    EXPECT_FLOAT_EQ(m->velocityCurrent, 5.0f);
    // Still on the ground right after take-off: not a landing.
    EXPECT_TRUE(m->DetermineGroundedState());
    EXPECT_TRUE(m->IsJump);
    engine->RunSeconds(0.3);
    EXPECT_TRUE(m->IsJump);
    EXPECT_FALSE(m->GroundedData.currentlyCollision) << "in the air";
    EXPECT_TRUE(m->playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Jump"));

    // Jumping again in the air does nothing.
    const float v = m->velocityCurrent;
    m->Jump(1.0f);
    // No frame runs between reading the speed and the second call, so gravity cannot change it and
    // equality can be demanded.
    EXPECT_FLOAT_EQ(m->velocityCurrent, v);

    // Landing is what clears the jump flag, so the wait ends on the flag itself; the limit of 300
    // keeps a jump that never lands from hanging the test.
    ASSERT_TRUE(engine->RunUntil([m] { return !m->IsJump; }, 300));
    EXPECT_TRUE(m->GroundedData.currentlyCollision);
    engine->RunFrames(3);
    // The animator may still be blending into the landing state, in which case it appears as the
    // next state and not yet as the current one.
    EXPECT_TRUE(m->playerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Land") ||
                m->playerAnimator->GetNextAnimatorStateInfo(0).IsName("Land"));
}

TEST_F(PlayerMoveTest, OffALedgeTheFallEasesTowardEight) {
    // The floor spans z 25 to 35, so nothing lies beneath a pet at the origin.
    Ground({0, -0.5f, 30}, {10, 1, 10});
    // At no more than 8 units a second, two seconds of falling cost at most 16 of the 40 units of
    // height.
    PlayerMove* m = Walker({0, 40, 0});
    engine->RunSeconds(2.0);
    EXPECT_FALSE(m->GroundedData.currentlyCollision);
    EXPECT_FLOAT_EQ(m->velocityLimit, -8.0f);
    // The two bounds together say that the speed has nearly reached its limit and has not overshot
    // it.
    EXPECT_LT(m->velocityCurrent, -7.5f);
    EXPECT_GE(m->velocityCurrent, -8.0f);
}

TEST_F(PlayerMoveTest, InWaterAJumpPushesUpEvenWhileJumping) {
    PlayerMove* m = Walker({0, -1, 0});
    m->IsInWater = true;
    // The state is set by hand to one in which a jump on land is refused: already jumping and not
    // grounded. Only the water flag can let the jump through.
    m->IsJump = true;
    m->GroundedData.currentlyCollision = false;
    engine->Step();
    const float before = m->rig->velocity().y;
    m->Jump(1.0f);
    engine->RunFrames(2);
    // An impulse divided by the mass gives the change in speed, here 50 / 1 = 50. The bound of 40
    // leaves room for what the two frames take off again.
    EXPECT_GT(m->rig->velocity().y - before, 40.0f) << "an impulse of 50 on a body of 1";
}

TEST_F(PlayerMoveTest, ASecondAttackDuringTheFirstIsIgnored) {
    Ground({0, -0.5f, 0}, {40, 1, 40});
    PlayerMove* m = Walker({0, 0.02f, 0});
    engine->RunSeconds(0.3);
    m->Attack(1);
    engine->RunFrames(6);
    // The attack must really be running at this point; otherwise the second call would not overlap
    // it and the final checks would pass for nothing.
    ASSERT_TRUE(m->playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Attack"));
    m->Attack(1);
    // An accepted second attack would play the attack again after the first.
    engine->RunSeconds(0.8);
    EXPECT_FALSE(m->playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Attack"));
    EXPECT_FALSE(m->playerAnimator->GetNextAnimatorStateInfo(0).IsTag("Attack"));
}

TEST_F(PlayerMoveTest, HiddenAndShownAgainAPlayerAniMeshStaysHidden) {
    PlayerMove* m = Walker({0, 0, 0});
    GameObject* marker = eng::CreatePrimitive(eng::PrimitiveType::Cube, "TouchZone");
    marker->transform()->SetParent(m->transform(), false);
    marker->SetLayer("PlayerAni");
    m->OnStart();  // collect the renderers again
    m->SetSkinState(true);
    EXPECT_FALSE(m->IsCanControl);
    EXPECT_TRUE(m->rig->isKinematic);
    EXPECT_FALSE(m->col->enabled());
    EXPECT_FALSE(eng::TouchControls::enabled());
    // Hiding switches off every collected renderer, the marker's included; the difference between
    // layers shows only when the pet is shown again.
    for (auto& r : m->MeshRender) EXPECT_FALSE(r->enabled());
    m->SetSkinState(false);
    EXPECT_TRUE(m->IsCanControl);
    EXPECT_TRUE(eng::TouchControls::enabled());
    // Each renderer comes back except the marker's, which sits on the PlayerAni layer. Showing the
    // pet therefore cannot simply enable the whole list.
    for (auto& r : m->MeshRender)
        EXPECT_EQ(r->enabled(), r->gameObject() != marker) << r->gameObject()->name;
}

TEST_F(PlayerMoveTest, InACarNothingMovesTheWalker) {
    Ground({0, -0.5f, 0}, {40, 1, 40});
    PlayerMove* m = Walker({0, 0.02f, 0});
    m->SetState(true);
    EXPECT_TRUE(m->rig->isKinematic);
    EXPECT_FALSE(m->col->enabled());
    EXPECT_FALSE(eng::TouchControls::enabled());
    const glm::vec3 at = m->transform()->position();
    eng::ScriptedInput::KeyDown("w");
    engine->RunSeconds(0.5);
    // The position was read after SetState(true), so half a second of forward stick must leave it
    // exactly unchanged.
    EXPECT_EQ(m->transform()->position(), at);
    m->SetState(false);
    EXPECT_TRUE(eng::TouchControls::enabled());
}

}  // namespace
