#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/water/jp_water.h"
#include "scenes/walk_world.h"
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
    PutWalker({centre.x, kPoolFloorY + 0.05f, centre.z});
    EXPECT_TRUE(walker->IsInWater);
    EXPECT_GT(pool->effectsMade, 0);  // the splash going in
    EXPECT_FALSE(pool->Effect->activeSelf());
    PutWalker({centre.x + 20, 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);

    // Shallow water: the surface less than 0.2 above where the pet stands.
    pool->transform()->SetPosition({centre.x, kPoolFloorY + 0.15f, centre.z});
    PutWalker({centre.x, kPoolFloorY + 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);
}

// The surface shows the world mirrored in it: one hidden camera per viewer
// and one texture, reused frame after frame and let go when switched off.
TEST_F(PoolTest, TheSurfaceShowsAReflectionMadeOnceAndReused) {
    const glm::vec3 centre = pool->transform()->position();
    PutWalker({centre.x, 0.05f, centre.z - 12});  // on the ground south of the pool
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

// The pool is deep enough that the camera following the pet down to its
// floor goes under: the scene takes the water's look and sound, and gets its
// own back when the pet is out again.
TEST_F(PoolTest, TheCameraFollowingThePetToTheFloorGoesUnder) {
    ASSERT_TRUE(pool->cam);
    eng::AudioSource* voice = pool->cam->transform()->root()->gameObject()->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(voice);
    ASSERT_TRUE(pool->enableFX);
    EXPECT_FALSE(pool->LightCookie.empty());
    const float hazeDensity = pool->defaultFogDensity;
    const glm::vec3 sunDir = pool->DirectionalLight->transform()->forward();

    const glm::vec3 centre = pool->transform()->position();
    walker->transform()->SetEulerAngles({0, 0, 0});  // the camera stays behind it, inside the pit
    PutWalker({centre.x, kPoolFloorY + 0.05f, centre.z + 2});
    engine->RunSeconds(1.5);
    EXPECT_GT(pool->screenWaterY, 1.0f);
    EXPECT_EQ(eng::RenderSettings::fogDensity, pool->UnderwaterDensity);
    EXPECT_EQ(pool->cam->backgroundColor, pool->underwaterColor);
    EXPECT_EQ(voice->clip(), pool->Underwater);
    EXPECT_TRUE(pool->DirectionalLight->cookie);

    PutWalker({centre.x, 0.05f, centre.z - 14});
    engine->RunSeconds(1.5);
    EXPECT_LT(pool->screenWaterY, 0.0f);
    EXPECT_EQ(eng::RenderSettings::fogDensity, hazeDensity);
    EXPECT_FALSE(pool->DirectionalLight->cookie);
    const glm::vec3 back = pool->DirectionalLight->transform()->forward();
    EXPECT_NEAR(glm::distance(back, sunDir), 0.0f, 1e-4f);
}

}  // namespace
