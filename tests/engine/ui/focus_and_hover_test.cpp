/*
 * Checks how the pointer reaches world colliders and how the submit key reaches a selected canvas
 * control. The fixture builds a box in front of a camera and buttons on canvases, then each test
 * scripts input and steps the engine before reading plain counters. Input is only scripted between
 * frames, so the expected counts follow from the number of frames run after each change.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

struct HoverProbe : Component {
    int enter = 0, over = 0, exit = 0;
    void OnMouseEnter() override { ++enter; }
    void OnMouseOver() override { ++over; }
    void OnMouseExit() override { ++exit; }
};

class FocusAndHoverTest : public EngineTest {
protected:
    // A camera looking at a 2-unit box at the screen centre (270, 480).
    HoverProbe* BoxInView() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        GameObject* box = GameObject::Create("Box");
        box->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
        return box->AddComponent<HoverProbe>();
    }
    // Each call makes its own canvas with a 100x60 button on it. The click listener keeps the raw
    // pointer, so the counter must outlive every click the engine can still deliver.
    Button* CanvasButton(glm::vec2 pos, int* clicks) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Button", root->transform());
        auto* rt = RectTransform::Of(go);
        rt->sizeDelta = {100, 60};
        rt->anchoredPosition = pos;
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(FocusAndHoverTest, WorldColliderHearsEnterOverEveryFrameAndExit) {
    HoverProbe* probe = BoxInView();
    ScriptedInput::MouseMove({10, 10});
    engine->RunFrames(2);
    EXPECT_EQ(probe->enter + probe->over, 0);

    ScriptedInput::MouseMove({270, 480});
    engine->RunFrames(3);
    EXPECT_EQ(probe->enter, 1);
    // The frame that enters also counts as over, so three frames give one enter and three overs.
    EXPECT_EQ(probe->over, 3);
    // Pressed and held over it: still over, every frame.
    ScriptedInput::PointerDown({270, 480});
    engine->RunFrames(2);
    ScriptedInput::PointerUp({270, 480});
    engine->RunFrames(1);
    EXPECT_EQ(probe->enter, 1);
    // 3 earlier overs + 2 frames held + 1 frame after release = 6; pressing causes neither an exit
    // nor a second enter.
    EXPECT_EQ(probe->over, 6);
    EXPECT_EQ(probe->exit, 0);

    ScriptedInput::MouseMove({10, 10});
    engine->RunFrames(2);
    EXPECT_EQ(probe->exit, 1);
    // The frame that reports the exit adds no over, so the count stays at 6.
    EXPECT_EQ(probe->over, 6);
}

TEST_F(FocusAndHoverTest, WidgetInFrontHidesTheColliderFromTheHover) {
    HoverProbe* probe = BoxInView();
    int clicks = 0;
    CanvasButton({0, 0}, &clicks);
    ScriptedInput::MouseMove({270, 480});
    engine->RunFrames(2);
    EXPECT_EQ(probe->enter + probe->over, 0);
}

TEST_F(FocusAndHoverTest, SubmitClicksTheSelectedControlWhileItIsShown) {
    int clicks = 0, other = 0;
    // At y 100 and -100 with height 60 the two buttons don't overlap, and separate counters show
    // which one was clicked.
    Button* b = CanvasButton({0, 100}, &clicks);
    CanvasButton({0, -100}, &other);
    engine->Step();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    ScriptedInput::KeyDown("return");
    engine->Step();
    ScriptedInput::KeyUp("return");
    engine->Step();
    EXPECT_EQ(clicks + other, 0);  // nothing selected, nothing clicked

    EventSystem::SetSelectedGameObject(b->gameObject());
    // The selection can be read back at once, without a step in between.
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), b->gameObject());
    ScriptedInput::KeyDown("return");
    engine->Step();
    ScriptedInput::KeyUp("return");
    engine->Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 0);

    b->gameObject()->SetActive(false);
    ScriptedInput::KeyDown("return");
    engine->Step();
    ScriptedInput::KeyUp("return");
    engine->Step();
    EXPECT_EQ(clicks, 1);  // hidden: not clicked

    // The step after Destroy comes before the check that the selection reads as null.
    Destroy(b->gameObject());
    engine->Step();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace eng
