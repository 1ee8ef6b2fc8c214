/*
 * Stacks rows by rewriting their anchors, pivot, size and position, and sums the same row heights
 * into the height that ContentSizeFitter gives its own rectangle.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// A child's own height: its sizeDelta while its vertical anchors coincide.
float ChildHeight(const RectTransform& r) {
    return r.anchorMin.y == r.anchorMax.y ? r.sizeDelta.y : r.rect().height;
}
template <class Fn>
void ForActiveChildren(const GameObject* go, Fn&& fn) {
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf()) fn(*RectTransform::Of(child->gameObject()));
}
}  // namespace

float VerticalLayoutGroup::preferredHeight() const {
    float h = padding.top + padding.bottom;
    int n = 0;
    ForActiveChildren(gameObject(), [&](RectTransform& r) {
        h += ChildHeight(r);
        ++n;
    });
    // Gaps lie only between rows: three rows of 20 with spacing 5 and padding 10 above and below
    // need 20 + 60 + 10 = 90.
    if (n > 1) h += spacing * static_cast<float>(n - 1);
    return h;
}

float VerticalLayoutGroup::SetLayoutNow() {
    float y = padding.top;
    ForActiveChildren(gameObject(), [&](RectTransform& r) {
        const float h = ChildHeight(r);
        r.anchorMin = {0.0f, 1.0f};
        r.anchorMax = {1.0f, 1.0f};
        r.pivot = {0.5f, 1.0f};
        // With anchors spanning the parent, the x size is a difference from its width. For width
        // 200, left 30 and right 10, the row is 160 wide and shifted by 10, so it covers 30 to
        // 190.
        r.sizeDelta = {-(padding.left + padding.right), h};
        r.anchoredPosition = {(padding.left - padding.right) * 0.5f, -y};
        y += h + spacing;
    });
    return preferredHeight();
}

void ContentSizeFitter::SetLayoutNow() {
    if (verticalFit != FitMode::PreferredSize) return;
    const auto* group = GetComponent<VerticalLayoutGroup>();
    if (!group) return;
    RectTransform* self = RectTransform::Of(gameObject());
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, group->preferredHeight());
}

}  // namespace eng
