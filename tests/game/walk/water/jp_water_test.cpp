#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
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

// The surface shows the world mirrored in it: one hidden camera per viewer
// and one texture, reused frame after frame and let go when switched off.
TEST_F(PoolTest, TheSurfaceShowsAReflectionMadeOnceAndReused) {
    const glm::vec3 centre = pool->transform()->position();
    PutWalker({centre.x, 0.05f, centre.z - 12});
    eng::RenderSystem::Get()->RenderFrame();
    ASSERT_TRUE(pool->m_ReflectionTexture);
    EXPECT_EQ(pool->m_ReflectionTexture->name, "__WaterReflection" + std::to_string(pool->state().serial));
    ASSERT_EQ(pool->m_ReflectionCameras.size(), 1u);
    eng::Camera* reflection = pool->m_ReflectionCameras.begin()->second.get();
    ASSERT_TRUE(reflection);
    EXPECT_FALSE(reflection->enabled());
    EXPECT_EQ(pool->WaterMaterial->GetTexture("_ReflectionTex"), pool->m_ReflectionTexture->texture());
    const eng::RenderTexturePtr first = pool->m_ReflectionTexture;
    eng::RenderSystem::Get()->RenderFrame();
    EXPECT_EQ(pool->m_ReflectionTexture, first);
    EXPECT_EQ(pool->m_ReflectionCameras.size(), 1u);
    EXPECT_FALSE(JPWater::s_InsideWater);

    pool->SetEnabled(false);
    EXPECT_FALSE(pool->m_ReflectionTexture);
    EXPECT_TRUE(pool->m_ReflectionCameras.empty());
}

}  // namespace
