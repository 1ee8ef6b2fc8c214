// Centre of mass, forces at points, continuous detection, hinges and ray-cast
// wheels: the parts a drivable machine is built from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/vehicle.h"
#include "engine/physics3d/wheel_collider.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Also the base of the two vehicle fixtures below, which build their machines with these helpers.
class VehiclePartsTest : public EngineTest {
protected:
    // The position is in world space even with a parent, so callers add the parent's position to a
    // mount's offset themselves.
    GameObject* Object(const std::string& name, glm::vec3 pos, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(pos);
        return g;
    }
    // The mass is given outright and does not follow from the size.
    Rigidbody* Body(const std::string& name, glm::vec3 pos, glm::vec3 size, float mass) {
        GameObject* g = Object(name, pos);
        g->AddComponent<BoxCollider>()->size = size;
        auto* rb = g->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
    // Centred half its thickness down, so the surface lies at y = 0 and heights can be read
    // straight off it.
    void Ground() { Object("Ground", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {200, 1, 200}; }
};

TEST_F(VehiclePartsTest, ForcesTurnTheBodyAboutItsCentreOfMass) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = Body("Block", {0, 5, 0}, {1, 1, 1}, 2.0f);
    // One unit along x lies outside the box itself, whose half width is 0.5.
    rb->centerOfMass = {1, 0, 0};
    engine->RunSeconds(0.2);
    EXPECT_NEAR(glm::length(rb->transform()->position() - glm::vec3(0, 5, 0)), 0.0f, 1e-4f)
        << "the offset centre moves nothing by itself";
    EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - glm::vec3(1, 5, 0)), 0.0f, 1e-4f);

    rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass(), ForceMode::Impulse);
    engine->RunFrames(2);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-3f) << "a push at the centre only moves";
    // An impulse of 10 on a mass of 2 gives 5 m/s.
    EXPECT_NEAR(rb->velocity().z, 5.0f, 0.05f);

    // Pushed at the object's origin, one unit from the centre: it turns about +y.
    rb->AddForceAtPosition({0, 0, 10}, rb->transform()->position(), ForceMode::Impulse);
    engine->RunFrames(2);
    // From the centre of mass the origin lies at (-1,0,0), and (-1,0,0) x (0,0,10) = (0,10,0), a
    // turn about +y.
    EXPECT_GT(rb->angularVelocity().y, 0.5f);
}

TEST_F(VehiclePartsTest, OnlyContinuousDetectionStopsAFastSmallBodyAtAThinWall) {
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    };
    for (const Case& c : {Case{CollisionDetectionMode::Discrete, false}, Case{CollisionDetectionMode::Continuous, true}}) {
        SCOPED_TRACE(c.stopped ? "continuous" : "discrete");
        // The old engine must be gone before the new one is constructed, which the assignment by
        // itself wouldn't ensure.
        engine.reset();
        engine = std::make_unique<Engine>(Config());
        Physics::SetGravity({0, 0, 0});
        Object("Wall", {3, 0, 0})->AddComponent<BoxCollider>()->size = {0.05f, 4, 4};
        GameObject* shot = Object("Shot", {0, 0, 0});
        shot->AddComponent<SphereCollider>()->radius = 0.05f;
        auto* rb = shot->AddComponent<Rigidbody>();
        rb->mass = 0.1f;
        rb->collisionDetectionMode = c.mode;
        // Even in a single millisecond the shot covers 0.4 m, while the wall is 0.05 thick and the
        // shot 0.1 across. Testing only the end of each step can therefore miss the wall entirely.
        rb->SetVelocity({400, 0, 0});
        engine->RunFrames(10);
        // One comparison serves both cases: past the wall x < 3 is false and must equal a false
        // c.stopped; held or thrown back it is true.
        EXPECT_EQ(shot->transform()->position().x < 3.0f, c.stopped) << shot->transform()->position().x;
    }
}

