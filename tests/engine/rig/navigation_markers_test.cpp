// Navigation markers stand over places in view and at the screen's edge for
// places off screen or behind, with the distance from the player.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"
#include "engine/rig/navigation_markers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

class NavigationMarkersTest : public EngineTest {
protected:
    // Gives the object and its label the same name, so a layout entry can be told by its label.
    // The zero offset puts the marker exactly on the given point, which the checks against the
    // middle of the screen rely on.
    NavigationTarget* Target(const std::string& label, glm::vec3 at) {
        GameObject* g = GameObject::Create(label);
        g->transform()->SetPosition(at);
        auto* t = g->AddComponent<NavigationTarget>();
        t->label = label;
        t->markerOffset = glm::vec3(0.0f);
        return t;
    }
};

TEST_F(NavigationMarkersTest, InViewOverThePlaceElseAtTheEdge) {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject* player = GameObject::Create("Player");
    auto* markers = GameObject::Create("Markers")->AddComponent<NavigationMarkers>();
    markers->player = player->transform();
    // With the player at the origin the range 2 to 50 keeps Ahead (10) and Behind (20), and drops
    // Far (80) and Near (1). That leaves the two entries expected below.
    markers->maxDistance = 50;
    markers->minDistance = 2;
    Target("Ahead", {0, 0, 10});
    Target("Behind", {0, 0, -20});
    Target("Far", {0, 0, 80});
    Target("Near", {0, 0, 1});
    engine->Step();

    const auto layout = markers->Layout();
    ASSERT_EQ(layout.size(), 2u);
    for (const auto& m : layout) {
        const std::string label = m.target->label;
        if (label == "Ahead") {
            EXPECT_TRUE(m.onScreen);
            // The place lies straight ahead on the camera's axis, so it projects to the middle of
            // the width.
            EXPECT_NEAR(m.screen.x, Screen::width() / 2.0f, 1.0f);
            EXPECT_EQ(m.text, "Ahead 10 m");
        } else {
            EXPECT_EQ(label, "Behind");
            EXPECT_FALSE(m.onScreen);
            // Which side a place behind the camera lands on is left open: reaching the margin of
            // one of the four sides is enough, with half a pixel of slack for rounding.
            const bool onEdge = m.screen.x <= markers->edgeMargin + 0.5f ||
                                m.screen.x >= Screen::width() - markers->edgeMargin - 0.5f ||
                                m.screen.y <= markers->edgeMargin + 0.5f ||
                                m.screen.y >= Screen::height() - markers->edgeMargin - 0.5f;
            EXPECT_TRUE(onEdge) << m.screen.x << "," << m.screen.y;
        }
    }
}

// On a canvas the markers draw in that canvas's order: a canvas above it
// (a HUD's button) covers a marker, one below it does not.
TEST_F(NavigationMarkersTest, OnACanvasTheyLieUnderCanvasesOfAHigherOrder) {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* markers = GameObject::Create("Markers")->AddComponent<NavigationMarkers>();
    markers->player = GameObject::Create("Player")->transform();
    Target("Ahead", {0, 0, 10});
    GameObject* under = GameObject::Create("Markers canvas");
    markers->canvas = under->AddComponent<Canvas>();
    GameObject* hud = GameObject::Create("Hud");
    auto* hudCanvas = hud->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", hud->transform());
    // Centred and 200 by 60, the button reaches 100 to each side and 30 up and down, so it covers
    // the pixel read below, 55 right of the middle.
    RectTransform::Of(button)->sizeDelta = {200, 60};  // over the middle, where the marker stands
    button->AddComponent<Image>()->color = Color(1, 0, 0);
    const Rgba red{255, 0, 0, 255};
    // Steps before it renders, so that a sorting order changed just before the call is taken up by
    // the frame whose pixel is read.
    auto shownAtTheMarker = [&] {
        engine->Step();
        RenderSystem::Get()->RenderFrame();
        // Beside the label's text, on the marker's ground.
        return RenderSystem::Get()->frame().GetPixel(Screen::width() / 2 + 55, Screen::height() / 2);
    };

    // The button's canvas is above (1 over 0), so its red hides the marker.
    markers->canvas->sortingOrder = 0;
    hudCanvas->sortingOrder = 1;
    EXPECT_EQ(shownAtTheMarker(), red);
    // The red pixel alone could also mean that no marker was drawn. One active widget under the
    // canvas shows that the marker is there and merely covered.
    const auto widgets = under->transform()->children();
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_TRUE(widgets[0]->gameObject()->activeSelf());

    markers->canvas->sortingOrder = 2;
    EXPECT_NE(shownAtTheMarker(), red) << "a marker above the button shows";

    // A shown cover panel hides the markers' widgets too.
    GameObject* pause = GameObject::Create("Pause", hud->transform());
    // The panel is active from its creation, so registering it as a cover is enough to hide the
    // widgets on the next step.
    markers->covers.emplace_back(pause);
    engine->Step();
    EXPECT_FALSE(widgets[0]->gameObject()->activeSelf());
}

