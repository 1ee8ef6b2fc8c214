// The water's under-water look and sound, on a small fixture: a surface at
// height 0, a camera under a rig that carries the audio source, and a sun.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "game/walk/water/jp_water.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Color;

const Color kSky{0.6f, 0.8f, 0.95f, 1.0f};
const Color kDeep{0.1f, 0.4f, 0.5f, 1.0f};

void ExpectDirection(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class UnderwaterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::RenderSettings::fog = true;
        eng::RenderSettings::fogColor = kSky;
        eng::RenderSettings::fogDensity = 0.002f;

        eng::GameObject* rigGo = eng::GameObject::Create("Rig");
        voice = rigGo->AddComponent<eng::AudioSource>();
        eng::GameObject* camGo = eng::GameObject::Create("Camera", rigGo->transform());
        cam = camGo->AddComponent<eng::Camera>();
        cam->clearFlags = eng::CameraClearFlags::SolidColor;
        cam->backgroundColor = kSky;

        eng::GameObject* sunGo = eng::GameObject::Create("Sun");
        sunGo->transform()->SetEulerAngles({50, -30, 0});
        sun = sunGo->AddComponent<eng::Light>();
        sunDir = sunGo->transform()->forward();

        eng::GameObject* waterGo = eng::GameObject::Create("Water");
        water = waterGo->AddComponent<JPWater>();
        water->WaterMaterial = eng::Material::Create(Color::white);
        water->WaterMaterial->SetColor("_BaseColor", kDeep);
        water->cam = cam;
        water->DirectionalLight = sun;
        water->UnderwaterDensity = 0.2f;
        water->Underwater = eng::MissingClipTone("Underwater");
        for (int k = 0; k < 2; ++k) water->LightCookie.push_back(eng::Texture2D::Solid({255, 255, 255, 255}));
        SetCameraHeight(5);
    }
    void SetCameraHeight(float y, float pitch = 0) {
        cam->transform()->SetPosition({0, y, -10});
        cam->transform()->SetEulerAngles({pitch, 0, 0});
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine->Step();
    }

    eng::AudioSource* voice = nullptr;
    eng::Camera* cam = nullptr;
    eng::Light* sun = nullptr;
    glm::vec3 sunDir{0.0f};
    JPWater* water = nullptr;
};

TEST_F(UnderwaterTest, ScreenWaterYIsThePartOfTheViewBelowTheWaterline) {
    // Near plane 0.3 and a 60 degree view: the near plane is 0.3464 high.
    struct Case {
        float height, pitch, want;
    };
    const Case cases[] = {
        {5, 0, -10},                      // far above: clamped
        {0.5f, 0, (0.5f - 0.1732f) / -0.3464f},  // just above
        {0, 0, 0.5f},                     // the waterline through the middle
        {0.1f, 0, 0.2113f},
        {-0.2f, 0, 1.0773f},              // just under
        {-5, 0, 10},                      // deep: clamped
        {0.1f, 30, 0.6667f},              // pitched down 30: corners at -0.3 and 0 below the eye
        {5, 90, -10},                     // straight down, above: a level near plane
        {-5, 90, 10},
    };
    for (const Case& c : cases) {
        SetCameraHeight(c.height, c.pitch);
        EXPECT_NEAR(JPWater::ScreenWaterY(*cam, 0.0f), c.want, 1e-3f) << c.height << " pitch " << c.pitch;
    }
}

