// The fixed step keeps what it looked up about a collider (its shape class,
// the body it belongs to, a joint's own body) between steps: every change
// those depend on must still reach the world.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

class ColliderLookupsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics2D::gravity = {0.0f, 0.0f};
    }
    static GameObject* At(const char* name, glm::vec2 pos, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition({pos, 0.0f});
        return g;
    }
};

TEST_F(ColliderLookupsTest, ShapeChangesOfMovingCollidersReachTheWorld) {
    auto moving = [](const char* name, glm::vec2 pos) {
        GameObject* g = At(name, pos);
        g->AddComponent<Rigidbody2D>()->SetVelocity({0.5f, 0.0f});
        return g;
    };
    GameObject* ball = moving("Ball", {0, 0});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    GameObject* crate = moving("Crate", {10, 0});
    auto* box = crate->AddComponent<BoxCollider2D>();
    GameObject* wedge = moving("Wedge", {20, 0});
    auto* poly = wedge->AddComponent<PolygonCollider2D>();
    engine->RunSeconds(0.5);
    ASSERT_GT(ball->transform()->position().x, 0.1f);

    circle->SetRadius(2.0f);
    box->SetSize({4.0f, 3.0f});
    poly->SetPoints({{-3, -3}, {3, -3}, {0, 3}});
    engine->RunFrames(3);
    auto x = [](GameObject* g) { return g->transform()->position().x; };
    EXPECT_EQ(Physics2D::OverlapPoint({x(ball) + 1.8f, 0}), circle);
    EXPECT_NEAR(box->bounds().size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(box->bounds().size().y, 3.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({x(wedge), -2.5f}), poly);
}

TEST_F(ColliderLookupsTest, ColliderJoinsWhicheverBodyIsNowAboveIt) {
    GameObject* left = At("Left", {0, 0});
    auto* leftBody = left->AddComponent<Rigidbody2D>();
    leftBody->SetVelocity({-1.0f, 0.0f});
    GameObject* right = At("Right", {10, 0});
    auto* rightBody = right->AddComponent<Rigidbody2D>();
    rightBody->SetVelocity({1.0f, 0.0f});
    GameObject* part = At("Part", {0, 1}, left->transform());
    auto* c = part->AddComponent<CircleCollider2D>();
    engine->RunFrames(5);
    ASSERT_EQ(c->attachedRigidbody(), leftBody);

    // Re-parented under the other body.
    part->transform()->SetParent(right->transform());
    engine->RunFrames(5);
    EXPECT_EQ(c->attachedRigidbody(), rightBody);

    // A nearer body added on its own object, then switched off and destroyed.
    auto* own = part->AddComponent<Rigidbody2D>();
    EXPECT_EQ(c->attachedRigidbody(), own);
    engine->RunFrames(2);
    own->SetEnabled(false);
    EXPECT_EQ(c->attachedRigidbody(), rightBody);
    own->SetEnabled(true);
    EXPECT_EQ(c->attachedRigidbody(), own);
    Destroy(own);
    engine->RunFrames(2);
    EXPECT_EQ(c->attachedRigidbody(), rightBody);

    // Taken out of every body it is static and stays where it was left.
    part->transform()->SetParent(nullptr);
    engine->RunFrames(2);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    const glm::vec3 p = part->transform()->position();
    engine->RunFrames(10);
    EXPECT_EQ(part->transform()->position(), p);
    EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}), c);
}

TEST_F(ColliderLookupsTest, HingeFindsTheBodyAddedToItsObjectLater) {
    GameObject* arm = At("Arm", {0, -1});
    auto* rod = arm->AddComponent<BoxCollider2D>();
    rod->SetSize({0.2f, 2.0f});
    rod->SetOffset({0.0f, -1.0f});
    arm->AddComponent<HingeJoint2D>();
    engine->RunFrames(3);

    Physics2D::gravity = {0.0f, -9.81f};
    auto* body = arm->AddComponent<Rigidbody2D>();
    body->SetVelocity({3.0f, 0.0f});
    engine->RunSeconds(1.0);
    // Pinned at its origin, it swings instead of flying off or falling.
    EXPECT_NEAR(glm::length(glm::vec2(arm->transform()->position()) - glm::vec2(0, -1)), 0.0f, 0.05f);
    EXPECT_NE(body->angularVelocity(), 0.0f);
}

}  // namespace
