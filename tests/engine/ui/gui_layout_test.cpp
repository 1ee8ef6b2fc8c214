#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/gui.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// Screen 540x960; input y runs up, GUI y runs down.
constexpr float kH = 960.0f;

// Runs a scripted layout each GUI pass and keeps the rects it was given.
struct LayoutProbe : Component {
    std::function<void(LayoutProbe&)> draw;
    std::vector<Rect> rects;
    std::vector<std::string> clicked;
    void OnGUI() override {
        rects.clear();
        if (draw) draw(*this);
    }
};

class GuiLayoutTest : public EngineTest {
protected:
    LayoutProbe* Probe(std::function<void(LayoutProbe&)> draw) {
        auto* p = GameObject::Create("Layout")->AddComponent<LayoutProbe>();
        p->draw = std::move(draw);
        engine->Step();
        return p;
    }
    void Tap(glm::vec2 gui) {
        ScriptedInput::PointerDown({gui.x, kH - gui.y});
        engine->Step();
        ScriptedInput::PointerUp({gui.x, kH - gui.y});
        engine->Step();
        engine->Step();
    }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// Two buttons of a style with fixed height h and margins m fill an area of
// 2h + m: the first at the top edge, the second one margin further down.
TEST_F(GuiLayoutTest, AreaStacksControlsByFixedHeightAndMargins) {
    GUIStyle style;
    style.fixedHeight = 60;
    style.margin = {10, 20, 8, 8};
    auto* probe = Probe([&style](LayoutProbe& p) {
        GUILayout::BeginArea(Rect{100, 200, 300, 128});
        p.rects.push_back(GUILayout::GetRect(style));
        if (GUILayout::Button("Resume", style)) p.clicked.push_back("Resume");
        GUILayout::EndArea();
    });
    ASSERT_EQ(probe->rects.size(), 1u);
    ExpectRect(probe->rects[0], 110, 200, 270, 60);  // width = 300 - 10 - 20
    // The button went under the first rect: 60 + max(8, 8) further down.
    Tap({150, 200 + 60 + 8 + 30});
    ASSERT_EQ(probe->clicked.size(), 1u);
    Tap({150, 200 + 64});  // in the gap between the two
    EXPECT_EQ(probe->clicked.size(), 1u);
}

// The size a control gets: its option, else its style's fixed size, else the
// area's width and a line of text; neighbours keep the larger margin apart.
TEST_F(GuiLayoutTest, OptionsOverrideFixedSizesAndMarginsCollapse) {
    GUIStyle a, b;
    a.margin = {0, 0, 0, 12};
    b.margin = {4, 4, 5, 0};
    b.fixedWidth = 80;
    auto* probe = Probe([&](LayoutProbe& p) {
        GUILayout::BeginArea(Rect{0, 0, 200, 400});
        p.rects.push_back(GUILayout::GetRect(a));
        p.rects.push_back(GUILayout::GetRect(b, {GUILayout::Height(90)}));
        p.rects.push_back(GUILayout::GetRect(b, {GUILayout::Width(30), GUILayout::Height(10)}));
        GUILayout::EndArea();
    });
    ASSERT_EQ(probe->rects.size(), 3u);
    const float line = GUILayout::DefaultHeight(a);
    ExpectRect(probe->rects[0], 0, 0, 200, line);
    ExpectRect(probe->rects[1], 4, line + 12, 80, 90);  // max(12, 5)
    ExpectRect(probe->rects[2], 4, line + 12 + 90 + 5, 30, 10);
    GUIStyle big;
    big.fontSize = 40;
    EXPECT_GT(GUILayout::DefaultHeight(big), GUILayout::DefaultHeight(a));
}

// Areas nest and the outer one goes on where it was; outside any area the
// screen is the area; an area left open is closed for the next component.
TEST_F(GuiLayoutTest, NestedUnclosedAndMismatchedAreas) {
    GUIStyle s;
    s.fixedHeight = 50;
    LogCapture log;
    auto* probe = Probe([&s](LayoutProbe& p) {
        p.rects.push_back(GUILayout::GetRect(s));  // the screen
        GUILayout::BeginArea(Rect{100, 100, 200, 300});
        p.rects.push_back(GUILayout::GetRect(s));
        GUILayout::BeginArea(Rect{300, 500, 100, 100});
        p.rects.push_back(GUILayout::GetRect(s));
        GUILayout::EndArea();
        p.rects.push_back(GUILayout::GetRect(s));
        // left open
    });
    auto* second = Probe([&s](LayoutProbe& p) {
        p.rects.push_back(GUILayout::GetRect(s));
        GUILayout::EndArea();  // nothing open
    });
    engine->Step();
    ASSERT_EQ(probe->rects.size(), 4u);
    ExpectRect(probe->rects[0], 0, 0, 540, 50);
    ExpectRect(probe->rects[1], 100, 100, 200, 50);
    ExpectRect(probe->rects[2], 300, 500, 100, 50);
    ExpectRect(probe->rects[3], 100, 150, 200, 50);
    ASSERT_EQ(second->rects.size(), 1u);
    ExpectRect(second->rects[0], 0, 0, 540, 50);
    EXPECT_TRUE(log.Contains("BeginArea without EndArea"));
    EXPECT_TRUE(log.Contains("EndArea without BeginArea"));
}

// The default skin's buttons keep 4 pixels apart.
TEST_F(GuiLayoutTest, DefaultSkinButtonsHaveMargins) {
    auto skin = GUISkin::CreateDefault();
    EXPECT_EQ(skin->button.margin.top, 4);
    EXPECT_EQ(skin->button.margin.vertical(), 8);
    EXPECT_EQ(skin->label.margin.horizontal(), 8);
}

}  // namespace
}  // namespace eng
