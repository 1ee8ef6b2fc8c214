/*
 * Holds the geometry of retained-mode widgets: the pivot sets where the rectangle lies around the
 * object's origin, and anchors recompute size and position from a target rectangle during layout.
 */
#include "engine/ui/ui_widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"

namespace eng {

namespace {
// Indexed by the Pivot enum, so the order must match it; y is up, so top is 1.
constexpr glm::vec2 kPivots[9] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
}

void UIWidget::SetPivot(Pivot p) { pivotOffset = kPivots[static_cast<int>(p)]; }

UIWidget::Pivot UIWidget::pivot() const {
    for (int i = 0; i < 9; ++i)
        if (kPivots[i] == pivotOffset) return static_cast<Pivot>(i);
    // An offset that equals no table entry exactly reports Center.
    return Pivot::Center;
}

void UIWidget::SetAnchor(AnchorTarget target, float left, float bottom, float right, float top) {
    anchorTarget = target;
    leftAnchor = {0.0f, left};
    bottomAnchor = {0.0f, bottom};
    rightAnchor = {1.0f, right};
    topAnchor = {1.0f, top};
}

Rect UIWidget::localRect() const {
    return {-pivotOffset.x * width, -pivotOffset.y * height, width, height};
}

UIPanel* UIWidget::panel() const { return transform() ? UIPanel::Find(transform()) : nullptr; }

bool UIWidget::isVisible() const {
    return isActiveAndEnabled() && laidOut() && paint().alpha * color.a > 0.001f;
}

void UIWidget::ApplyAnchors(const Rect& t) {
    if (anchorTarget == AnchorTarget::None) return;
    const float left = t.x + leftAnchor.relative * t.width + leftAnchor.absolute;
    const float right = t.x + rightAnchor.relative * t.width + rightAnchor.absolute;
    const float bottom = t.y + bottomAnchor.relative * t.height + bottomAnchor.absolute;
    const float top = t.y + topAnchor.relative * t.height + topAnchor.absolute;
    // With a target from 0 to 200 and offsets 10 and -10, the sides are 10 and 190 and the width
    // 180; a centred pivot then lands at x = 100. Crossed sides give size 0.
    width = std::max(0.0f, right - left);
    height = std::max(0.0f, top - bottom);
    glm::vec3 p = transform()->localPosition();
    p.x = left + pivotOffset.x * width;
    p.y = bottom + pivotOffset.y * height;
    // Writes only a changed position, leaving an unmoved transform untouched.
    if (p != transform()->localPosition()) transform()->SetLocalPosition(p);
}

}  // namespace eng
