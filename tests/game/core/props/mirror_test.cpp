// The mirror shown by its action prop: a copy of the template appears for
// the action, draws the room mirrored into its own texture and goes away.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "game/build_settings.h"
#include "game/core/props/mirror.h"
#include "game/core/props/show_item_props.h"
#include "tests/game/core/pet/pet_yard_fixture.h"
#include "tests/support/widget_press.h"

namespace {

// MirrorProp plays the whole path: a press on the Action4 button makes the prop create its mirror,
// and the next frames draw the room into the mirror's texture. MirrorParts leaves pet and prop out
// and builds the Props/Mirror template in front of a camera of its own, so that size, aspect,
// switching off and facing mirrors can be tested alone. In both, a step runs the scripts and
// RenderFrame does the drawing, so a test needs the step first and then the draw before it reads
// pixels.
class MirrorProp : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        // The edition is chosen before the scene is loaded, and TearDown sets it back to puppy for
        // later tests.
        BuildSettings::Select("chick");
        eng::SceneManager::LoadScene("PetProps");
        engine->Step();
        pet = eng::FindObjectOfType<PlayerAniController>();
        ASSERT_NE(pet, nullptr);
        WaitIdle();
        prop = eng::FindObjectOfType<MoveMirror>();
        ASSERT_NE(prop, nullptr);
    }
    void TearDown() override {
        BuildSettings::Select("puppy");
        PetYardTest::TearDown();
    }
    MoveMirror* prop = nullptr;
};

TEST_F(MirrorProp, ActionFourShowsAMirrorThatReflectsTheRoom) {
    eng::GameObject* button = eng::GameObject::Find("Action4");
    ASSERT_NE(button, nullptr);
    PressMiddle(*engine, *button->GetComponent<eng::Widget>());
    ASSERT_TRUE(prop->Mirror);
    // The copy exists right after the press, but its camera script is looked up only after a frame
    // has passed.
    engine->Step();
    auto* cam = prop->Mirror->GetComponentInChildren<MirrorCameraScript>();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(cam->reflectionTexture);
    EXPECT_EQ(cam->reflectionTexture->width(), 256);
    eng::RenderSystem::Get()->RenderFrame();
    // Something other than the clear colour was drawn into the reflection.
    const auto pixels = cam->reflectionTexture->ReadPixels();
    int drawn = 0;
    // A pixel counts as drawn when its alpha is 255. At a width of 256, more than 1000 such pixels
    // is nearly four full rows, so a few stray ones do not pass.
    for (const eng::Rgba& p : pixels) drawn += p.a == 255 ? 1 : 0;
    EXPECT_GT(drawn, 1000);
}

}  // namespace

namespace {

// A mirror from its template in front of a viewing camera.
class MirrorParts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            eng::GameObject* v = eng::GameObject::Create("Viewer");
            v->tag = "MainCamera";
            // The viewer stands on the negative z side, and the mirror's rotation is set to zero
            // below so that the template's own rotation has no say in what is seen.
            v->transform()->SetPosition({0, 1, -5});
            viewer = v->AddComponent<eng::Camera>();
            mirror = eng::Instantiate("Props/Mirror");
            mirror->transform()->SetEulerAngles({0, 0, 0});
        });
        engine->Step();
        // The camera script sits on a child and the settings on the root of the template. Changing
        // settings is how the tests steer the camera.
        cam = mirror->GetComponentInChildren<MirrorCameraScript>();
        settings = mirror->GetComponent<MirrorScript>();
        ASSERT_NE(cam, nullptr);
    }
    void Draw() { eng::RenderSystem::Get()->RenderFrame(); }
    eng::Camera* viewer = nullptr;
    eng::GameObject* mirror = nullptr;
    MirrorCameraScript* cam = nullptr;
    MirrorScript* settings = nullptr;
};

