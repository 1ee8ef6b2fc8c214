// Labels keep their text layout: drawing an unchanged label again measures
// nothing, and a change of its text, font or size is laid out and shown in
// the next drawing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// Passes its text to the GUI anew in each OnGUI call, so no widget object holds the label between
// frames and its layout has to be found again from what is passed in.
struct GuiCaption : Component {
    std::string text = "Score";
    void OnGUI() override { GUI::Label(Rect{10, 10, 200, 40}, text); }
};

// Sets up one label of each kind and draws them once, so a test starts with every layout already
// made and counts only what its own changes add.
class TextLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter only matters as a difference, so it is read before the first label exists.
        const long long before = ui_internal::TextLayoutsMade();
        GameObject* root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Flexible;
        sized = GameObject::Create("Sized", root->transform())->AddComponent<UILabel>();
        // This label takes its width from its text, which is why the tests watch its width to see
        // a new layout arrive.
        sized->overflow = UILabel::Overflow::ResizeFreely;
        sized->text = "Hello";
        wrapped = GameObject::Create("Wrapped", root->transform())->AddComponent<UILabel>();
        // A fixed box of 120 x 40: here the text has to fit the box, so a change of either side
        // calls for a new layout.
        wrapped->SetDimensions(120, 40);
        wrapped->text = "A line long enough to wrap and shrink";
        wrapped->transform()->SetLocalPosition({0, -200, 0});
        auto* tile = GameObject::Create("Tile", root->transform())->AddComponent<UISprite>();
        tile->atlas = UIAtlas::Create("Tiles");
        // The placeholder carries a caption of its own, which makes the tile the third of the five
        // labels counted below.
        tile->atlas->AddPlaceholder("tile", {0.5f, 0.5f, 0.5f, 1}, "Tile");
        tile->spriteName = "tile";
        tile->transform()->SetLocalPosition({0, 200, 0});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* caption = GameObject::Create("Caption", canvas->transform());
        RectTransform::Of(caption)->sizeDelta = {160, 30};
        RectTransform::Of(caption)->anchoredPosition = {0, -350};
        caption->AddComponent<Text>()->text = "Canvas caption";
        gui = GameObject::Create("Gui")->AddComponent<GuiCaption>();
        Frame();
        // One layout for each of the five labels.
        ASSERT_EQ(ui_internal::TextLayoutsMade() - before, 5);
    }

    // One frame, drawn.
    void Frame() {
        engine->Step();
        // A new surface for each frame means that a kept layout cannot depend on the surface it
        // was first drawn to.
        Canvas2D surface(540, 960);
        RunOverlayPasses(surface);
    }

    UILabel* sized = nullptr;
    UILabel* wrapped = nullptr;
    GuiCaption* gui = nullptr;
};

TEST_F(TextLayoutTest, UnchangedLabelsOfEveryKindAreNotLaidOutAgain) {
    const long long made = ui_internal::TextLayoutsMade();
    // Four more frames must leave the counter where it was; a single repeated layout in any of
    // them would raise it.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(ui_internal::TextLayoutsMade(), made);
}

TEST_F(TextLayoutTest, AChangeOfTextFontOrSizeIsLaidOutOnceAndShown) {
    struct Case {
        const char* what;
        std::function<void()> change;
        // Layouts expected from the change, counted over both frames that follow it.
        int layouts;
        bool resizes;  // the self-sizing label's width follows
    };
    const Case cases[] = {
        {"moving and recolouring", [&] {
             sized->transform()->SetLocalPosition({40, 40, 0});
             wrapped->transform()->SetLocalPosition({0, -150, 0});
             sized->color = Color::red;
         }, 0, false},
        // The kept layout still gives the label its text's size back.
        {"a self-sizing label resized by hand", [&] { sized->width = 500; }, 0, false},
        {"new text", [&] { sized->text = "Hello there"; }, 1, true},
        {"a bigger font", [&] { sized->fontSize = 32; }, 1, true},
        {"bold", [&] { sized->bold = true; }, 1, true},
        {"a narrower box for wrapping text", [&] { wrapped->width = 90; }, 1, false},
        {"a lower box for shrinking text", [&] { wrapped->height = 20; }, 1, false},
        {"a GUI label's new text", [&] { gui->text = "Score 10"; }, 1, false},
    };
    // The cases run in order on the same labels and nothing is reset between them: bold, for
    // instance, is measured at the font size of 32 set just before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long made = ui_internal::TextLayoutsMade();
        // Read before the change, so the case that sets the width to 500 by hand passes only if
        // the frame puts the old width back exactly.
        const float width = sized->width;
        c.change();
        Frame();
        EXPECT_EQ(ui_internal::TextLayoutsMade() - made, c.layouts);
        if (c.resizes) EXPECT_NE(sized->width, width);
        else EXPECT_EQ(sized->width, width);
        // The second frame has nothing new to show, so the count since the change must stay the
        // same.
        Frame();
        EXPECT_EQ(ui_internal::TextLayoutsMade() - made, c.layouts) << "laid out again without a change";
    }
}

TEST_F(TextLayoutTest, TextChangedAndChangedBackDrawsAsBefore) {
    auto draw = [this] {
        // Frame steps the engine and draws to its own surface; the pixels come from a second
        // drawing with no step between, which already uses the kept layouts.
        Frame();
        Canvas2D surface(540, 960);
        RunOverlayPasses(surface);
        return surface.ReadPixels();
    };
    const auto before = draw();
    wrapped->text = "Other words";
    const auto changed = draw();
    // Without this check, a label that never redrew its new text would pass the last comparison
    // too.
    EXPECT_NE(changed, before);
    wrapped->text = "A line long enough to wrap and shrink";
    EXPECT_EQ(draw(), before);
}

}  // namespace
}  // namespace eng