TEST_F(VehiclePartsTest, AHingeTurnsAboutItsAxisWithinItsLimitsAndItsMotorDrivesIt) {
    Physics::SetGravity({0, 0, 0});
    // A door hinged to the world along its left edge.
    Rigidbody* door = Body("Door", {0.5f, 1, 0}, {1, 2, 0.1f}, 5.0f);
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    // In the door's own space. The door's centre is at x = 0.5, so this is the world point (0, 1,
    // 0), checked again further down.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits = {-30.0f, 30.0f};
    engine->RunFrames(2);
    // An assertion, since the angles read below mean nothing without a joint.
    ASSERT_TRUE(hinge->joined());
    EXPECT_NEAR(hinge->angle(), 0.0f, 0.01f);

    for (int i = 0; i < 60; ++i) {
        // Pushes at a point kept 0.5 along world x from the centre, whichever way the door has
        // turned.
        door->AddForceAtPosition({0, 0, 200}, door->transform()->position() + glm::vec3(0.5f, 0, 0));
        engine->Step();
    }
    // The absolute value is used so the check holds whichever way a positive angle runs.
    EXPECT_NEAR(std::fabs(hinge->angle()), 30.0f, 2.0f) << "held at the limit";
    // Turns the anchor by the door's rotation to find where the hinged edge is now.
    const glm::vec3 edge = door->transform()->position() + door->transform()->rotation() * glm::vec3(-0.5f, 0, 0);
    EXPECT_NEAR(glm::length(edge - glm::vec3(0, 1, 0)), 0.0f, 0.02f) << "the hinged edge stays put";

    // The motor turns it back the other way, to the other limit.
    hinge->useMotor = true;
    // Picks the direction away from the limit the door rests on: at -30 the sign is +1 and the
    // motor runs at +90 degrees a second. The 60 degrees across then need well under the 2 s
    // given.
    const float sign = hinge->angle() > 0 ? -1.0f : 1.0f;
    hinge->motor = {sign * 90.0f, 500.0f};
    engine->RunSeconds(2.0);
    EXPECT_NEAR(hinge->angle(), sign * 30.0f, 2.0f);

    hinge->useLimits = false;
    engine->RunSeconds(2.0);
    // Two seconds at 90 degrees add up to about 180, taking 30 to 210. The absolute value passes
    // whether that is told as 210 or as -150.
    EXPECT_GT(std::fabs(hinge->angle()), 60.0f) << "free of its limits, the motor turns it on";
}

class CarTest : public VehiclePartsTest {
protected:
    // Leaves the car settled on its wheels, so a test starts from rest.
    void SetUp() override {
        VehiclePartsTest::SetUp();
        Ground();
        body = Body("Car", {0, 1.2f, 0}, {1.8f, 0.5f, 4.0f}, 1000.0f);
        // The order matters: 0 and 1 are the front pair, 2 and 3 the rear, with the even ones on
        // the left. Drive and the tests pick wheels by these indices.
        const glm::vec3 mounts[4] = {{-0.9f, -0.3f, 1.5f}, {0.9f, -0.3f, 1.5f}, {-0.9f, -0.3f, -1.5f}, {0.9f, -0.3f, -1.5f}};
        for (int i = 0; i < 4; ++i) {
            // No step runs during the loop, so the body is still where it was made and the mounts
            // end up at y = 0.9.
            GameObject* w = Object("Wheel" + std::to_string(i), body->transform()->position() + mounts[i], body->transform());
            wheels[i] = w->AddComponent<WheelCollider>();
            wheels[i]->radius = 0.4f;
            wheels[i]->suspensionDistance = 0.3f;
        }
        engine->RunSeconds(2.0);
    }
    // Rear wheels get the torque, each the full amount, and front wheels the steering. Both values
    // are written for all four wheels, so nothing stays from an earlier call; brakes are left as
    // they are.
    void Drive(float torque, float steer, float seconds) {
        for (int i = 0; i < 4; ++i) {
            wheels[i]->motorTorque = i >= 2 ? torque : 0.0f;
            wheels[i]->steerAngle = i < 2 ? steer : 0.0f;
        }
        engine->RunSeconds(seconds);
    }
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};
};

TEST_F(CarTest, ACarRestsOnItsWheelsWithTheirContactsOnTheGround) {
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        // 9810 N in all, about 2450 per wheel; the tolerance leaves room for uneven springs.
        EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 400.0f) << "each wheel carries a quarter";
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
        glm::vec3 p;
        glm::quat q;
        w->GetWorldPose(p, q);
        EXPECT_NEAR(p.y, 0.4f, 0.03f) << "the wheel's centre a radius above the ground";
    }
    const float y = body->transform()->position().y;
    // The wheel centre is 0.4 up and the mount 0.3 below the body, so the body stands at 0.7 plus
    // however far the spring is extended.
    EXPECT_GT(y, 0.75f);
    EXPECT_LT(y, 1.2f);
    const glm::vec3 at = body->transform()->position();
    engine->RunSeconds(0.5);
    EXPECT_NEAR(glm::length(body->transform()->position() - at), 0.0f, 2e-3f) << "it rests";
}

TEST_F(CarTest, TorqueDrivesItForwardSteeringTurnsItRightAndBrakesStopIt) {
    Drive(1200.0f, 0.0f, 2.0f);
    EXPECT_GT(body->velocity().z, 2.0f) << "+z is forward";
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 0.1f);
    EXPECT_GT(wheels[2]->rpm(), 10.0f);
    glm::vec3 p;
    glm::quat rolled;
    wheels[2]->GetWorldPose(p, rolled);
    // The dot product of two rotations is the cosine of half the angle between them, so 0.9999 is
    // passed after about 1.6 degrees. Its sign is dropped because q and -q are the same rotation.
    EXPECT_LT(std::fabs(glm::dot(rolled, body->transform()->rotation())), 0.9999f) << "the wheel has rolled";

    Drive(1200.0f, 25.0f, 2.0f);
    EXPECT_GT(body->transform()->position().x, 0.5f) << "a + steer angle turns right";
    glm::quat front;
    wheels[0]->GetWorldPose(p, front);
    // Rolling turns the wheel about its own x axis and leaves that axis alone, so a change in it
    // shows the steering. At 25 degrees the dot product is about 0.91.
    const glm::vec3 axle = front * glm::vec3(1, 0, 0);
    const glm::vec3 bodyRight = body->transform()->rotation() * glm::vec3(1, 0, 0);
    EXPECT_LT(glm::dot(axle, bodyRight), 0.95f) << "the front wheel shows its steer";

    // Torque has to go as well, or the rear wheels would drive against the brakes.
    for (WheelCollider* w : wheels) {
        w->motorTorque = 0.0f;
        w->brakeTorque = 3000.0f;
    }
    engine->RunSeconds(3.0);
    EXPECT_LT(glm::length(body->velocity()), 0.3f);
}