TEST_F(MirrorParts, TheReflectionTakesTheViewersAspectUnlessOneIsSet) {
    Draw();
    EXPECT_FLOAT_EQ(cam->cameraObject->aspect(), viewer->aspect());
    // The new ratio is set between two draws with no step, so the camera has to read the settings
    // on each draw rather than once at the start.
    settings->AspectRatio = 1.5f;
    Draw();
    EXPECT_FLOAT_EQ(cam->cameraObject->aspect(), 1.5f);
    // The flag is static and so shared by all mirrors; it must be down again once the frame is
    // finished.
    EXPECT_FALSE(MirrorCameraScript::renderingMirror);
    EXPECT_FALSE(cam->cameraObject->enabled());  // drawn on request only
}

TEST_F(MirrorParts, ANewTextureSizeCountsWhenThePhysicsClockPassesSixSeconds) {
    // Keeping the pointer lets the later check tell the same texture from a new one of equal size.
    const eng::RenderTexturePtr first = cam->reflectionTexture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "MirrorRenderTexture_" + std::to_string(cam->state().serial));
    engine->RunSeconds(1);
    // The size changes at about 1 s. After 4.5 s more the clock is near 5.5 s and the old texture
    // must still be in use; another 0.6 s brings it to about 6.1 s, past the limit, and the 128
    // wide texture must be there.
    settings->TextureSize = 128;
    engine->RunSeconds(4.5);
    EXPECT_EQ(cam->reflectionTexture, first);
    engine->RunSeconds(0.6);
    ASSERT_TRUE(cam->reflectionTexture);
    EXPECT_EQ(cam->reflectionTexture->width(), 128);
    // The material has to be given the new texture too, or the surface would go on showing the old
    // one.
    EXPECT_EQ(cam->mirrorMaterial->mainTexture, cam->reflectionTexture->texture());
}

TEST_F(MirrorParts, ADisabledMirrorLetsItsTextureGoAndDrawsNothingUntilBack) {
    eng::GameObject* camObject = cam->gameObject();
    camObject->SetActive(false);
    // The texture goes with the deactivation itself, as no frame runs in between, and switching
    // back on makes one just as directly.
    EXPECT_FALSE(cam->reflectionTexture);
    Draw();  // the surface asks, the camera is off: nothing drawn anywhere
    camObject->SetActive(true);
    ASSERT_TRUE(cam->reflectionTexture);
    Draw();
    int drawn = 0;
    for (const eng::Rgba& p : cam->reflectionTexture->ReadPixels()) drawn += p.a == 255 ? 1 : 0;
    EXPECT_GT(drawn, 0);
}

TEST_F(MirrorParts, ASurfaceWithoutItsCameraSaysSo) {
    eng::LogCapture log;
    eng::BuildBatch([&] {
        // The parent holds a surface but no sibling with a MirrorCameraScript, which is the case
        // the log message reports.
        eng::GameObject* parent = eng::GameObject::Create("Lonely");
        eng::GameObject* surface = eng::CreatePrimitive(eng::PrimitiveType::Quad, "Surface");
        surface->transform()->SetParent(parent->transform());
        surface->AddComponent<MirrorReflectionScript>();
    });
    engine->Step();
    EXPECT_TRUE(log.Contains("Child script (MirrorCameraScript) should be in sibling object"));
    // A draw after the message shows that the surface also gets through rendering without a
    // camera.
    Draw();
}

// Two mirrors facing each other: each draws once per frame, and a mirror
// seen in the other is not drawn again inside that render.
TEST_F(MirrorParts, MirrorsFacingEachOtherDoNotNest) {
    eng::GameObject* other = nullptr;
    eng::BuildBatch([&] {
        other = eng::Instantiate("Props/Mirror");
        other->transform()->SetPosition({0, 0, -3});
        // Turned by 180 degrees at z -3, the second mirror looks back at the first, so each lies
        // in the other's view.
        other->transform()->SetEulerAngles({0, 180, 0});
    });
    engine->Step();
    // The capture starts after the step, so only messages from the two draws count.
    eng::LogCapture log;
    Draw();
    Draw();
    EXPECT_FALSE(log.Contains("nested too deep"));
    EXPECT_FALSE(MirrorCameraScript::renderingMirror);
}

}  // namespace
