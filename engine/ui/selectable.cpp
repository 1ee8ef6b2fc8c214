/*
 * Keeps pressed and hovered flags from the pointer hooks and turns them into a tint on the target
 * graphic, refreshed every late update so that changes to the flags, groups or selection show
 * without a notification. Button, Toggle and Slider build on this and check IsInteractable before
 * acting on the pointer. Toggle and Slider pass user input through the same setters that code
 * calls, which store the value, update the visuals and then notify listeners if it changed.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace eng {

const Selectable::Lookups& Selectable::lookups() const {
    if (lookups_.stamp != StructureStamp()) {
        lookups_.stamp = StructureStamp();
        lookups_.own = GetComponent<Graphic>();
        lookups_.groups.clear();
        // Starts at the object itself and goes up, so groups are stored nearest first;
        // IsInteractable relies on that order.
        for (Transform* t = transform(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<CanvasGroup>()) lookups_.groups.push_back(g);
    }
    return lookups_;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (CanvasGroup* g : lookups().groups) {
        // Read live, since the cache holds only the pointers. A disabled group neither blocks nor
        // shields from the groups above it.
        if (g->enabled()) {
            if (!g->interactable) return false;
            // The group's own flag has been checked by now; only those further up are ignored.
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

Graphic* Selectable::target() const {
    if (targetGraphic) return targetGraphic.get();
    return lookups().own;
}

void Selectable::ApplyTint() {
    Graphic* g = target();
    if (!g) return;
    if (transition == Transition::None) {
        // White is written rather than skipped, to clear a tint left from before the transition
        // was switched off.
        g->stateTint = Color::white;
        return;
    }
    Color c = colors.normalColor;
    // The order is the priority: disabled beats pressed, and pressed beats hovered or selected.
    if (!IsInteractable()) c = colors.disabledColor;
    else if (pressed_) c = colors.pressedColor;
    else if (hovered_ || EventSystem::currentSelectedGameObject() == gameObject()) c = colors.highlightedColor;
    g->stateTint = c * colors.colorMultiplier;
}

void Selectable::OnDisable() {
    // A disabled component gets no release or exit hook, so the flags would otherwise still be set
    // when it is enabled again.
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    // Applied even when the value is unchanged, so the check mark is brought back in line with it.
    if (graphic) graphic->SetEnabled(isOn_);
    if (changed && notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnEnable() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero for an empty range.
    if (maxValue == minValue) return 0.0f;
    // A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // Only NaN differs from itself; it would pass through the clamp.
    if (!(v == v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so with wholeNumbers a drag from 2.1 to 2.4 stays at 2 and notifies
    // nobody.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* f = fillRect.get()) {
        glm::vec2 amin{0, 0}, amax{1, 1};
        // At 0.25 the fill spans anchors 0.75..1 when reversed, and 0..0.25 otherwise.
        if (reverse) amin[axis] = 1.0f - n;
        else amax[axis] = n;
        f->anchorMin = amin;
        f->anchorMax = amax;
    }
    if (RectTransform* h = handleRect.get()) {
        glm::vec2 amin{0, 0}, amax{1, 1};
        // Equal anchors pin the handle to one point along the axis, while it stretches across the
        // other.
        amin[axis] = amax[axis] = reverse ? 1.0f - n : n;
        h->anchorMin = amin;
        h->anchorMax = amax;
    }
}

void Slider::SetFromPointer(glm::vec2 screenPos) {
    // The value follows the pointer along the area the fill (or handle) moves in.
    RectTransform* area = nullptr;
    // Measures against the parent, because the fill and handle themselves move with the value.
    for (RectTransform* r : {fillRect.get(), handleRect.get()})
        if (r && r->transform()->parent()) {
            area = r->transform()->parent()->gameObject()->GetComponent<RectTransform>();
            if (area) break;
        }
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    // Canvas world space is screen pixels with y up.
    const glm::vec3 local = area->transform()->InverseTransformPoint(glm::vec3(screenPos, 0.0f));
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    if (!(size > 0.0f)) return;
    // r.x and r.y are the low edges relative to the pivot. With r.x -50, width 100 and local.x
    // -25, n is 0.25, or 0.75 once reversed.
    float n = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    if (reverse) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The press is recorded even when the control is not interactable; only the value change
    // depends on that.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace eng
