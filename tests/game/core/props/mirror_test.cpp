// The mirror shown by its action prop: a copy of the template appears for
// the action, draws the room mirrored into its own texture and goes away.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/build_settings.h"
#include "game/core/props/mirror.h"
#include "game/core/props/show_item_props.h"
#include "tests/game/core/pet/pet_yard_fixture.h"
#include "tests/support/widget_press.h"

namespace {

class MirrorProp : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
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
    eng::GameObject* button = eng::GameObject::Find("ButtonAction4");
    ASSERT_NE(button, nullptr);
    PressMiddle(*engine, *button->GetComponent<eng::Widget>());
    ASSERT_TRUE(prop->Mirror);
    engine->Step();
    auto* cam = prop->Mirror->GetComponentInChildren<MirrorCameraScript>();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(cam->reflectionTexture);
    EXPECT_EQ(cam->reflectionTexture->width(), 256);
    eng::RenderSystem::Get()->RenderFrame();
    // Something other than the clear colour was drawn into the reflection.
    const auto pixels = cam->reflectionTexture->ReadPixels();
    int drawn = 0;
    for (const eng::Rgba& p : pixels) drawn += p.a == 255 ? 1 : 0;
    EXPECT_GT(drawn, 1000);
}

}  // namespace
