#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/water/jp_water.h"
#include "tests/support/engine_fixture.h"

namespace {

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunSeconds(0.5);
        walker = eng::FindObjectOfType<PlayerMove>();
        pool = eng::FindObjectOfType<JPWater>();
        ASSERT_TRUE(walker && pool);
    }
    void PutWalker(glm::vec3 at) {
        walker->transform()->SetPosition(at);
        engine->RunSeconds(0.5);
    }
    PlayerMove* walker = nullptr;
    JPWater* pool = nullptr;
};

TEST_F(PoolTest, SwimmingFollowsTheWaterLevel) {
    const glm::vec3 centre = pool->transform()->position();
    PutWalker({centre.x, 0.05f, centre.z});
    EXPECT_TRUE(walker->IsInWater);
    EXPECT_GT(pool->effectsMade, 0);  // the splash going in
    EXPECT_FALSE(pool->Effect->activeSelf());
    PutWalker({centre.x + 20, 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);

    // Shallow water: the surface less than 0.2 above where the pet stands.
    pool->transform()->SetPosition({centre.x, 0.15f, centre.z});
    PutWalker({centre.x, 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);
}

}  // namespace