// Labels that would fall on each other, or on a piece to avoid, move to the
// nearest free place; a target with its own reach shows only within it.
TEST_F(NavigationMarkersTest, LabelsMoveApartAndOffAvoidedPiecesAndKeepTheirOwnReach) {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* markers = GameObject::Create("Markers")->AddComponent<NavigationMarkers>();
    markers->player = GameObject::Create("Player")->transform();
    // Three targets almost on one line of sight: a shift of 0.1 at 40 or 60 away hardly moves the
    // projection, so without spreading their labels would all fall on the middle.
    Target("Near", {0, 0, 20});
    Target("Far", {0.1f, 0, 40});
    Target("Farther", {0, 0.1f, 60});
    // It stands 30 away and its own reach is 25, so it is left out of the layout.
    Target("Parked", {0, 0, 30})->maxDistance = 25;
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", hud->transform());
    RectTransform::Of(button)->sizeDelta = {300, 40};
    RectTransform::Of(button)->anchoredPosition = {0, 30};  // just above the middle
    button->AddComponent<Image>();
    markers->avoid.emplace_back(button);
    engine->Step();

    const auto layout = markers->Layout();
    ASSERT_EQ(layout.size(), 3u) << "the parked one is beyond its own reach";
    EXPECT_EQ(layout[0].target->label, "Near") << "nearest first";
    // The button's rectangle in screen pixels. Half of 300 puts its left side 150 left of the
    // middle, and its centre 30 up less half of its height of 40 puts its lower side 10 above the
    // middle.
    const Rect piece{Screen::width() / 2.0f - 150, Screen::height() / 2.0f + 10, 300, 40};
    for (size_t i = 0; i < layout.size(); ++i) {
        const Rect& a = layout[i].box;
        // Two boxes overlap when they do so on both axes. The comparisons are strict, so boxes
        // that merely touch count as apart.
        EXPECT_FALSE(a.x < piece.xMax() && piece.x < a.xMax() && a.y < piece.yMax() && piece.y < a.yMax())
            << layout[i].text;
        // Bounds the shift, so a layout that avoids overlaps by throwing labels far away fails as
        // well.
        EXPECT_LT(std::fabs(a.center().y - Screen::height() / 2.0f), 100.0f) << "near its place";
        // Starting at i + 1 compares each pair once and no box with itself.
        for (size_t j = i + 1; j < layout.size(); ++j) {
            const Rect& b = layout[j].box;
            EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                << layout[i].text << " on " << layout[j].text;
        }
    }
    // The layout is asked for again without a step in between, so the piece's active state has to
    // be read while the layout is computed. The nearest label then gets its own place in the
    // middle back.
    button->SetActive(false);
    EXPECT_NEAR(markers->Layout()[0].box.center().y, Screen::height() / 2.0f, 1.0f) << "a hidden piece is not avoided";
}

}  // namespace