TEST_F(CarTest, AWheelOffTheGroundReportsNoContactAndHangsDown) {
    // Moves the body up by its Transform; the wheels are its children and go along, far out of
    // reach of the ground.
    body->transform()->SetPosition({0, 5, 0});
    engine->RunFrames(2);
    WheelHit hit;
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
    glm::vec3 p;
    glm::quat q;
    wheels[0]->GetWorldPose(p, q);
    // With nothing to press it up, the wheel hangs at the full suspension distance of 0.3 below
    // its mount.
    EXPECT_NEAR(p.y, wheels[0]->transform()->position().y - 0.3f, 0.02f);
    // A removed wheel leaves the vehicle; the others go on.
    Destroy(wheels[0]->gameObject());
    // wheels[0] must not be used from here on. The fall of about 4 m takes 0.9 s, which leaves
    // time to land.
    engine->RunSeconds(2.0);
    EXPECT_TRUE(wheels[1]->isGrounded());
}

}  // namespace

namespace {

class PackageVehicleTest : public VehiclePartsTest {
protected:
    void SetUp() override {
        VehiclePartsTest::SetUp();
        Ground();
        body = Body("Digger", {0, 1.2f, 0}, {2.0f, 0.6f, 3.0f}, 2000.0f);
        // Added before any wheel exists, so the vehicle has to find wheels that join it later.
        vehicle = body->gameObject()->AddComponent<Vehicle>();
        const glm::vec3 mounts[4] = {{-1, -0.3f, 1.2f}, {1, -0.3f, 1.2f}, {-1, -0.3f, -1.2f}, {1, -0.3f, -1.2f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* g = Object("Wheel" + std::to_string(i), body->transform()->position() + mounts[i], body->transform());
            g->AddComponent<WheelCollider>()->radius = 0.45f;
            auto* vw = g->AddComponent<VehicleWheel>();
            vw->steer = i < 2;
            // The tyre is a root object, not a child of the wheel, so it can only follow if its
            // Transform is moved for it.
            vw->visual = Object("Tyre" + std::to_string(i), {0, 0, 0})->transform();
        }
        engine->RunSeconds(1.5);
    }
    Rigidbody* body = nullptr;
    Vehicle* vehicle = nullptr;
};

TEST_F(PackageVehicleTest, ItsInputsDriveSteerAndHoldTheMachine) {
    vehicle->throttleInput = 1.0f;
    vehicle->steerInput = 1.0f;
    engine->RunSeconds(2.0);
    EXPECT_GT(vehicle->forwardSpeed(), 1.5f);
    EXPECT_GT(body->transform()->position().x, 0.2f) << "steered right";
    glm::vec3 p;
    glm::quat q;
    vehicle->Wheels()[0]->wheel()->GetWorldPose(p, q);
    // Tyre and pose are taken from the same entry, so the check doesn't depend on the order of the
    // list.
    EXPECT_NEAR(glm::length(vehicle->Wheels()[0]->visual->position() - p), 0.0f, 1e-4f) << "the tyre follows";

    vehicle->throttleInput = 0.0f;
    // The steering input is left at full; only drive and brake change.
    vehicle->handBrake = true;
    engine->RunSeconds(3.0);
    EXPECT_LT(std::fabs(vehicle->forwardSpeed()), 0.3f);

    // Wheels switched off leave the body to itself; on again they carry it.
    for (VehicleWheel* w : vehicle->Wheels()) w->SetEnabled(false);
    // Wheels that are switched off stay in the list, which the loop that switches them on again
    // relies on.
    EXPECT_FALSE(vehicle->Wheels().empty());
    // Switching off the VehicleWheel must switch off the WheelCollider beside it too.
    EXPECT_FALSE(vehicle->Wheels()[0]->wheel()->enabled());
    // No frame runs between off and on, so the body has had no time to drop.
    for (VehicleWheel* w : vehicle->Wheels()) w->SetEnabled(true);
    engine->RunSeconds(1.0);
    EXPECT_TRUE(vehicle->Wheels()[0]->wheel()->isGrounded());
}

}  // namespace
