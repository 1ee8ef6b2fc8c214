/*
 * Checks where UI containers end up for given screen sizes, safe areas and banner heights. Each
 * case first sets the screen and the shared layout values, then builds a component with its
 * container and steps the engine so that it places itself. Expected positions are in layout units
 * measured from the screen centre, where the shorter screen side is 480 units, and include the
 * fixed offset of (2, 3) given to each component. Toolkit containers are checked by their
 * transform, canvas ones mainly by the computed vector.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/util/ui_position.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class UIPositionTest : public EngineTest {
protected:
    // A notched phone: 1,080 x 2,340 pixels, 120 of them unsafe at the top.
    void Screen(int w, int h, eng::Rect safe, float banner = 0) {
        eng::Screen::SetSize(w, h);
        // These are static values shared with the component, so they must be set before Place
        // steps the engine.
        PlayerPrefsKey::SafeArea = safe;
        PlayerPrefsKey::BannerHeight = banner;
    }
    // Builds a new container and component on each call. The anchors matter only for the canvas
    // type, and without a container the component's reference is left unset.
    UIPosition* Place(UIPosition::UIType type, glm::vec2 anchorMin = {0.5f, 1}, glm::vec2 anchorMax = {0.5f, 1},
                      bool banner = false, bool withContainer = true, bool follow = false) {
        UIPosition* p = nullptr;
        eng::BuildBatch([&] {
            GameObject* container = GameObject::Create("Container");
            p = GameObject::Create("UIPosition")->AddComponent<UIPosition>();
            p->CurrentUIType = type;
            p->IsBannerAdapt = banner;
            p->IsUpdate = follow;
            p->Offset = {2, 3, 0};
            if (type == UIPosition::UIType::Canvas) {
                auto* rt = eng::RectTransform::Of(container);
                rt->anchorMin = anchorMin;
                rt->anchorMax = anchorMax;
                if (withContainer) p->ContainerCanvas = rt;
            } else if (withContainer) {
                p->ContainerToolkit = container->transform();
            }
        });
        // Gives the component a frame in which to place its container.
        engine->Step();
        return p;
    }
    // For a toolkit container this is the position really applied; otherwise it is the vector the
    // component computes.
    glm::vec3 At(UIPosition* p) const {
        return p->ContainerToolkit ? p->ContainerToolkit->localPosition() : p->setVec();
    }
};

TEST_F(UIPositionTest, AToolkitContainerSitsAtTheTopOfTheSafeAreaAndBelowTheBanner) {
    struct Case {
        const char* what;
        eng::Rect safe;
        bool banner;
        float y;
    };
    // One unit is 1080/480 = 2.25 pixels, so the 120 unsafe pixels are 53.33 units. The notch case
    // expects 520 - 53.33 + 3 = 469.67, and the banner takes off another 50. An empty safe area,
    // or one that does not match the screen, leaves the top edge at 520.
    const float H = 2340.0f / (1080.0f / 480.0f);  // 1,040 layout units
    const Case cases[] = {
        {"a notch", {0, 0, 1080, 2220}, false, H / 2 - H * 120 / 2340 + 3},
        {"a notch and the banner", {0, 0, 1080, 2220}, true, H / 2 - H * 120 / 2340 + 3 - 50},
        {"no unsafe edge", {0, 0, 1080, 2340}, false, H / 2 + 3},
        {"no safe area recorded", {0, 0, 0, 0}, false, H / 2 + 3},
        {"the area of another screen", {0, 0, 480, 800}, false, H / 2 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen(1080, 2340, c.safe, 50);
        UIPosition* p = Place(UIPosition::UIType::Toolkit, {}, {}, c.banner);
        EXPECT_NEAR(At(p).y, c.y, 0.01f);
        EXPECT_NEAR(At(p).x, 2, 1e-5);
        // Checks the expected-value formula itself against a worked number, independent of the
        // component.
        EXPECT_NEAR(H / 2 - H * 120 / 2340, 466.67f, 0.01f);
    }
}

TEST_F(UIPositionTest, PortraitCanvasContainersFollowTheirAnchors) {
    Screen(1080, 2340, {0, 0, 1080, 2220}, 50);
    const float H = 1040;
    struct Case {
        const char* what;
        glm::vec2 lo, hi;
        glm::vec2 at;
    };
    // With a width of 480 the side anchors sit at -240 and 240. An anchor that is neither at an
    // edge, centred nor stretched gives x = 0 without the offset, while y still follows the top
    // rule.
    const Case cases[] = {
        {"top centre", {0.5f, 1}, {0.5f, 1}, {2, H / 2 - H * 120 / 2340 + 3}},
        {"bottom left ignores the notch and the banner", {0, 0}, {0, 0}, {-240 + 2, -H / 2 + 3}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {2, H / 2 - H * 120 / 2340 + 3}},
        {"right", {1, 1}, {1, 1}, {240 + 2, H / 2 - H * 120 / 2340 + 3}},
        {"an anchor between", {0.25f, 1}, {0.25f, 1}, {0, H / 2 - H * 120 / 2340 + 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIPosition* p = Place(UIPosition::UIType::Canvas, c.lo, c.hi);
        EXPECT_NEAR(p->setVec().x, c.at.x, 0.01f);
        EXPECT_NEAR(p->setVec().y, c.at.y, 0.01f);
        // The container itself must have moved, not just the computed vector.
        EXPECT_NEAR(p->ContainerCanvas->localPosition().y, c.at.y, 0.01f);
    }
}

TEST_F(UIPositionTest, LandscapeCanvasContainersMoveInByTheInsetWhicheverWayTheAreaWasRecorded) {
    // In landscape the height is the 480 side, so the width is 1,040 units and the inset 53.33.
    // The left edge then expects -520 + 53.33 + 2 = -464.67.
    const float W = 2340.0f / (1080.0f / 480.0f), inset = W * 120 / 2340;
    // Both rectangles describe the same 120 lost pixels, once along the height and once along the
    // width. The positions must match even when the recorded orientation differs from the
    // screen's.
    for (eng::Rect safe : {eng::Rect{0, 0, 1080, 2220}, eng::Rect{120, 0, 2220, 1080}}) {
        SCOPED_TRACE(safe.width < safe.height ? "recorded in portrait" : "recorded in landscape");
        Screen(2340, 1080, safe);
        EXPECT_NEAR(Place(UIPosition::UIType::Canvas, {0, 1}, {0, 1})->setVec().x, -W / 2 + inset + 2, 0.01f);
        EXPECT_NEAR(Place(UIPosition::UIType::Canvas, {1, 0}, {1, 0})->setVec().x, W / 2 - inset + 2, 0.01f);
        // A centred anchor is also shifted by the inset in x, while y keeps the plain edge of 240
        // units.
        UIPosition* centre = Place(UIPosition::UIType::Canvas, {0.5f, 0}, {0.5f, 0});
        EXPECT_NEAR(centre->setVec().x, inset + 2, 0.01f);
        EXPECT_NEAR(centre->setVec().y, -240 + 3, 0.01f);
        EXPECT_NEAR(Place(UIPosition::UIType::Canvas, {0, 1}, {0, 1})->setVec().y, 240 + 3, 0.01f);
    }
}

TEST_F(UIPositionTest, ItPlacesOnceUnlessAskedToFollowTheScreen) {
    Screen(1080, 2340, {0, 0, 1080, 2340});
    UIPosition* once = Place(UIPosition::UIType::Canvas);
    engine->Step();
    // After placing once the component switches itself off, so later screen changes do not reach
    // it.
    EXPECT_FALSE(once->enabled());

    UIPosition* follows = Place(UIPosition::UIType::Canvas, {0, 0.5f}, {0, 0.5f}, false, true, /*follow=*/true);
    // This safe area has no unsafe edge, so only the new width matters: the left edge moves from
    // -240 to -520.
    Screen(2340, 1080, {0, 0, 1080, 2340});  // turned to landscape
    engine->Step();
    EXPECT_TRUE(follows->enabled());
    EXPECT_NEAR(follows->setVec().x, -520 + 2, 0.01f);

    // Without a container of its kind nothing moves.
    UIPosition* none = Place(UIPosition::UIType::Toolkit, {}, {}, false, /*withContainer=*/false);
    // Not even the offset is applied: the vector stays zero.
    EXPECT_EQ(none->setVec(), glm::vec3(0));
}

}  // namespace
