#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

namespace {

// The names of what the ball touches, as its impact sounds go by them.
class TouchNames : public eng::Component {
    PG_COMPONENT(TouchNames, eng::Component)
public:
    std::vector<std::string> names;
    void OnCollisionEnter(const eng::Collision& c) override {
        if (c.gameObject) names.push_back(c.gameObject->name);
    }
};

// The walk scene's hoop: the ball hits the ring and the net, and still drops
// through the open middle into the hoop's volume.
class WalkHoop : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunFrames(3);
        GameObject* go = GameObject::Find("BasketBall");
        ASSERT_TRUE(go);
        ball = go->GetComponent<BallControl>();
        ears = go->AddComponent<TouchNames>();
        hoop = GameObject::Find("Hoop")->GetComponent<BallEnterEffect>();
        ASSERT_TRUE(ball && hoop);
    }
    // Lets the ball fall from `height` above the hoop's centre plus `aside`, as in flight.
    void Drop(glm::vec3 aside, float height) {
        if (ball->BoxCol) ball->BoxCol->SetEnabled(false);
        ball->IsThrow = true;
        ball->Rigid->SetVelocity(glm::vec3(0.0f));
        ball->transform()->SetPosition(hoop->transform()->position() + aside + glm::vec3(0, height, 0));
        ears->names.clear();
        engine->RunSeconds(1.5);
    }
    bool Touched(const std::string& name) const {
        return std::find(ears->names.begin(), ears->names.end(), name) != ears->names.end();
    }
    BallControl* ball = nullptr;
    TouchNames* ears = nullptr;
    BallEnterEffect* hoop = nullptr;
};

TEST_F(WalkHoop, ABallOnTheRingBouncesOffItAndOneThroughTheMiddleDropsIntoTheHoop) {
    const glm::vec3 centre = hoop->transform()->position();
    // On the ring's front edge (away from the board): it hits the ring and is thrown off.
    Drop({0, 0, -0.55f}, 1.5f);
    EXPECT_TRUE(Touched("ring"));
    EXPECT_EQ(hoop->celebrations, 0) << "it never went through";
    EXPECT_GT(glm::length(glm::vec2(ball->transform()->position().x - centre.x,
                                    ball->transform()->position().z - centre.z)),
              0.5f)
        << "it fell outside the hoop";

    // Through the open middle: past the ring without touching it, into the volume.
    Drop({0, 0, 0}, 1.5f);
    EXPECT_FALSE(Touched("ring"));
    EXPECT_EQ(hoop->celebrations, 1);
    EXPECT_LT(ball->transform()->position().y, centre.y - 0.5f) << "it dropped out under the net";
}

TEST_F(WalkHoop, TheNetCatchesABallThatComesInAtItsSide) {
    // Just inside the ring, by the net's side: it brushes the net on the way down.
    Drop({0.155f, 0, 0}, 1.2f);
    EXPECT_TRUE(Touched("net"));
}

}  // namespace
