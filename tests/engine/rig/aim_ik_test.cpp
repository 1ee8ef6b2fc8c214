#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/rig/aim_ik.h"
#include "engine/rig/eye_blink.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A body with a head on top; the aim transform sits in front of the head.
class AimIKTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* body = GameObject::Create("Body");
        GameObject* head = GameObject::Create("Head", body->transform());
        head->transform()->SetLocalPosition({0, 1, 0});
        GameObject* aim = GameObject::Create("Aim", head->transform());
        aim->transform()->SetLocalPosition({0, 0, 0.2f});
        ik = body->AddComponent<eng::AimIK>();
        ik->solver.transform = aim->transform();
        ik->solver.bones = {{body->transform(), 0.3f}, {head->transform(), 1.0f}};
        this->body = body->transform();
        this->head = head->transform();
        this->aim = aim->transform();
    }
    eng::AimIK* ik = nullptr;
    eng::Transform *body = nullptr, *head = nullptr, *aim = nullptr;
};

TEST_F(AimIKTest, TurnsBodyAndHeadUntilTheAimPointsAtTheTarget) {
    const glm::vec3 target{2, 1.5f, 1};
    ik->solver.SetIKPosition(target);
    engine->Step();
    EXPECT_LT(DegreesBetween(ik->solver.AimDirection(), target - aim->position()), 1.0f);
    EXPECT_GT(DegreesBetween(body->forward(), {0, 0, 1}), 1.0f) << "the body takes part of the turn";
    EXPECT_GT(DegreesBetween(head->forward(), body->forward()), 1.0f) << "the head the rest";

    // Solving again from the same pose does not pile up the turn.
    const glm::quat bodyTurn = body->rotation();
    engine->RunFrames(5);
    EXPECT_LT(DegreesBetween(body->rotation() * glm::vec3(0, 0, 1), bodyTurn * glm::vec3(0, 0, 1)), 0.01f);

    // A target transform wins over the position; weight 0 leaves the pose.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-2, 1, 2});
    ik->solver.target = ball->transform();
    engine->Step();
    EXPECT_LT(DegreesBetween(ik->solver.AimDirection(), ball->transform()->position() - aim->position()), 1.0f);
    ik->solver.IKPositionWeight = 0;
    engine->Step();
    EXPECT_LT(DegreesBetween(body->forward(), {0, 0, 1}), 0.01f);
}

TEST_F(AimIKTest, TheLineToTheFacedPointTurnsOntoTheTarget) {
    // A pin in front of the face, not on the chain: the head turns the line head -> pin onto the target.
    GameObject* pin = GameObject::Create("PunchPin");
    pin->transform()->SetPosition({0, 1, 1});
    ik->solver.aimFaces = pin->transform();
    const glm::vec3 target{1, 2, 2};
    ik->solver.SetIKPosition(target);
    for (int i = 0; i < 3; ++i) {
        engine->Step();
        EXPECT_LT(DegreesBetween(head->forward(), target - aim->position()), 2.0f) << "frame " << i;
    }
}

TEST_F(AimIKTest, SwitchedOffTheChainComesBackButAnimatedPosesStay) {
    ik->solver.SetIKPosition({0, 3, 3});
    engine->Step();
    ASSERT_GT(DegreesBetween(head->forward(), {0, 0, 1}), 1.0f);
    ik->SetEnabled(false);
    EXPECT_LT(DegreesBetween(head->forward(), {0, 0, 1}), 0.01f);
    EXPECT_LT(DegreesBetween(body->forward(), {0, 0, 1}), 0.01f);

    // A pose something else set after a solve is the new start.
    ik->SetEnabled(true);
    engine->Step();
    body->SetLocalEulerAngles({0, 90, 0});
    engine->Step();
    ik->SetEnabled(false);
    EXPECT_LT(DegreesBetween(body->forward(), {1, 0, 0}), 0.01f);
}

TEST_F(AimIKTest, AnAnimatedHeadDoesNotTakeTheTurnIntoItsRest) {
    // A nodding head: its curve writes from a rest, and a pose set from
    // outside becomes the new rest, so a turn left on it would pile up.
    auto* animator = body->gameObject()->AddComponent<eng::Animator>();
    animator->SetControllerFromText(R"({"layers": [{"defaultState": "Nod", "states": [
        {"name": "Nod", "loop": true, "length": 1.0,
         "curves": [{"path": "Head", "property": "localEulerAngles",
                     "keys": [[0, 0, 0, 0], [0.5, 10, 0, 0], [1, 0, 0, 0]]}]}]}]})",
                                    "nod");
    ik->solver.bones = {{head, 1.0f}};
    const glm::vec3 target{3, 1, 2};  // off to the side
    ik->solver.SetIKPosition(target);
    for (int i = 0; i < 90; ++i) {
        engine->Step();
        ASSERT_LT(DegreesBetween(ik->solver.AimDirection(), target - aim->position()), 2.0f) << "frame " << i;
        ASSERT_GT(head->up().y, 0.7f) << "frame " << i << ": the head stays upright";
    }
    ik->SetEnabled(false);
    engine->RunSeconds(0.25);
    EXPECT_LT(DegreesBetween(head->forward(), {0, 0, 1}), 12.0f) << "back to the nod alone";
}

using EyeLookTest = EngineTest;

TEST_F(EyeLookTest, EyesFollowTheLookTargetWithinTheirRange) {
    GameObject* head = GameObject::Create("Head");
    GameObject* eye = GameObject::Create("Eye", head->transform());
    auto* eyes = head->AddComponent<eng::EyeBlinkRandomizer>();
    eyes->SetBlinkEnabled(false);
    eyes->eyes = {eye->transform()};
    GameObject* food = GameObject::Create("Food");
    eyes->lookTarget = food->transform();

    struct Case {
        glm::vec3 at;
        bool affinity, behind;
        float range;
        float expected;  // degrees from rest
    };
    const Case cases[] = {
        {{1, 0, 4}, false, false, 100, 0},                    // no affinity: rest
        {{1, 0, 4}, true, false, 100, glm::degrees(std::atan(0.25f))},  // within range: straight at it
        {{4, 0, 1}, true, false, 100, 40},                     // beyond: the most the range allows
        {{4, 0, 1}, true, false, 50, 20},
        {{0, 1, -3}, true, false, 100, 0},                    // behind: rest
        {{0, 1, -3}, true, true, 100, 40},                    // unless it tracks behind
    };
    for (const Case& c : cases) {
        food->transform()->SetPosition(c.at);
        eyes->targetAffinity = c.affinity;
        eyes->trackBehind = c.behind;
        eyes->rangeOfMotion = c.range;
        engine->Step();
        EXPECT_NEAR(DegreesBetween(eye->transform()->forward(), {0, 0, 1}), c.expected, 0.1f)
            << c.at.x << "," << c.at.z << " range " << c.range;
    }
    eyes->SetEnabled(false);
    EXPECT_NEAR(DegreesBetween(eye->transform()->forward(), {0, 0, 1}), 0, 0.01f) << "off: the eyes rest";
}

}  // namespace
