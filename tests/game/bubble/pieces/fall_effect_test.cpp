// A falling bubble ends in a pot, below the screen, or, when it comes to
// rest on anything else, with a burst.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/pieces/fall_effect.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

class FallEffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Physics2D::gravity = {0.0f, -9.81f};
        eng::Physics2D::unitsPerMeter = 100.0f;
    }
    eng::Ptr<eng::GameObject> Drop(glm::vec3 at) {
        eng::GameObject* go = eng::GameObject::Create("ball");
        go->transform()->SetPosition(at);
        go->AddComponent<Bubble>()->SetType(BubbleType::Color1);
        go->AddComponent<FallEffect>();
        return eng::Ptr<eng::GameObject>(go);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
};

TEST_F(FallEffectTest, ABubbleThatComesToRestOnAShelfBurstsAndOneInTheAirFallsOn) {
    // A wide shelf under one bubble; the other falls past it.
    eng::GameObject* shelf = eng::GameObject::Create("pen");
    shelf->transform()->SetPosition({0, -200, 0});
    shelf->AddComponent<eng::BoxCollider2D>()->SetSize({300, 20});
    auto resting = Drop({0, -150, 0});
    auto falling = Drop({600, 0, 0});
    resting->GetComponent<FallEffect>()->keepBody = true;  // no sideways push: it lands on the shelf
    resting->AddComponent<eng::Rigidbody2D>()->SetGravityScale(FallEffect::kGravityScale);
    resting->AddComponent<eng::CircleCollider2D>()->SetRadius(G::radius);
    Steps(30);
    ASSERT_TRUE(resting) << "still settling";
    EXPECT_NEAR(resting->transform()->position().y, -200.0f + 10.0f + G::radius, 2.0f) << "lying on the shelf";
    ASSERT_TRUE(falling);
    Steps(90);
    EXPECT_FALSE(resting) << "burst after a second at rest";
    // The one in the open air fell below the screen instead.
    EXPECT_FALSE(falling);
}

}  // namespace
}  // namespace bubble
