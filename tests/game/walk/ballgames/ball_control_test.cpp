#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "game/walk/ballgames/ball_control.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class BallTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("BasketBall");
        go->transform()->SetPosition({0, 50, 0});
        body = go->AddComponent<eng::Rigidbody>();
        body->useGravity = false;
        col = go->AddComponent<eng::SphereCollider>();
        ball = go->AddComponent<BallControl>();
        hoop = GameObject::Create("Hoop")->AddComponent<BallEnterEffect>();
        engine->Step();
    }
    eng::Rigidbody* body = nullptr;
    eng::SphereCollider* col = nullptr;
    BallControl* ball = nullptr;
    BallEnterEffect* hoop = nullptr;
};

TEST_F(BallTest, TheHoopCelebratesAThrownBallOncePerPass) {
    ball->IsThrow = true;
    hoop->OnTriggerEnter(col);
    EXPECT_EQ(hoop->celebrations, 1);
    EXPECT_FALSE(ball->IsThrow);
    ball->IsThrow = true;  // bouncing back through within the second
    engine->RunSeconds(0.5);
    hoop->OnTriggerEnter(col);
    EXPECT_EQ(hoop->celebrations, 1);
    engine->RunSeconds(0.6);
    ball->IsThrow = false;  // carried through, or landed first
    hoop->OnTriggerEnter(col);
    EXPECT_EQ(hoop->celebrations, 1);
    engine->RunSeconds(1.1);
    ball->IsThrow = true;
    hoop->OnTriggerEnter(col);
    EXPECT_EQ(hoop->celebrations, 2);
}

TEST_F(BallTest, AThrowIsTheImpulseOfItsForceOverAStandardStep) {
    GameObject* thrower = GameObject::Create("Pet");
    ball->Pick(thrower->transform(), nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(col->isTrigger);
    ball->FowardSpeed = 100;
    ball->UpSpeed = 50;
    ball->Throw(thrower->transform());
    engine->Step();
    engine->Step();
    const glm::vec3 v = body->velocity();
    // A 1 kg ball: the push of the force over one 0.02 s step.
    EXPECT_NEAR(v.z, 2.0f, 0.05f);
    EXPECT_NEAR(v.y, 1.0f, 0.05f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(col->isTrigger);
    EXPECT_TRUE(ball->IsThrow);
}

}  // namespace
