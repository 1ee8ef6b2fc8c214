/*
 * Stacks rows in a content box under a canvas and checks where two frames of layout leave them.
 * The layout group sets the rows' places and widths, the fitter gives the box the group's
 * preferred height, and the rows keep their own heights. The second half adds and removes rows in
 * the same box, so it builds on the state the first half left.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {
Image* Row(GameObject* parent, const std::string& name, float height) {
    GameObject* go = GameObject::Create(name, parent->transform());
    // The width of 50 does not last: the group stretches a row to the box's 540 less 30 of
    // padding.
    RectTransform::Of(go)->sizeDelta = {50, height};
    return go->AddComponent<Image>();
}
}  // namespace

TEST_F(EngineTest, RowsStackTopDownAcrossTheWidthAndTheContentFitsThem) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* content = GameObject::Create("Content", canvas->transform());
    auto* crt = RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 10};
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: rows lose 10 + 20 in width, the box gains 5 + 7 in height.
    group->padding = {10, 20, 5, 7};
    group->spacing = 4;
    content->AddComponent<ContentSizeFitter>();

    Image* a = Row(content, "A", 100);
    Image* hidden = Row(content, "Hidden", 999);
    // An inactive row must count for nothing, or the box would grow by 999 and one more spacing.
    hidden->gameObject()->SetActive(false);
    Image* b = Row(content, "B", 60);
    engine->RunFrames(2);

    EXPECT_FLOAT_EQ(group->preferredHeight(), 5 + 100 + 4 + 60 + 7);
    EXPECT_FLOAT_EQ(crt->rect().height, 176);
    const Rect ra = a->rectTransform()->rect();
    EXPECT_FLOAT_EQ(ra.width, 540 - 30);
    EXPECT_FLOAT_EQ(ra.height, 100);
    EXPECT_FLOAT_EQ(a->rectTransform()->anchoredPosition.y, -5);
    // Above B lie 5 of padding, A's 100 and one spacing of 4.
    EXPECT_FLOAT_EQ(b->rectTransform()->anchoredPosition.y, -109);
    // Unequal side padding shifts the rows' middle by (10 - 20) / 2.
    EXPECT_FLOAT_EQ(b->rectTransform()->anchoredPosition.x, -5);
    // Screen rectangles: B sits right under A, with the spacing between them.
    EXPECT_NEAR(b->screenRect().y - a->screenRect().y, 104, 0.01);

    // A new row joins at the bottom at the next frame; a removed one leaves no gap.
    Image* c = Row(content, "C", 30);
    Destroy(a->gameObject());
    engine->RunFrames(2);
    EXPECT_FLOAT_EQ(b->rectTransform()->anchoredPosition.y, -5);
    // With A gone, C starts below 5 + 60 + 4.
    EXPECT_FLOAT_EQ(c->rectTransform()->anchoredPosition.y, -69);
    EXPECT_FLOAT_EQ(crt->rect().height, 5 + 60 + 4 + 30 + 7);
}
