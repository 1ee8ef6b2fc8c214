/*
 * Computes clip rectangles and screen scaling for panels and roots, and finds the panel or root
 * above an object. Enabled roots are kept in the shared UI state list, which the enable, disable
 * and destroy hooks maintain.
 */
#include "engine/ui/ui_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/internal/ui_state.h"

namespace eng {

// The region stores its centre, the Rect its lower corner: the default 300 by 200 region at 0, 0
// gives x -150 and y -100.
Rect UIPanel::clipRect() const {
    const float w = baseClipRegion.z, h = baseClipRegion.w;
    return {baseClipRegion.x + clipOffset.x - w / 2, baseClipRegion.y + clipOffset.y - h / 2, w, h};
}

// The search begins at the object itself, and a null transform gives null.
UIPanel* UIPanel::Find(Transform* t) {
    for (; t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    return nullptr;
}

float UIRoot::pixelScale() const {
    if (scalingStyle == Scaling::Flexible) return 1.0f;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float sw = manualWidth > 0 ? w / manualWidth : 1.0f;
    const float sh = manualHeight > 0 ? h / manualHeight : 1.0f;
    // Height decides when neither fit flag is set. With both set the smaller ratio wins, so the
    // manual area fits in both directions: ratios 2 and 1.5 give 1.5.
    float s = sh;
    if (fitWidth && fitHeight) s = std::min(sw, sh);
    else if (fitWidth) s = sw;
    // A screen size of zero would give scale 0; falling back to 1 keeps the division in screenSize
    // valid.
    return s > 0.0f ? s : 1.0f;
}

glm::vec2 UIRoot::screenSize() const {
    const float s = pixelScale();
    return {Screen::width() / s, Screen::height() / s};
}

void UIRoot::OnEnable() { ui_internal::AddUnique(ui_internal::State().roots, this); }
void UIRoot::OnDisable() { ui_internal::RemoveItem(ui_internal::State().roots, this); }
void UIRoot::OnDestroy() { ui_internal::RemoveItem(ui_internal::State().roots, this); }

UIRoot* UIRoot::enclosingRoot() const {
    // Starting at the parent keeps a root from finding itself.
    Transform* p = transform()->parent();
    return enclosing_.Get(p ? p->gameObject() : nullptr);
}

}  // namespace eng
