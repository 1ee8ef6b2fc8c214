/*
 * Runs the retained and the canvas widgets and the immediate-mode GUI in a stepped engine and
 * checks what gets hit, moved, drawn or typed. The fixture's helpers build roots and widgets and
 * split a tap or drag into steps, because scripted input is seen by the step that follows it;
 * small probe components count the callbacks. The drawing tests run the overlay passes on a fresh
 * black surface and read pixels back. A widget at {0, 0} under a root is centred on pixel {270,
 * 480}.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/canvas2d.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_tweener.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// Screen 540x960: the input's y runs up, the widgets' screen rects run down.
constexpr float kH = 960.0f;

// Counts what the pointer dispatch delivers to a world object.
struct WorldProbe : Component {
    // Two sets of hooks are counted apart, the mouse ones and the pointer ones, because one press
    // on a world object must reach both.
    int mouseDown = 0, mouseUp = 0, upAsButton = 0, mouseDrag = 0;
    int pointerDown = 0, pointerClick = 0, beginDrag = 0, endDrag = 0;
    void OnMouseDown() override { ++mouseDown; }
    void OnMouseUp() override { ++mouseUp; }
    void OnMouseUpAsButton() override { ++upAsButton; }
    void OnMouseDrag() override { ++mouseDrag; }
    void OnPointerDown(const PointerEventData&) override { ++pointerDown; }
    void OnPointerClick(const PointerEventData&) override { ++pointerClick; }
    void OnBeginDrag(const PointerEventData&) override { ++beginDrag; }
    void OnEndDrag(const PointerEventData&) override { ++endDrag; }
};

// A picker for the tests' world: everything the pointer touches is `target`.
class FakePicker {
public:
    explicit FakePicker(GameObject* target) {
        Ptr<GameObject> t(target);
        // The point is ignored, so the world object lies behind every pixel and only a widget in
        // front can keep a press from it. The object is held through Ptr because the picker is
        // still registered during the step that follows the object's Destroy.
        id_ = RegisterWorldPicker([t](glm::vec2) -> GameObject* { return t.get(); });
    }
    // Ties the registration to the scope, so a picker made in a loop pass is gone before the next
    // pass registers its own.
    ~FakePicker() { UnregisterWorldPicker(id_); }

private:
    int id_;
};

// Shared builders and gestures for both toolkits. Positions are offsets from the parent with y up,
// while screenRect answers with y down.
class UiTest : public EngineTest {
protected:
    // A retained-mode root where one layout unit is one pixel.
    GameObject* PixelRoot() {
        GameObject* go = GameObject::Create("UI Root");
        go->AddComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Flexible;
        return go;
    }
    GameObject* CanvasRoot() {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<Canvas>();
        return go;
    }
    UISprite* Sprite(GameObject* parent, const std::string& name, float w, float h, glm::vec2 pos = {0, 0}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        // The position is the sprite's middle, so a 100 x 60 sprite at {0, 0} reaches 50 to either
        // side and 30 up and down.
        go->transform()->SetLocalPosition({pos, 0});
        auto* s = go->AddComponent<UISprite>();
        s->SetDimensions(w, h);
        return s;
    }
    Image* CanvasImage(GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos = {0, 0}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = RectTransform::Of(go);
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        return go->AddComponent<Image>();
    }
    // Press and release go into separate steps, so there is a frame in which the button is held.
    // The release may lie elsewhere, and no move is sent between the two points.
    void Tap(glm::vec2 down, glm::vec2 up) {
        ScriptedInput::PointerDown(down);
        engine->Step();
        ScriptedInput::PointerUp(up);
        engine->Step();
        engine->Step();
    }
    void Drag(glm::vec2 from, glm::vec2 by, int steps = 4) {
        ScriptedInput::PointerDown(from);
        engine->Step();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps i / steps from being an integer division, which would be 0 until the
            // last step. The last move lands on from + by, the very point of the release.
            ScriptedInput::PointerMove(from + by * (static_cast<float>(i) / steps));
            engine->Step();
        }
        ScriptedInput::PointerUp(from + by);
        engine->Step();
        engine->Step();
    }
};

// Which toolkit a pass of the press test builds its button with.
enum class Kit { Retained, Canvas };

TEST_F(UiTest, PressOverAButtonReachesTheButtonAndNotTheWorldBehindIt) {
    // A button of either toolkit, 100 x 60 at the screen centre, over a world object.
    for (Kit kit : {Kit::Retained, Kit::Canvas}) {
        SCOPED_TRACE(kit == Kit::Retained ? "retained" : "canvas");
        GameObject* world = GameObject::Create("Ground");
        auto* probe = world->AddComponent<WorldProbe>();
        FakePicker picker(world);
        int clicks = 0;
        GameObject* root = nullptr;
        if (kit == Kit::Retained) {
            root = PixelRoot();
            UISprite* s = Sprite(root, "Button", 100, 60);
            GameObject* go = s->gameObject();
            // The handler outlives this block, so it keeps its own copy of the local pointer go,
            // while clicks lives for the whole loop pass and can be captured by reference.
            go->AddComponent<UIButton>()->onClick.push_back([&clicks, go](GameObject* sender) {
                EXPECT_EQ(sender, go);
                ++clicks;
            });
        } else {
            root = CanvasRoot();
            Image* img = CanvasImage(root, "Button", {100, 60});
            img->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
            // A caption over the button passes the press on to it.
            GameObject* caption = GameObject::Create("Text", img->transform());
            // The caption covers the whole button, so the tap in the middle lands on the text
            // first.
            RectTransform::Of(caption)->Stretch();
            caption->AddComponent<Text>()->text = "Go";
        }
        // The widgets need one frame to be laid out before a press can find them.
        engine->Step();

        Tap({270, 480}, {270, 480});
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(probe->mouseDown + probe->pointerDown + probe->pointerClick + probe->upAsButton, 0);

        // Far outside the button, which spans x 220 to 320 and y 450 to 510. The release lies 2
        // pixels from the press and must still count as a click.
        Tap({50, 50}, {52, 50});
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(probe->mouseDown, 1);
        EXPECT_EQ(probe->pointerDown, 1);
        EXPECT_EQ(probe->mouseUp, 1);
        EXPECT_EQ(probe->upAsButton, 1);
        EXPECT_EQ(probe->pointerClick, 1);

        // A drag on the world object: drag hooks while held, no widget involved.
        Drag({50, 50}, {0, 80});
        EXPECT_EQ(probe->beginDrag, 1);
        EXPECT_EQ(probe->endDrag, 1);
        // Drag moves in four steps, and the hook must run in each of them at the least.
        EXPECT_GE(probe->mouseDrag, 4);
        EXPECT_EQ(clicks, 1);

        Destroy(root);
        Destroy(world);
        // Both objects go before the next pass, or the retained button would still lie under the
        // canvas one and take part in its taps.
        engine->Step();
    }
}

TEST_F(UiTest, PointerOverQuestionsAnswerPerToolkit) {
    GameObject* root = PixelRoot();
    UISprite* button = Sprite(root, "Button", 100, 60, {0, 200});  // screen y 250..310 (down)
    button->gameObject()->AddComponent<UIButton>();
    // Its middle is 300 below the centre, at 780 from the top, where the plain sprite case points.
    Sprite(root, "Backdrop", 540, 100, {0, -300});  // a plain sprite takes no pointer
    GameObject* canvas = CanvasRoot();
    Image* panel = CanvasImage(canvas, "Panel", {200, 100}, {0, -200});  // screen y 630..730 (down)
    engine->Step();

    struct Case {
        const char* what;
        glm::vec2 at;  // y up
        bool retained, canvas;
    };
    const Case cases[] = {
        {"retained button", {270, kH - 280}, true, false},
        {"plain sprite", {270, kH - 780}, false, false},
        {"canvas image", {270, kH - 680}, false, true},
        {"nothing", {20, kH - 20}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedInput::TouchDown(3, c.at);
        // Finger and mouse go to the same point, so one pass answers for finger 3 and for the
        // mouse, which has the id -1.
        ScriptedInput::MouseMove(c.at);
        engine->Step();
        EXPECT_EQ(UICamera::Raycast(c.at), c.retained);
        EXPECT_EQ(UICamera::IsOverUI(), c.retained);
        // Only asks whether the button is the hovered object; what is hovered elsewhere is left
        // open.
        EXPECT_EQ(UICamera::hoveredObject() == button->gameObject(), c.retained);
        // Each toolkit speaks for its own widgets only: over the retained button this is false,
        // just as UICamera says no over the canvas image.
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(3), c.canvas);
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(-1), c.canvas);
        EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));  // no such finger
        // The finger is lifted before the next case presses again with the same id.
        ScriptedInput::TouchUp(3);
        engine->Step();
        engine->Step();
    }

    // A group that blocks no raycasts lets the pointer through.
    panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ScriptedInput::MouseMove({270, kH - 680});
    engine->Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1));
}

TEST_F(UiTest, ScrolledOutWidgetIsNotHitOutsideItsPanelClip) {
    GameObject* root = PixelRoot();
    GameObject* view = GameObject::Create("View", root->transform());
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = true;
    // Centre and size: the clip covers x 170 to 370 and y 380 to 580, counted upwards.
    panel->baseClipRegion = {0, 0, 200, 200};
    UISprite* inside = Sprite(view, "Inside", 100, 50, {0, 0});
    UISprite* outside = Sprite(view, "Outside", 100, 50, {0, -150});  // below the clip
    // Plain sprites take no pointer. Both are made targets, so the clip alone can explain why the
    // second one is missed.
    inside->raycastTarget = outside->raycastTarget = true;
    engine->Step();
    EXPECT_TRUE(UICamera::Raycast({270, 480}));
    // This is the middle of the outer sprite, at y 330 and thus 50 below the clip's lower edge.
    EXPECT_FALSE(UICamera::Raycast({270, 480 - 150}));
}

// Clicks of one GUI button at (100, 100, 100, 50) in GUI space, y down.
struct GuiButtonProbe : Component {
    float scale = 1.0f;
    int clicks = 0;
    void OnGUI() override {
        // Scaling about the origin moves the button too: at scale 2 it covers x 200 to 400 and y
        // 200 to 300.
        if (scale != 1.0f) GUIUtility::ScaleAroundPivot({scale, scale}, {0, 0});
        if (GUI::Button(Rect{100, 100, 100, 50}, "Go")) ++clicks;
    }
};

TEST_F(UiTest, GuiButtonClicksOnlyForPressAndReleaseInside) {
    auto* probe = GameObject::Create("Gui")->AddComponent<GuiButtonProbe>();
    engine->Step();
    // Turns GUI pixels, counted from the top, into input pixels, counted from the bottom.
    auto input = [](glm::vec2 gui) { return glm::vec2(gui.x, kH - gui.y); };
    struct Case {
        const char* what;
        float scale;
        glm::vec2 press, release;  // GUI pixels, y down
        int clicks;
    };
    const Case cases[] = {
        {"press and release inside", 1, {150, 125}, {160, 130}, 1},
        {"press inside, release outside", 1, {150, 125}, {300, 300}, 0},
        {"press outside, release inside", 1, {300, 300}, {150, 125}, 0},
        {"through the GUI matrix", 2, {250, 250}, {390, 290}, 1},
        {"unscaled rect under a scaled matrix", 2, {150, 125}, {150, 125}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe->scale = c.scale;
        // One probe serves all cases, so its count starts over; the step after it runs OnGUI with
        // the new scale before the press arrives.
        probe->clicks = 0;
        engine->Step();
        Tap(input(c.press), input(c.release));
        EXPECT_EQ(probe->clicks, c.clicks);
    }
}

struct GuiSliderProbe : Component {
    float value = 0.0f;
    // The slider keeps no value of its own: what it returns is handed back in at the next call, so
    // the field is the only state that lasts.
    void OnGUI() override { value = GUI::HorizontalSlider(Rect{100, 100, 200, 20}, value, 0.0f, 10.0f); }
};

TEST_F(UiTest, GuiSliderFollowsTheDragAndKeepsAnUntouchedValue) {
    auto* probe = GameObject::Create("Slider")->AddComponent<GuiSliderProbe>();
    probe->value = 20.0f;  // outside the range, nobody touching: returned as given
    engine->RunFrames(2);
    EXPECT_FLOAT_EQ(probe->value, 20.0f);
    // Back to the start of the range, so that the 5 below can only come from the press.
    probe->value = 0.0f;
    // The default thumb is 20 wide, so the track's usable length is 180.
    ScriptedInput::PointerDown({200, kH - 110});  // on the track: the thumb centres there
    engine->Step();
    EXPECT_NEAR(probe->value, 5.0f, 1e-4);
    // The drag goes on although the pointer has left the slider's rectangle at x 300, and the
    // value stops at the range's end.
    ScriptedInput::PointerMove({400, kH - 110});  // beyond the end
    engine->Step();
    EXPECT_NEAR(probe->value, 10.0f, 1e-4);
    ScriptedInput::PointerUp({400, kH - 110});
    // Frames without a pointer must hand the last value back unchanged.
    engine->RunFrames(3);
    EXPECT_NEAR(probe->value, 10.0f, 1e-4);
}

TEST_F(UiTest, FilledSpriteDrawsItsShareOfTheWidth) {
    GameObject* root = PixelRoot();
    UISprite* bar = Sprite(root, "Bar", 200, 40);  // screen x 170..370, y 460..500
    bar->color = Color::red;
    bar->type = UISprite::Type::Filled;
    // 0.3 of 200 pixels is 60, taken from the left edge at 170, or from the right edge at 370 when
    // inverted.
    bar->fillAmount = 0.3f;
    struct Case {
        bool invert;
        int redFrom, redTo;  // red pixels in [from, to)
    };
    for (const Case& c : {Case{false, 170, 230}, Case{true, 310, 370}}) {
        SCOPED_TRACE(c.invert ? "inverted" : "from the left");
        bar->invert = c.invert;
        Canvas2D surface(540, 960);
        surface.Clear({0, 0, 0, 255});
        RunOverlayPasses(surface);
        // The probes stay a pixel or two off the edges, so a blended edge pixel cannot upset an
        // exact comparison.
        EXPECT_EQ(surface.GetPixel(c.redFrom + 1, 480), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(surface.GetPixel(c.redTo - 2, 480), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(surface.GetPixel(c.redFrom - 2, 480), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(surface.GetPixel(c.redTo + 1, 480), (Rgba{0, 0, 0, 255}));
        int red = 0;
        // Counting the whole row also catches red outside the two probed edges; the comparison
        // adds 1 for each red pixel.
        for (int x = 0; x < 540; ++x) red += surface.GetPixel(x, 480) == Rgba{255, 0, 0, 255};
        EXPECT_NEAR(red, 60, 1);
    }
}

// A placeholder's picture parts land at their share of the sprite, lower
// left first, tinted by the widget; a partly filled bar leaves them out.
TEST_F(UiTest, PlaceholderPicturePartsDrawAtTheirShareAndNotOnAPartFilledBar) {
    GameObject* root = PixelRoot();
    UISprite* face = Sprite(root, "Face", 200, 100);  // screen x 170..370, y 430..530
    face->atlas = UIAtlas::Create("Pictures");
    // The type needs its namespace here, because inside the fixture the plain name Sprite means
    // the helper method.
    eng::Sprite& s = face->atlas->AddPlaceholder("face", {0, 0, 1, 1});
    s.shapes = {SpriteShape{{0.0f, 0.0f, 0.5f, 0.5f}, {1, 0, 0, 1}},  // lower left quarter
                SpriteShape{{0.5f, 0.5f, 0.5f, 0.5f}, {0, 1, 0, 1}}};  // upper right quarter
    face->spriteName = "face";
    // The four quarters' middles: lower left, upper right, upper left, lower right.
    auto draw = [] {
        // The widget is changed between calls, so each call draws it from scratch on a surface of
        // its own.
        Canvas2D surface(540, 960);
        surface.Clear({0, 0, 0, 255});
        RunOverlayPasses(surface);
        return std::array<Rgba, 4>{surface.GetPixel(200, 510), surface.GetPixel(340, 450), surface.GetPixel(200, 450),
                                   surface.GetPixel(340, 510)};
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(draw(), (std::array<Rgba, 4>{red, green, blue, blue}));

    face->color = Color(1, 1, 1, 0.5f);
    const Rgba half = draw()[0];
    // Blue at half strength over black leaves 128 of blue. Red at half strength on top then gives
    // 128 of red and halves the blue to 64.
    EXPECT_NEAR(half.r, 128, 2);  // the part at half strength over the half-drawn placeholder
    EXPECT_NEAR(half.b, 64, 2);
    // Full strength again, or the last check would see a dimmed blue.
    face->color = Color::white;

    face->type = UISprite::Type::Filled;
    // The fill ends at 170 + 180 = 350, so even the right-hand probes at 340 are still inside it
    // and show plain blue where the parts were.
    face->fillAmount = 0.9f;
    EXPECT_EQ(draw(), (std::array<Rgba, 4>{blue, blue, blue, blue}));
}

TEST_F(UiTest, TextureWidgetStretchesItsTextureAndDrawsNothingWithout) {
    GameObject* root = PixelRoot();
    GameObject* go = GameObject::Create("Poster", root->transform());
    auto* poster = go->AddComponent<UITexture>();
    poster->SetDimensions(200, 40);  // screen x 170..370, y 460..500
    auto draw = [] {
        Canvas2D surface(540, 960);
        surface.Clear({0, 0, 0, 255});
        RunOverlayPasses(surface);
        // The texture's two halves meet at x 270, and both probes are 70 pixels away from that
        // seam, where smoothing between the two texels does not show.
        return std::pair{surface.GetPixel(200, 480), surface.GetPixel(340, 480)};
    };
    // With no texture set, the widget must leave the black surface as it is.
    EXPECT_EQ(draw(), (std::pair{Rgba{0, 0, 0, 255}, Rgba{0, 0, 0, 255}}));

    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    // Two pixels side by side, four bytes each: enough to tell left from right when stretched over
    // 200 pixels.
    poster->mainTexture = Texture2D::Create(2, 1, pixels);
    EXPECT_EQ(draw(), (std::pair{Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}}));
}

TEST_F(UiTest, AnchorsAndReferenceScalingFollowTheScreenSize) {
    GameObject* canvas = CanvasRoot();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    // Top-right corner: 10 in from the right, 20 down from the top, 100 x 50.
    Image* corner = CanvasImage(canvas, "Corner", {100, 50}, {-10, -20});
    auto* crt = corner->rectTransform();
    // Anchors and pivot all sit in the top right corner, so the offset of {-10, -20} leads from
    // the screen's corner to the image's own.
    crt->anchorMin = crt->anchorMax = crt->pivot = {1, 1};
    // Stretched over the canvas with a margin of 10 units.
    Image* fill = CanvasImage(canvas, "Fill", {-20, -20});
    fill->rectTransform()->anchorMin = {0, 0};
    fill->rectTransform()->anchorMax = {1, 1};
    // The retained-mode toolkit: a widget tied to the screen edges, 10 units in.
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();  // 480 units across
    UISprite* edge = Sprite(root, "Edge", 10, 10);
    // Left, bottom, right, top, each counted from its own edge: the inset is positive on the first
    // two and negative on the others. The sprite's 10 x 10 is overridden.
    edge->SetAnchor(UIWidget::AnchorTarget::Screen, 10, 10, -10, -10);

    struct Case {
        int w, h;
        float match;
        float scale;  // expected canvas pixels per unit
    };
    // A match of 0 follows the width and 1 the height. On a 1080 x 1080 screen that is 1080 / 540
    // = 2 or 1080 / 960 = 1.125.
    const Case cases[] = {{540, 960, 0, 1}, {1080, 1920, 0, 2}, {1080, 1080, 1, 1.125f}, {1080, 1080, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::SetSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        // Lays the canvases out at once for the new size, so no engine step is needed before the
        // rectangles are read.
        Canvas::ForceUpdateCanvases();
        const float s = c.scale;
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), s, 1e-4);
        const RectF r = corner->screenRect();
        // 10 of margin and 100 of width lie between the image's left side and the right screen
        // edge.
        EXPECT_NEAR(r.x, c.w - 110 * s, 0.01);
        EXPECT_NEAR(r.y, 20 * s, 0.01);
        EXPECT_NEAR(r.w, 100 * s, 0.01);
        EXPECT_NEAR(r.h, 50 * s, 0.01);
        // World positions of a root canvas are screen pixels (y up).
        EXPECT_NEAR(corner->transform()->position().x, c.w - 10 * s, 0.01);
        // The position is that of the pivot, the upper right corner, so the same 20 units that
        // screenRect counts from the top are taken off the height here.
        EXPECT_NEAR(corner->transform()->position().y, c.h - 20 * s, 0.01);
        const RectF f = fill->screenRect();
        EXPECT_NEAR(f.x, 10 * s, 0.01);
        EXPECT_NEAR(f.w, c.w - 20 * s, 0.01);
        EXPECT_NEAR(f.h, c.h - 20 * s, 0.01);
        // This root takes its scale from the width alone, so the match value does not touch it:
        // 1080 wide gives 2.25 pixels per unit in every such case.
        const float u = c.w / 480.0f;  // retained-mode pixels per unit
        const RectF e = edge->screenRect();
        EXPECT_NEAR(e.x, 10 * u, 0.01);
        EXPECT_NEAR(e.y, 10 * u, 0.01);
        EXPECT_NEAR(e.w, c.w - 20 * u, 0.01);
        EXPECT_NEAR(e.h, c.h - 20 * u, 0.01);
    }
}

TEST_F(UiTest, TweenerFinishesOnceAndReplaysFromItsStart) {
    GameObject* root = PixelRoot();
    UISprite* s = Sprite(root, "Fade", 50, 50);
    auto* tween = s->gameObject()->AddComponent<TweenAlpha>();
    tween->from = 1.0f;
    tween->to = 0.0f;
    tween->duration = 0.5f;
    int finished = 0;
    tween->onFinished.push_back([&] {
        // The running tweener is known only through current(), so it has to be set while the
        // callbacks run.
        EXPECT_EQ(UITweener::current(), tween);
        ++finished;
    });
    Time::SetTimeScale(0.0f);  // UI tweens run in real time by default
    engine->RunFrames(16);
    // Sixteen frames bring the tween to about the middle of its half second; the tolerance leaves
    // room for the exact frame.
    EXPECT_NEAR(s->alpha(), 0.5f, 0.05f);
    // Runs far past the end, so a second call of onFinished would show in the count.
    engine->RunFrames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(s->alpha(), 0.0f);
    // The tween switches itself off when done, which is what keeps the later frames from finishing
    // it again.
    EXPECT_FALSE(tween->enabled());

    tween->ResetToBeginning();
    // The start value is applied by the reset itself, before any frame runs.
    EXPECT_FLOAT_EQ(s->alpha(), 1.0f);
    tween->PlayForward();
    engine->RunFrames(60);
    // The callback stays in the list after the first run, so a replay raises the count by exactly
    // one more.
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(s->alpha(), 0.0f);
}

TEST_F(UiTest, DragOnAScrollViewMovesItsContentAndClicksNothing) {
    GameObject* root = PixelRoot();
    GameObject* view = GameObject::Create("ScrollView", root->transform());
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = true;
    panel->baseClipRegion = {0, 0, 200, 200};
    auto* sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollView::Movement::Vertical;
    GameObject* grid = GameObject::Create("Grid", view->transform());
    grid->transform()->SetLocalPosition({0, 50, 0});
    auto* layout = grid->AddComponent<UIGrid>();
    layout->arrangement = UIGrid::Arrangement::Vertical;
    // Five cells of 100 are taller than the clip of 200, so there is room to scroll by the 100 of
    // the drag.
    layout->cellHeight = 100;
    int clicks = 0;
    UISprite* first = nullptr;
    for (int i = 0; i < 5; ++i) {
        UISprite* item = Sprite(grid, "Item" + std::to_string(i), 180, 90);
        item->gameObject()->AddComponent<UIButton>()->onClick.push_back([&] { ++clicks; });
        if (!first) first = item;
    }
    engine->RunFrames(2);
    const float before = first->screenRect().y;
    // From the screen's middle at 480, the grid lies 50 higher, and half of the item's height of
    // 90 leads up to its top edge.
    EXPECT_NEAR(before, 480 - 50 - 45, 0.01);

    Drag({270, kH - 430}, {0, 100});  // upwards on the first item
    EXPECT_EQ(clicks, 0);
    // Content follows the finger one to one, and moving up makes the y of a screen rectangle
    // smaller.
    EXPECT_NEAR(first->screenRect().y, before - 100, 0.01);
    EXPECT_FALSE(sv->isDragging());

    // The same for the canvas toolkit's scroll rect.
    GameObject* canvas = CanvasRoot();
    Image* viewport = CanvasImage(canvas, "Viewport", {200, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;  // so the content stops where the drag left it
    GameObject* content = GameObject::Create("Content", viewport->transform());
    auto* crt = RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    // The pivot at the top edge makes anchoredPosition.y the distance scrolled: 0 at the top and
    // growing as the content moves up.
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 600};
    scroll->content = crt;
    Image* row = CanvasImage(content, "Row", {180, 90}, {0, -50});
    // The row was placed before its anchors were moved to the content's top edge; the -50 now
    // counts from there and puts its middle 50 below the viewport's top, under the press at 530.
    row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = {0.5f, 1};
    int canvasClicks = 0;
    row->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++canvasClicks; });
    engine->RunFrames(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    const float rowBefore = row->screenRect().y;

    Drag({270, 480 + 50}, {0, 100});
    EXPECT_EQ(canvasClicks, 0);
    EXPECT_NEAR(crt->anchoredPosition.y, 100, 0.5);
    EXPECT_NEAR(row->screenRect().y, rowBefore - 100, 0.5);
    // The content of 600 is 400 longer than the viewport, so 100 scrolled down from the top leaves
    // 1 - 100 / 400.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 0.01);
}

// A canvas under a plain object (a retained root, a panel's holder) is a root
// canvas, laid out on the whole screen without a word; one inside another
// canvas is laid out as a root too, and says so.
TEST_F(UiTest, ACanvasUnderAPlainObjectIsARootAndOneInsideACanvasWarns) {
    // Captures from before the first canvas exists, so a warning given while it is being added is
    // not lost.
    LogCapture log;
    GameObject* holder = PixelRoot();
    GameObject* inner = GameObject::Create("Inner", holder->transform());
    inner->AddComponent<Canvas>();
    Image* box = CanvasImage(inner, "Box", {100, 50});
    engine->Step();
    // Must be asked before the nested canvas below is made, as the same capture later holds its
    // warning.
    EXPECT_FALSE(log.Contains("Canvas on"));
    const RectF r = box->screenRect();
    // The box is centred in its canvas, so its middle falls on the screen's middle only if the
    // inner canvas spans the whole screen.
    EXPECT_NEAR(r.x + r.w / 2, engine->config().width / 2.0f, 0.5);
    EXPECT_NEAR(r.y + r.h / 2, engine->config().height / 2.0f, 0.5);

    GameObject* outer = CanvasRoot();
    GameObject* nested = GameObject::Create("Nested", outer->transform());
    nested->AddComponent<Canvas>();
    engine->Step();
    EXPECT_TRUE(log.Contains("Canvas on \"Nested\" is inside another canvas"));
}

TEST_F(UiTest, CenterOnChildSpringsTheNearestChildToTheMiddle) {
    GameObject* root = PixelRoot();
    GameObject* view = GameObject::Create("ScrollView", root->transform());
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = true;
    panel->baseClipRegion = {0, 0, 200, 100};
    view->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Horizontal;
    GameObject* grid = GameObject::Create("Grid", view->transform());
    grid->AddComponent<UIGrid>()->cellWidth = 100;
    auto* center = grid->AddComponent<UICenterOnChild>();
    int finished = 0;
    center->onFinished = [&] { ++finished; };
    std::vector<UISprite*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Sprite(grid, "Page" + std::to_string(i), 90, 90));
        // Without this the pages would take no pointer, and the press could not start a drag of
        // the view.
        items.back()->raycastTarget = true;
    }
    engine->RunFrames(2);

    // Page 1 starts 100 right of the middle and ends 30 left of it. Page 2 is then 70 away and
    // page 0 is 130, so page 1 is the nearest.
    Drag({270, 480}, {-130, 0});  // the clip's centre now lies nearest to page 1
    // The spring needs frames to pull the page back over the last 30 pixels; the count below
    // checks that it reports its end once.
    engine->RunFrames(90);
    EXPECT_EQ(center->centeredObject(), items[1]->gameObject());
    EXPECT_EQ(finished, 1);
    const RectF r = items[1]->screenRect();
    EXPECT_NEAR(r.x + r.w / 2, 270, 0.05);
}

TEST_F(UiTest, InputTypesWhileSelectedAndSubmitsOnReturn) {
    GameObject* root = PixelRoot();
    UISprite* field = Sprite(root, "Name", 200, 40);
    auto* input = field->gameObject()->AddComponent<UIInput>();
    GameObject* text = GameObject::Create("Label", field->transform());
    input->label = text->AddComponent<UILabel>();
    input->defaultText = "Pet";
    std::string submitted;
    // The text is taken inside the callback through current(), which names the input that is
    // submitting.
    input->onSubmit.push_back([&] { submitted = UIInput::current()->value(); });
    engine->Step();
    // The default text shows in the label only; the value stays empty, as the first check below
    // confirms.
    EXPECT_EQ(input->label->text, "Pet");

    // Each stroke takes two steps, so a key is down in one frame and up in the next and the same
    // key can be struck again.
    auto key = [&](const std::string& k) {
        ScriptedInput::KeyDown(k);
        engine->Step();
        ScriptedInput::KeyUp(k);
        engine->Step();
    };
    key("h");  // not selected yet: ignored
    EXPECT_EQ(input->value(), "");
    Tap({270, 480}, {270, 480});
    EXPECT_TRUE(input->isSelected());
    key("h");
    key("i");
    key("backspace");
    // Shift goes down without a step of its own and counts for the o struck next; it is released
    // again before the 7.
    ScriptedInput::KeyDown("left shift");
    key("o");
    ScriptedInput::KeyUp("left shift");
    key("7");
    EXPECT_EQ(input->value(), "hO7");
    // The bar is the caret. It belongs to the label while typing and never gets into the value.
    EXPECT_EQ(input->label->text, "hO7|");
    key("return");
    EXPECT_EQ(submitted, "hO7");
    // Return submits and also ends the typing, so the caret is gone from the label.
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(input->label->text, "hO7");

    // A press elsewhere ends the typing.
    Tap({270, 480}, {270, 480});
    EXPECT_TRUE(input->isSelected());
    Tap({20, 20}, {20, 20});
    EXPECT_FALSE(input->isSelected());
}

TEST_F(UiTest, InputTakesTheWindowsTypedTextCappedInCharacters) {
    GameObject* root = PixelRoot();
    UISprite* field = Sprite(root, "Name", 200, 40);
    auto* input = field->gameObject()->AddComponent<UIInput>();
    // Counted in characters, not bytes: four of them may take more than four bytes.
    input->characterLimit = 4;
    engine->Step();
    Tap({270, 480}, {270, 480});
    ASSERT_TRUE(input->isSelected());
    // The window sends the key and its text: the letter lands once.
    ScriptedInput::KeyDown("a");
    // Key and text arrive in the same step. Taking both as input would give "aa".
    ScriptedInput::Type("a");
    engine->Step();
    ScriptedInput::KeyUp("a");
    ScriptedInput::Type("\xC3\xBC\t\xE5\xB0\x8F");  // u-umlaut, a tab, a CJK character
    engine->Step();
    // The tab is dropped, and the rest makes three characters in six bytes, so there is still room
    // for one more.
    EXPECT_EQ(input->value(), "a\xC3\xBC\xE5\xB0\x8F");
    ScriptedInput::Type("xyz");
    engine->Step();
    // Only x fits. In such literals a digit or a letter from a to f right after \x8F would be read
    // as part of the escape; x is not a hex digit.
    EXPECT_EQ(input->value(), "a\xC3\xBC\xE5\xB0\x8Fx");
    ScriptedInput::KeyDown("backspace");
    engine->Step();
    ScriptedInput::KeyUp("backspace");
    ScriptedInput::KeyDown("backspace");
    // The release and the second press of backspace are two changes of one key, spread over two
    // frames. The first press took the x, this one takes all three bytes of the character before
    // it.
    engine->RunFrames(2);  // a key's second change waits a frame
    EXPECT_EQ(input->value(), "a\xC3\xBC");
}

TEST_F(UiTest, InputCutsAHugeValueToItsLimitOnCharacterBoundaries) {
    GameObject* root = PixelRoot();
    auto* input = Sprite(root, "Name", 200, 40)->gameObject()->AddComponent<UIInput>();
    input->characterLimit = 3;
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "\xE5\xB0\x8F";  // three bytes each
    input->SetValue(huge);
    // Three million bytes go in and nine come out. A limit counted in bytes would have left a
    // single character.
    EXPECT_EQ(input->value(), "\xE5\xB0\x8F\xE5\xB0\x8F\xE5\xB0\x8F");
    input->SetValue("a\xC3\xBC");  // under the limit: kept whole
    EXPECT_EQ(input->value(), "a\xC3\xBC");
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Reopening the unnamed namespace in the same file continues the one above, so the UiTest fixture
// is still visible here.
TEST_F(UiTest, RootsDrawAndTakeThePressByDepthWhicheverOpenedLast) {
    // Two full-screen buttons on two roots: the deeper root is on top even
    // when the shallower one is opened after it.
    int top = 0, below = 0;
    auto rootWithButton = [&](int depth, int& count) {
        GameObject* root = PixelRoot();
        root->GetComponent<UIRoot>()->depth = depth;
        UISprite* s = Sprite(root, "Button", 540, 960);
        // count is a reference parameter, so the capture refers to the caller's top or below. Both
        // live until the end of the test, after the roots are destroyed.
        s->gameObject()->AddComponent<UIButton>()->onClick.push_back([&count](GameObject*) { ++count; });
        return root;
    };
    GameObject* high = rootWithButton(9, top);
    // Made second, so an order by creation would put this root on top and hand it the tap.
    GameObject* low = rootWithButton(8, below);
    engine->Step();
    Tap({270, 480}, {270, 480});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 0);
    // Reopening the shallower root does not lift it over the deeper one.
    low->SetActive(false);
    // A frame passes with the root closed, so the next one sees a real reopening and not two
    // changes that cancel out.
    engine->Step();
    low->SetActive(true);
    engine->Step();
    Tap({270, 480}, {270, 480});
    EXPECT_EQ(top, 2);
    EXPECT_EQ(below, 0);
    Destroy(high);
    Destroy(low);
    engine->Step();
}

}  // namespace
}  // namespace eng
