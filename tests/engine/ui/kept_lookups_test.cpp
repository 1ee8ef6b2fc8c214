// What the interface looks up every frame (the state tint of controls and
// buttons, a tweener's target, the handler under the hovering mouse) is kept
// between frames: every change it depends on must still show at once.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class KeptLookupsTest : public EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform());
    }
    static bool Disabled(const Graphic* g, const Selectable* s) { return g->stateTint == s->colors.disabledColor; }
};

TEST_F(KeptLookupsTest, ControlFollowsItsCanvasGroupsAsTheyChange) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* outer = Child(canvas, "Outer");
    GameObject* middle = Child(outer, "Middle");
    GameObject* elsewhere = Child(canvas, "Elsewhere");
    GameObject* go = Child(middle, "Button");
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    engine->Step();
    ASSERT_FALSE(Disabled(image, button));

    // A group added above after the first frames counts.
    auto* group = outer->AddComponent<CanvasGroup>();
    group->interactable = false;
    engine->Step();
    EXPECT_TRUE(Disabled(image, button));
    EXPECT_FALSE(button->IsInteractable());

    // Its flag and its enabled state are read every time.
    group->interactable = true;
    engine->Step();
    EXPECT_FALSE(Disabled(image, button));
    group->interactable = false;
    group->SetEnabled(false);
    engine->Step();
    EXPECT_FALSE(Disabled(image, button));
    group->SetEnabled(true);
    engine->Step();
    EXPECT_TRUE(Disabled(image, button));

    // Moving out from under the group and back.
    go->transform()->SetParent(elsewhere->transform());
    engine->Step();
    EXPECT_FALSE(Disabled(image, button));
    EXPECT_TRUE(button->IsInteractable());
    go->transform()->SetParent(middle->transform());
    engine->Step();
    EXPECT_TRUE(Disabled(image, button));

    // A nearer group that ignores its parents lets it act again; destroying it does not.
    auto* near = middle->AddComponent<CanvasGroup>();
    near->ignoreParentGroups = true;
    engine->Step();
    EXPECT_FALSE(Disabled(image, button));
    Destroy(near);
    engine->Step();
    engine->Step();
    EXPECT_TRUE(Disabled(image, button));

    // Destroying the outer group frees the control; its own flag still counts.
    Destroy(group);
    engine->Step();
    engine->Step();
    EXPECT_FALSE(Disabled(image, button));
    button->interactable = false;
    engine->Step();
    EXPECT_TRUE(Disabled(image, button));
}

TEST_F(KeptLookupsTest, ControlTintsTheGraphicItHasNow) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = Child(canvas, "Button");
    auto* button = go->AddComponent<Button>();
    button->interactable = false;
    engine->Step();

    // A graphic added after the first frames is tinted.
    auto* first = go->AddComponent<Image>();
    engine->Step();
    EXPECT_TRUE(Disabled(first, button));

    // Once it is gone the next one on the object takes over.
    Destroy(first);
    engine->Step();
    auto* second = go->AddComponent<Image>();
    engine->Step();
    EXPECT_TRUE(Disabled(second, button));

    // A target set later wins over the own graphic.
    auto* other = Child(canvas, "Other")->AddComponent<Image>();
    button->targetGraphic = other;
    engine->Step();
    EXPECT_TRUE(Disabled(other, button));
}

TEST_F(KeptLookupsTest, RetainedButtonTintsEveryWidgetOfItsCurrentTarget) {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    GameObject* go = GameObject::Create("Button", root->transform());
    auto* face = go->AddComponent<UISprite>();
    auto* button = go->AddComponent<UIButton>();
    button->isEnabled = false;
    engine->Step();
    EXPECT_EQ(face->stateTint, button->disabledColor);

    // A widget added later is tinted too; a removed one no longer follows.
    auto* badge = go->AddComponent<UISprite>();
    engine->Step();
    EXPECT_EQ(badge->stateTint, button->disabledColor);
    Destroy(face);
    engine->Step();
    button->isEnabled = true;
    engine->Step();
    EXPECT_EQ(badge->stateTint, button->defaultColor);

    // Another target takes the tint from the next late update.
    GameObject* target = GameObject::Create("Target", root->transform());
    auto* shown = target->AddComponent<UISprite>();
    button->tweenTarget = target;
    button->isEnabled = false;
    engine->Step();
    EXPECT_EQ(shown->stateTint, button->disabledColor);
    EXPECT_EQ(badge->stateTint, button->defaultColor);

    // When the target is destroyed the button's own object is tinted again.
    Destroy(target);
    engine->Step();
    engine->Step();
    EXPECT_EQ(badge->stateTint, button->disabledColor);
}

