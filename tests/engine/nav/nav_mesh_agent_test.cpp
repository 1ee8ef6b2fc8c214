// The straight-line agent's ground test, its facing and its velocity.
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "tests/support/engine_fixture.h"

namespace {

// Sets a walking agent at the origin of a 10 by 10 ground and checks what it reports about ground,
// facing and velocity. SetUp builds both in one batch and steps once before a test asks anything.
// The ground's layer has to be in the agent's walkable mask, or no test would find ground.
class NavAgent : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            eng::GameObject* g = eng::GameObject::Create("Ground");
            g->SetLayer("MoveLand");
            // Half the box's height of 0.2 below zero, so its top lies at y = 0, where the agent
            // stands.
            g->transform()->SetPosition({0, -0.1f, 0});
            g->AddComponent<eng::BoxCollider>()->size = {10, 0.2f, 10};
            agent = eng::GameObject::Create("Walker")->AddComponent<eng::NavMeshAgent>();
            agent->walkableLayers = eng::Layers::GetMask({"MoveLand"});
            agent->speed = 2;
        });
        engine->Step();
    }
    eng::NavMeshAgent* agent = nullptr;
};

TEST_F(NavAgent, OnTheGroundOnlyOverWalkableGroundAndWhileSwitchedOn) {
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->pathPending());
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(true);
    // The ground ends at x = 5; the answer changes without a step.
    agent->transform()->SetPosition({20, 0, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavAgent, AModelBuiltFacingBackWalksFaceFirst) {
    for (float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        agent->facingYaw = yaw;
        // Fast enough to finish the turn within the 0.2 seconds run below.
        agent->angularSpeed = 100000;
        agent->transform()->SetPosition(glm::vec3(0));
        ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
        // At speed 2 this covers about 0.4 of the 3 units, so the agent is still walking when its
        // facing is read.
        engine->RunSeconds(0.2);
        EXPECT_NEAR(agent->facing().x, 1, 1e-3f);
        glm::vec3 forward = agent->transform()->forward();
        // With a yaw of 180 the transform points backwards while facing() still gives the walking
        // direction.
        EXPECT_NEAR(forward.x, yaw == 0 ? 1 : -1, 1e-3f);
    }
}

TEST_F(NavAgent, ASetVelocityIsReportedUntilTheNextUpdate) {
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    engine->RunSeconds(0.2);
    agent->isStopped = true;
    agent->SetVelocity(glm::vec3(0));
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
    agent->SetVelocity({1, 0, 0});
    engine->Step();
    EXPECT_EQ(agent->velocity(), glm::vec3(0));  // stopped: no movement of its own
}

}  // namespace