TEST_F(UnderwaterTest, GoingUnderChangesTheLookAndSoundAndComingUpRestoresTheSavedDefaults) {
    Frames(1);  // saves the defaults and does nothing else
    ASSERT_TRUE(water->enableFX);
    ExpectDirection(water->defaultLightDir, sunDir);
    EXPECT_EQ(water->defaultFogColor, Color(eng::Color32(kSky)));
    EXPECT_EQ(water->defaultFogDensity, 0.002f);
    EXPECT_EQ(water->underwaterColor, Color(eng::Color32(kDeep)));
    EXPECT_EQ(cam->clearFlags, eng::CameraClearFlags::SolidColor);

    SetCameraHeight(-3);
    Frames(1);
    EXPECT_GT(water->screenWaterY, 1.0f);
    EXPECT_EQ(eng::RenderSettings::fogColor, water->underwaterColor);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.2f);
    EXPECT_EQ(cam->clearFlags, eng::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor, water->underwaterColor);
    ExpectDirection(sun->transform()->forward(), {0, -1, 0});
    EXPECT_EQ(voice->clip(), water->Underwater);
    EXPECT_TRUE(voice->isPlaying());
    Frames(1);  // still sounding: quieter and lower
    EXPECT_EQ(voice->volume(), 0.5f);
    EXPECT_EQ(voice->pitch(), 0.5f);

    // The pattern moves on every fourth frame and wraps.
    EXPECT_EQ(sun->cookie, nullptr);
    Frames(2);
    EXPECT_EQ(sun->cookie, water->LightCookie[0]);
    Frames(3);
    EXPECT_EQ(sun->cookie, water->LightCookie[0]);
    Frames(1);
    EXPECT_EQ(sun->cookie, water->LightCookie[1]);
    Frames(4);
    EXPECT_EQ(sun->cookie, water->LightCookie[0]);

    SetCameraHeight(5);
    Frames(1);
    EXPECT_EQ(eng::RenderSettings::fogColor, water->defaultFogColor);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.002f);
    EXPECT_EQ(cam->clearFlags, eng::CameraClearFlags::Skybox);
    EXPECT_EQ(cam->backgroundColor, water->defaultFogColor);
    ExpectDirection(sun->transform()->forward(), sunDir);
    EXPECT_EQ(sun->cookie, nullptr);
    EXPECT_EQ(voice->clip(), nullptr);

    // The defaults were saved once: a second dive comes back to the same.
    eng::RenderSettings::fogDensity = 0.5f;
    SetCameraHeight(-3);
    Frames(1);
    SetCameraHeight(5);
    Frames(1);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.002f);
}

TEST_F(UnderwaterTest, HalfUnderTheLowerPartOfTheScreenIsTintedAndTheFogStays) {
    struct Case {
        float y, alpha;
    };
    for (const Case& c : {Case{-1, 0.99f}, Case{0.5f, 0.99f}, Case{1, 0.99f}, Case{1.5f, 0.5f}, Case{2, 0},
                          Case{4, 0}})
        EXPECT_NEAR(JPWater::BandAlpha(c.y), c.alpha, 1e-6f) << c.y;

    Frames(1);
    SetCameraHeight(0);  // the waterline through the middle of the view
    Frames(1);
    EXPECT_NEAR(water->screenWaterY, 0.5f, 1e-3f);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.002f);
    EXPECT_EQ(eng::RenderSettings::fogColor, water->defaultFogColor);

    eng::RenderSystem::Get()->RenderFrame();
    const eng::Canvas2D& frame = eng::RenderSystem::Get()->frame();
    const eng::Color32 deep(water->underwaterColor), sky(water->defaultFogColor);
    // The screen's rows run down: the top quarter shows the sky, the bottom quarter the band.
    const eng::Rgba top = frame.GetPixel(10, frame.Height() / 4);
    const eng::Rgba bottom = frame.GetPixel(10, frame.Height() * 3 / 4);
    EXPECT_NEAR(top.b, sky.b, 2);
    EXPECT_NEAR(bottom.r, deep.r, 3);
    EXPECT_NEAR(bottom.g, deep.g, 3);
    EXPECT_NEAR(bottom.b, deep.b, 3);

    water->ScreenOverlayFX = false;
    Frames(1);
    eng::RenderSystem::Get()->RenderFrame();
    EXPECT_NEAR(eng::RenderSystem::Get()->frame().GetPixel(10, frame.Height() * 3 / 4).b, sky.b, 2);
}

TEST_F(UnderwaterTest, WithoutMaterialSoundOrPatternTheirStepsAreSkipped) {
    // No pattern frames: the light is left alone, the rest still changes.
    water->LightCookie.clear();
    Frames(1);
    SetCameraHeight(-3);
    Frames(5);
    ExpectDirection(sun->transform()->forward(), sunDir);
    EXPECT_EQ(sun->cookie, nullptr);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.2f);

    // No audio source on the camera's topmost parent: no sound, the look still changes.
    eng::Destroy(voice);
    SetCameraHeight(5);
    Frames(2);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.002f);
    SetCameraHeight(-3);
    Frames(1);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.2f);

    // No surface material: no defaults are saved, so there is no look and no band.
    eng::GameObject* other = eng::GameObject::Create("BareWater");
    other->transform()->SetPosition({0, 50, 0});
    auto* bare = other->AddComponent<JPWater>();
    bare->cam = cam;
    water->SetEnabled(false);
    eng::RenderSettings::fogDensity = 0.002f;
    Frames(2);
    EXPECT_FALSE(bare->enableFX);
    EXPECT_GT(bare->screenWaterY, 1.0f);
    EXPECT_EQ(eng::RenderSettings::fogDensity, 0.002f);
}

}  // namespace