TEST_F(KeptLookupsTest, TweenerDrivesTheTargetItsObjectHasNow) {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    GameObject* go = GameObject::Create("Fader", root->transform());
    auto* panel = go->AddComponent<UIPanel>();
    auto* fade = go->AddComponent<TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->style = UITweener::Style::Loop;
    fade->duration = 10.0f;
    engine->RunFrames(30);
    const float panelAlpha = panel->alpha;
    ASSERT_LT(panelAlpha, 1.0f);

    // A widget added later takes the tween; the panel keeps its last value.
    auto* sprite = go->AddComponent<UISprite>();
    engine->RunFrames(30);
    EXPECT_LT(sprite->color.a, 1.0f);
    EXPECT_EQ(panel->alpha, panelAlpha);

    // Once the widget is gone the panel moves again.
    Destroy(sprite);
    engine->RunFrames(30);
    EXPECT_LT(panel->alpha, panelAlpha);
}

TEST_F(KeptLookupsTest, HoverFindsAHandlerAddedOrSwitchedOnUnderTheMouse) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = Child(canvas, "Tile");
    RectTransform::Of(go)->sizeDelta = {100, 100};
    auto* image = go->AddComponent<Image>();
    ScriptedInput::MouseMove({270, 480});
    engine->RunFrames(3);

    auto* button = go->AddComponent<Button>();
    engine->RunFrames(2);
    EXPECT_EQ(image->stateTint, button->colors.highlightedColor);

    // Switched off it no longer takes the pointer; switched on it does again.
    button->SetEnabled(false);
    engine->RunFrames(2);
    EXPECT_EQ(image->stateTint, button->colors.normalColor);
    ScriptedInput::MouseMove({10, 10});
    engine->RunFrames(2);
    button->SetEnabled(true);
    ScriptedInput::MouseMove({270, 480});
    engine->RunFrames(2);
    EXPECT_EQ(image->stateTint, button->colors.highlightedColor);
}

TEST_F(KeptLookupsTest, CanvasAndParentRectFollowReparentingAndRemoval) {
    GameObject* a = GameObject::Create("A");
    auto* canvasA = a->AddComponent<Canvas>();
    GameObject* b = GameObject::Create("B");
    auto* canvasB = b->AddComponent<Canvas>();
    GameObject* panel = Child(a, "Panel");
    RectTransform::Of(panel)->sizeDelta = {100, 50};
    GameObject* go = Child(panel, "Tile");
    auto* image = go->AddComponent<Image>();
    RectTransform* rt = RectTransform::Of(go);
    engine->Step();
    EXPECT_EQ(image->canvas(), canvasA);
    EXPECT_EQ(rt->parentRect().width, RectTransform::Of(panel)->rect().width);

    go->transform()->SetParent(b->transform());
    EXPECT_EQ(image->canvas(), canvasB) << "a new parent shows at once";
    EXPECT_EQ(rt->parentRect().width, RectTransform::Of(b)->rect().width);

    // A canvas put under another is laid out by it; one taken out is a root again.
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(canvasB->enclosingCanvas(), canvasA);
    EXPECT_EQ(image->canvas(), canvasB);
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(canvasB->enclosingCanvas(), nullptr);

    Destroy(canvasB);
    engine->Step();
    EXPECT_EQ(image->canvas(), nullptr) << "a destroyed canvas is not answered";
    go->transform()->SetParent(panel->transform());
    EXPECT_EQ(image->canvas(), canvasA);
}

TEST_F(KeptLookupsTest, RootUnderAnotherRootFollowsAddsAndMoves) {
    GameObject* outer = GameObject::Create("Outer");
    GameObject* holder = Child(outer, "Holder");
    GameObject* inner = Child(holder, "Inner");
    auto* innerRoot = inner->AddComponent<UIRoot>();
    engine->Step();
    EXPECT_EQ(innerRoot->enclosingRoot(), nullptr);
    auto* outerRoot = outer->AddComponent<UIRoot>();
    EXPECT_EQ(innerRoot->enclosingRoot(), outerRoot) << "a root added above shows at once";
    inner->transform()->SetParent(nullptr);
    EXPECT_EQ(innerRoot->enclosingRoot(), nullptr);
}

}  // namespace
}  // namespace eng
