// The follow camera stands behind its target along the target's heading,
// looks at it, sets the field of view, and comes in front of a wall that
// would hide the target.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/rig/follow_camera.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Puts a camera and its follow rig on one object, with the target at the origin unless a test
// moves it.
class FollowCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = GameObject::Create("Target");
        GameObject* cam = GameObject::Create("Camera");
        camera = cam->AddComponent<Camera>();
        rig = cam->AddComponent<FollowCamera>();
        rig->Follow = target->transform();
        // Both offsets are in the target's own frame, so they turn with its heading.
        rig->followOffset = {0, 2, -5};
        rig->lookAtOffset = {0, 1, 0};
        // No smoothing: the camera reaches its place within a single step, which lets the tests
        // compare exact positions.
        rig->damping = 0;
        rig->fieldOfView = 30;
    }
    GameObject* target = nullptr;
    Camera* camera = nullptr;
    FollowCamera* rig = nullptr;
};

TEST_F(FollowCameraTest, StandsBehindTheTurnedTargetAndLooksAtIt) {
    target->transform()->SetEulerAngles({0, 90, 0});  // facing +x
    target->transform()->SetPosition({3, 0, 0});
    engine->Step();
    const glm::vec3 p = camera->transform()->position();
    // At yaw 90 the target's forward is +x, so 5 behind it means 5 less in x: 3 - 5 = -2. The
    // height of 2 is untouched by the turn.
    EXPECT_NEAR(p.x, -2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    // The look point is the target at (3, 0, 0) raised by the look offset's 1.
    const glm::vec3 look = glm::normalize(glm::vec3(3, 1, 0) - p);
    EXPECT_GT(glm::dot(camera->transform()->forward(), look), 0.999f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(FollowCameraTest, AnAimAheadOfTheTargetTurnsWithIt) {
    rig->lookAtOffset = {0, 1, 2};
    for (float yaw : {0.0f, 90.0f, 180.0f, -90.0f}) {
        target->transform()->SetEulerAngles({0, yaw, 0});
        engine->Step();
        // The target stands at the origin, so its forward times 2 plus the height is the whole
        // look point: (2, 1, 0) at yaw 90. A look offset left in world axes would pass at yaw 0
        // and fail at the other three.
        const glm::vec3 ahead = target->transform()->forward() * 2.0f + glm::vec3(0, 1, 0);
        EXPECT_LT(glm::distance(rig->LookPoint(), ahead), 1e-3f) << yaw;
        const glm::vec3 look = glm::normalize(ahead - camera->transform()->position());
        EXPECT_GT(glm::dot(camera->transform()->forward(), look), 0.999f) << yaw;
    }
}

TEST_F(FollowCameraTest, ComesInFrontOfAWallBetweenItAndTheTarget) {
    GameObject* wall = GameObject::Create("Wall");
    // The wall spans z -3.1 to -2.9, across the line from the target to the camera's wanted place
    // at z -5.
    wall->transform()->SetPosition({0, 1, -3});
    wall->AddComponent<BoxCollider>()->size = {10, 10, 0.2f};
    engine->Step();
    engine->Step();
    const glm::vec3 p = camera->transform()->position();
    EXPECT_GT(p.z, -3.0f) << "on the target's side of the wall";
    EXPECT_LT(p.z, 0.0f);
}

TEST_F(FollowCameraTest, AnObjectWithTheIgnoredTagDoesNotPullTheCameraIn) {
    GameObject* parked = GameObject::Create("ParkedCar");
    parked->tag = "Car";
    parked->transform()->SetPosition({0, 1, -3});
    parked->AddComponent<BoxCollider>()->size = {10, 10, 0.2f};
    engine->Step();
    engine->Step();
    // Blocking is checked first with the same box, so the later return to -5 can only come from
    // the tag list.
    EXPECT_GT(camera->transform()->position().z, -3.0f) << "an untagged rule: the car blocks";
    // The matching tag is second in the list, so entries after the first must count too.
    rig->ignoreTags = {"Player", "Car"};
    engine->Step();
    EXPECT_NEAR(camera->transform()->position().z, -5.0f, 1e-3f) << "ignored: the camera keeps its offset";
}

}  // namespace
