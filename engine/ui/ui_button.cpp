/*
 * Tracks pointer state for buttons and runs their click lists, and forwards raw pointer events to
 * per-object callbacks. UIButton keeps pressed and hovered flags, derives one state from them and
 * writes the matching tint to its target's widgets, at the latest in the late update.
 * UIEventListener keeps no state except the time of the last click.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"

namespace eng {

namespace {
Ptr<UIButton> g_current;
}

UIButton* UIButton::current() { return g_current.get(); }

UIButton::State UIButton::state() const {
    // Order decides: disabled hides everything else, and a pressed button stays pressed when the
    // pointer leaves it.
    if (!isEnabled) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Hover;
    return State::Normal;
}

void UIButton::ApplyTint() {
    GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
    if (!target) return;
    Color tint = defaultColor;
    switch (state()) {
        case State::Normal: break;
        case State::Hover: tint = hover; break;
        case State::Pressed: tint = pressed; break;
        case State::Disabled: tint = disabledColor; break;
    }
    // The cached widget pointers are reused only while both the target and the stamp match;
    // otherwise they are looked up again before use.
    if (target != tintedObject_ || tintedStamp_ != StructureStamp()) {
        tintedObject_ = target;
        tintedStamp_ = StructureStamp();
        tinted_ = target->GetComponents<Widget>();
    }
    for (Widget* w : tinted_) w->stateTint = tint;
}

void UIButton::OnDisable() {
    // Clears the flags so that the button does not come back hovered or pressed when enabled
    // again.
    pressed_ = hovered_ = false;
    ApplyTint();
}

// Late, so a change of isEnabled in this frame's updates shows in this frame.
void UIButton::OnLateUpdate() { ApplyTint(); }

void UIButton::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void UIButton::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void UIButton::OnPointerClick(const PointerEventData&) {
    if (!isEnabled) return;
    // A handler may trigger another button's click; restoring the previous value lets the outer
    // handler still see its own button in current().
    Ptr<UIButton> previous = g_current;
    g_current = this;
    EventDelegate::Execute(onClick, gameObject());
    g_current = previous;
}

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    // Reusing the listener keeps callbacks that were set earlier.
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerDown(const PointerEventData&) {
    if (onPress) onPress(gameObject(), true);
}
void UIEventListener::OnPointerUp(const PointerEventData&) {
    if (onPress) onPress(gameObject(), false);
}
void UIEventListener::OnPointerClick(const PointerEventData&) {
    const float now = Time::unscaledTime();
    const bool twice = now - lastClick_ < 0.25f;
    // Resetting after a double click stops a third click from pairing with the second: clicks at
    // 1.0, 1.2 and 1.3 s give one double click. onClick still runs for all three.
    lastClick_ = twice ? -10.0f : now;
    if (onClick) onClick(gameObject());
    if (twice && onDoubleClick) onDoubleClick(gameObject());
}
void UIEventListener::OnPointerEnter(const PointerEventData&) {
    if (onHover) onHover(gameObject(), true);
}
void UIEventListener::OnPointerExit(const PointerEventData&) {
    if (onHover) onHover(gameObject(), false);
}
void UIEventListener::OnBeginDrag(const PointerEventData&) {
    if (onDragStart) onDragStart(gameObject());
}
void UIEventListener::OnDrag(const PointerEventData& e) {
    if (onDrag) onDrag(gameObject(), e.delta);
}
void UIEventListener::OnEndDrag(const PointerEventData&) {
    if (onDragEnd) onDragEnd(gameObject());
}

}  // namespace eng
