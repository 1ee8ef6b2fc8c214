/*
 * Exercises the Bubble component and the grid that refers to bubbles, on a running engine. Bubbles
 * are made through one helper, and the engine is stepped so that start-up, delayed removal and
 * destruction take place. The pool tag decides whether a removed ball is parked or destroyed, and
 * the tests watch this through eng::Ptr, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

class BubbleComponentTest : public EngineTest {
protected:
    Bubble* Make(BubbleType t, const char* tag = "ball") {
        eng::GameObject* go = eng::GameObject::Create("ball");
        go->tag = tag;
        Bubble* b = go->AddComponent<Bubble>();
        b->SetType(t);
        return b;
    }
};

TEST_F(BubbleComponentTest, StartSetsHitsAndClearsFlags) {
    // The object has to exist before the first step, as the bubbles pick up their controller when
    // they start.
    eng::GameObject::Create("Controller");
    Bubble* snow = Make(BubbleType::Color38);
    Bubble* plain = Make(BubbleType::Color3);
    // Raised before start-up, so the later checks prove that starting clears them.
    snow->isRanged = snow->isShooter = true;
    engine->Step();
    EXPECT_EQ(snow->current_level, 2);
    EXPECT_EQ(plain->current_level, 1);
    EXPECT_FALSE(snow->isRanged);
    EXPECT_FALSE(snow->isShooter);
    EXPECT_NE(snow->controller.get(), nullptr);

    plain->isCollision = plain->isEnergyCollision = true;
    plain->gameObject()->SetLayer(5);
    // Switching the object off and on again is what resets the collision flags and the layer, so a
    // reused ball does not keep its old state.
    plain->gameObject()->SetActive(false);
    plain->gameObject()->SetActive(true);
    EXPECT_FALSE(plain->isCollision);
    EXPECT_FALSE(plain->isEnergyCollision);
    EXPECT_EQ(plain->gameObject()->layer(), G::DefaultLayer);
}

TEST_F(BubbleComponentTest, DelayedRemovalDestroysAfterTheDelay) {
    Bubble* b = Make(BubbleType::Color1);
    eng::Ptr<Bubble> ref(b);
    b->BeginRemove(0.5f, nullptr);
    // 0.3 seconds is short of the 0.5 delay; the further 0.4 makes 0.7 and passes it.
    engine->RunSeconds(0.3);
    EXPECT_TRUE(ref);
    engine->RunSeconds(0.4);
    EXPECT_FALSE(ref);
}

TEST_F(BubbleComponentTest, PooledBallsGoBackInsteadOfDying) {
    Bubble* b = Make(BubbleType::Color2, "poolBall");
    eng::Ptr<Bubble> ref(b);
    b->RemoveForDespawn(false);
    engine->Step();
    ASSERT_TRUE(ref);
    // Parked means inactive but alive, ready to be used again.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->RemoveForDespawn(false);  // a second removal of a parked ball is harmless
    engine->Step();
    EXPECT_TRUE(ref);
}

TEST_F(BubbleComponentTest, GridForgetsDestroyedBubblesAndResetClearsBalls) {
    eng::GameObject::Create("Controller")->AddComponent<BubbleGrid>();
    BubbleGrid* grid = eng::FindObjectOfType<BubbleGrid>();
    Bubble* a = Make(BubbleType::Color1);
    Bubble* b = Make(BubbleType::Color2, "poolBall");
    grid->Set(0, 0, a);
    grid->Set(1, 0, b);
    EXPECT_EQ(grid->Count(), 2);
    eng::Destroy(a->gameObject());
    engine->Step();
    // The grid does not own its bubbles: a cell reads as null once its bubble is destroyed, and
    // Count drops with it.
    EXPECT_EQ(grid->Get(0, 0), nullptr);
    EXPECT_EQ(grid->Count(), 1);

    eng::Ptr<Bubble> pooled(b);
    grid->Reset();
    engine->Step();
    EXPECT_EQ(grid->Count(), 0);
    // Reset really destroys its balls, even one with the pool tag that RemoveForDespawn would only
    // park.
    EXPECT_FALSE(pooled);
    EXPECT_EQ(grid->cells().rows(), G::rows + 1);
}

}  // namespace
}  // namespace bubble
