// The ball toy: lifted, it floats up over its shadow while the pet ignores
// touches, and the lift marks the next kick for a reward; dropped, it falls
// back to the ground as a body again.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/yard/move_ball.h"
#include "tests/support/engine_fixture.h"

namespace {

class MoveBallTest : public EngineTest {};

TEST_F(MoveBallTest, LiftAndDrop) {
    PlayerPrefsKey::HaveMoveBall = false;
    auto* pet = eng::GameObject::Create("Pet")->AddComponent<PlayerAniController>();
    eng::GameObject* ball = eng::GameObject::Create("Ball");
    ball->AddComponent<eng::SphereCollider>();
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->useGravity = false;
    auto* toy = ball->AddComponent<MoveBall>();
    toy->BallRigid = body;
    toy->playerAni = pet;
    toy->DefaultHigh = 0;
    toy->TargetHigh = 1.5f;
    eng::GameObject* shadow = eng::GameObject::Create("Shadow");
    shadow->SetActive(false);
    toy->Shadow = shadow->transform();
    engine->Step();

    toy->StartDrag();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(pet->IsMove);
    EXPECT_TRUE(shadow->activeSelf());
    for (int i = 0; i < 60; ++i) engine->Step();
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 1e-3f);
    EXPECT_TRUE(PlayerPrefsKey::HaveMoveBall);
    EXPECT_NEAR(shadow->transform()->localScale().x, 0.8f, 1e-3f);

    toy->EndDrag();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(pet->IsMove);
    EXPECT_FALSE(shadow->activeSelf());
    PlayerPrefsKey::HaveMoveBall = false;
}

}  // namespace
