// Scene fog by distance from the camera and a directional light's pattern.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class FogAndCookieTest : public EngineTest {
protected:
    void TearDown() override {
        RenderSettings::Reset();
        EngineTest::TearDown();
    }
    Camera* MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        Camera* cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 1, 1);
        return cam;
    }
    // A quad facing the camera (which looks along +z from the origin).
    MeshRenderer* Quad(glm::vec3 pos, glm::vec3 scale, Color color, bool lit) {
        GameObject* go = CreatePrimitive(PrimitiveType::Quad, "Quad");
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(scale);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create(color));
        if (!lit) r->material()->shader = "Unlit/Color";
        return r;
    }
    Rgba PixelAfterRender(int x, int y) {
        RenderSystem* rs = RenderSystem::Get();
        rs->RenderFrame();
        return rs->frame().GetPixel(x, y);
    }
};

TEST_F(FogAndCookieTest, FogKeepsLessOfAColourTheFartherItIs) {
    render_internal::Fog fog;
    fog.on = true;
    fog.density = 0.1f;
    struct Case {
        bool squared;
        float distance, keep;
    };
    const Case cases[] = {
        {true, 0, 1}, {true, 10, std::exp(-1.0f)}, {true, 20, std::exp(-4.0f)},
        {false, 10, std::exp(-1.0f)}, {false, 20, std::exp(-2.0f)}, {false, -5, 1},
    };
    for (const Case& c : cases) {
        fog.squared = c.squared;
        EXPECT_NEAR(fog.Keep(c.distance), c.keep, 1e-5f) << c.distance << (c.squared ? " squared" : "");
    }
    fog.on = false;
    EXPECT_EQ(fog.Keep(1000), 1.0f);

    // Fog switched on with no density (or a broken one) changes nothing.
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0;
    EXPECT_FALSE(render_internal::Fog::Current(render_internal::View{}).on);
    RenderSettings::fogDensity = NAN;
    EXPECT_FALSE(render_internal::Fog::Current(render_internal::View{}).on);
}

TEST_F(FogAndCookieTest, AFarWallTakesTheFogColourANearQuadKeepsItsOwn) {
    MakeCamera();
    Quad({-0.5f, 0, 3}, glm::vec3(1.0f), Color::red, false);
    Quad({0, 0, 300}, glm::vec3(1000.0f), Color::green, false);
    engine->Step();
    // The screen is 540x960: the near quad covers a spot left of the centre.
    const Rgba nearBefore = PixelAfterRender(200, 480), farBefore = PixelAfterRender(500, 100);
    EXPECT_EQ(nearBefore, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(farBefore, (Rgba{0, 255, 0, 255}));

    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    RenderSettings::fogDensity = 0.03f;
    const Rgba nearFog = PixelAfterRender(200, 480), farFog = PixelAfterRender(500, 100);
    EXPECT_GT(nearFog.r, 245);
    EXPECT_LT(nearFog.g, 10);
    EXPECT_NEAR(farFog.r, 128, 2);
    EXPECT_NEAR(farFog.g, 128, 2);
    EXPECT_NEAR(farFog.b, 128, 2);

    // A new scene starts without the old one's fog.
    RenderSystem::Get()->OnSceneUnloading();
    EXPECT_FALSE(RenderSettings::fog);
}

TEST_F(FogAndCookieTest, TheLightsPatternModulatesItsLightAndComesOffAgain) {
    GameObject* sunGo = GameObject::Create("Sun");
    sunGo->transform()->SetEulerAngles({90, 0, 0});  // straight down
    Light* sun = sunGo->AddComponent<Light>();
    RenderSettings::ambientLight = Color(0, 0, 0, 1);

    // Left half black, right half white, repeating every 4 units.
    auto pattern = std::make_shared<Texture2D>(2, 1);
    pattern->SetPixel(0, 0, {0, 0, 0, 255});
    pattern->SetPixel(1, 0, {255, 255, 255, 255});
    pattern->Apply();
    sun->cookie = pattern;
    sun->cookieSize = 4;

    const render_internal::Shading lit = render_internal::Shading::Current();
    ASSERT_NE(lit.cookie, nullptr);
    const glm::vec3 up(0, 1, 0);
    // The light's right is world x: x 0..2 falls on the black texel, 2..4 on the white.
    const Color dark = lit.Shade(Color::white, up, {1, 0, 7});
    const Color bright = lit.Shade(Color::white, up, {3, 0, 7});
    const Color wrapped = lit.Shade(Color::white, up, {5, 0, -3});
    EXPECT_NEAR(dark.r, 0.0f, 1e-4f);
    EXPECT_NEAR(bright.r, 1.0f, 1e-4f);
    EXPECT_NEAR(wrapped.r, 0.0f, 1e-4f);

    sun->cookie = nullptr;
    const render_internal::Shading plain = render_internal::Shading::Current();
    EXPECT_EQ(plain.cookie, nullptr);
    EXPECT_NEAR(plain.Shade(Color::white, up, {1, 0, 7}).r, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace eng
