/*
 * Turns finger presses, the mouse and keyboard keys into stick values and button states that game
 * code polls through TouchControls. Controls enter a shared list when enabled and stay there when
 * disabled, so the queries check that each one is still active. A control stores the id of the
 * finger that pressed it and ignores others until that finger is let go. The global switch gates
 * every reading, hides the controls through their canvas groups and frees held fingers when turned
 * off.
 */
#include "engine/ui/touch_controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

struct ControlsState {
    bool enabled = true;
    std::vector<Ptr<OnScreenStick>> sticks;
    std::vector<Ptr<OnScreenButton>> buttons;
};
ControlsState& S() {
    static ControlsState s;
    return s;
}
// Puts the switch back on and empties both lists for a new run.
const bool g_reset = RegisterRunStaticReset([] { S() = ControlsState{}; });

template <class T>
void Add(std::vector<Ptr<T>>& list, T* c) {
    // Removes the control's earlier entry along with dead ones, so enabling it again does not list
    // it twice. It then moves to the end, which matters to LeftStick, where the first match wins.
    std::erase_if(list, [c](const Ptr<T>& p) { return !p || p.get() == c; });
    list.emplace_back(c);
}
template <class T>
void Drop(std::vector<Ptr<T>>& list, T* c) {
    std::erase_if(list, [c](const Ptr<T>& p) { return !p || p.get() == c; });
}

// A switched-off control is not drawn and lets presses through to what
// lies beneath, so nothing on screen looks usable that is not.
void ShowSwitched(Component* control) {
    GameObject* go = control->gameObject();
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group) {
        // Without a group nothing was ever hidden, so there is nothing to undo.
        if (S().enabled) return;
        group = go->AddComponent<CanvasGroup>();
    }
    group->alpha = S().enabled ? 1.0f : 0.0f;
    group->blocksRaycasts = S().enabled;
}

void PlaceAt(GameObject* go, ScreenCorner corner, glm::vec2 offset) {
    RectTransform* rt = RectTransform::Of(go);
    const glm::vec2 anchor = corner == ScreenCorner::BottomLeft ? glm::vec2(0, 0) : glm::vec2(1, 0);
    // With anchors and pivot all on the same corner, the anchored position is the distance between
    // the two corners. An offset of (-15, 20) at the bottom right leaves 15 units to the right of
    // the control and 20 below it.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = offset;
}

// Pixels per canvas unit of the control (its canvas's scale).
float PixelsPerUnit(const Transform* t) { return std::max(1e-4f, std::fabs(t->lossyScale().x)); }

}  // namespace

bool TouchControls::enabled() { return S().enabled; }

void TouchControls::SetEnabled(bool on) {
    // Set first, because ShowSwitched reads the flag.
    S().enabled = on;
    for (auto& s : S().sticks)
        if (s) ShowSwitched(s.get());
    for (auto& b : S().buttons)
        if (b) ShowSwitched(b.get());
    if (on) return;
    // A finger held through the switch must not keep steering afterwards.
    for (auto& s : S().sticks)
        if (s) s->Release();
    for (auto& b : S().buttons)
        if (b) b->Release();
}

glm::vec2 TouchControls::LeftStick() {
    if (!S().enabled) return glm::vec2(0.0f);
    // The first active left stick answers, even when its value is zero; later ones are not asked.
    for (auto& s : S().sticks)
        if (s && s->isLeftStick && s->isActiveAndEnabled()) return s->value();
    return glm::vec2(0.0f);
}

bool TouchControls::ActionDown(int action) {
    if (!S().enabled) return false;
    for (auto& b : S().buttons)
        if (b && b->action == action && b->isActiveAndEnabled() && b->wentDown()) return true;
    return false;
}

bool TouchControls::Action(int action) {
    if (!S().enabled) return false;
    for (auto& b : S().buttons)
        if (b && b->action == action && b->isActiveAndEnabled() && b->isHeld()) return true;
    return false;
}

// --- OnScreenStick -------------------------------------------------------------

glm::vec2 OnScreenStick::Shape(glm::vec2 d, float radius, float deadZone, Axes axes) {
    // Drops the locked axis before measuring, so sideways movement cannot push the length past the
    // dead zone.
    if (axes == Axes::Horizontal) d.y = 0;
    if (axes == Axes::Vertical) d.x = 0;
    radius = std::max(radius, 1.0f);
    const float len = glm::length(d) / radius;
    // The 0.99 limit keeps the divisor 1 - dead above zero.
    const float dead = std::clamp(deadZone, 0.0f, 0.99f);
    // Also catches a zero displacement, which normalize could not handle.
    if (len <= dead) return glm::vec2(0.0f);
    // With radius 60 and dead zone 0.1, a displacement of (33, 0) has length 0.55, and (0.55 -
    // 0.1) / 0.9 gives 0.5. Anything past the radius is held at 1.
    const float scaled = std::min(1.0f, (len - dead) / (1.0f - dead));
    return glm::normalize(d) * scaled;
}

float OnScreenStick::EffectiveRadius() const {
    float r = radius;
    if (r <= 0) {
        const RectTransform* rt = GetComponent<RectTransform>();
        // An area 120 units wide gives a radius of 60; without a RectTransform the result is the
        // minimum of 1.
        r = rt ? rt->rect().width / 2 : 0;
    }
    // A zero-width area would divide by zero.
    return std::max(r, 1.0f);
}

glm::vec2 OnScreenStick::value() const {
    if (!TouchControls::enabled() || !isActiveAndEnabled()) return glm::vec2(0.0f);
    // A holding finger wins over the keyboard, even while it rests in the dead zone.
    if (finger_ >= 0) return touchValue_;
    if (!readsKeyboard) return glm::vec2(0.0f);
    glm::vec2 keys{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (axes == Axes::Horizontal) keys.y = 0;
    if (axes == Axes::Vertical) keys.x = 0;
    const float len = glm::length(keys);
    // Two keys together give (1, 1), which is shortened to about (0.71, 0.71) so diagonals are no
    // faster. Shorter values pass unchanged.
    return len > 1 ? keys / len : keys;
}

void OnScreenStick::ApplyOffset() { PlaceAt(gameObject(), corner, offset); }

void OnScreenStick::OnPointerDown(const PointerEventData& e) {
    // A second finger on a held stick is ignored.
    if (!TouchControls::enabled() || finger_ >= 0) return;
    finger_ = e.pointerId;
    Follow(e.position);
}

void OnScreenStick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == finger_ && TouchControls::enabled()) Follow(e.position);
}

void OnScreenStick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == finger_) Release();
}

void OnScreenStick::OnEndDrag(const PointerEventData& e) {
    if (e.pointerId == finger_) Release();
}

void OnScreenStick::OnEnable() {
    Add(S().sticks, this);
    // The switch may have changed while this control was not listed, so its visibility is brought
    // up to date here.
    ShowSwitched(this);
}

void OnScreenStick::OnDisable() { Release(); }

void OnScreenStick::OnUpdate() {
    // A finger that vanished without an up (cancelled) lets go too.
    if (finger_ < 0) return;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == finger_) return;
    // Finger 0 may be the mouse, which need not appear among the touches.
    if (finger_ == 0 && Input::GetMouseButton(0)) return;
    Release();
}

void OnScreenStick::Follow(glm::vec2 screenPos) {
    const RectTransform* rt = GetComponent<RectTransform>();
    const float ppu = PixelsPerUnit(transform());
    glm::vec2 centre = glm::vec2(transform()->position());
    // Moves from the transform's position to the middle of the area, scaled from canvas units to
    // pixels. At position (40, 40), with the rectangle's centre at (60, 60) and 2 pixels per unit,
    // the middle is (160, 160).
    if (rt) centre += rt->rect().center() * ppu;
    const float r = EffectiveRadius();
    glm::vec2 d = (screenPos - centre) / ppu;
    if (axes == Axes::Horizontal) d.y = 0;
    if (axes == Axes::Vertical) d.x = 0;
    // Keeps the knob on its circle without changing the direction.
    if (glm::length(d) > r) d = glm::normalize(d) * r;
    touchValue_ = Shape(d, r, deadZone, axes);
    if (handle) handle->anchoredPosition = d;
}

void OnScreenStick::Release() {
    finger_ = -1;
    touchValue_ = glm::vec2(0.0f);
    if (handle) handle->anchoredPosition = glm::vec2(0.0f);
}

// --- OnScreenButton ------------------------------------------------------------

bool OnScreenButton::isHeld() const {
    if (!TouchControls::enabled() || !isActiveAndEnabled()) return false;
    return finger_ >= 0 || (!key.empty() && Input::GetKey(key));
}

bool OnScreenButton::wentDown() const {
    if (!TouchControls::enabled() || !isActiveAndEnabled()) return false;
    // Compares frame numbers, so a press reads as new for the whole frame and needs no clearing.
    return downFrame_ == Time::frameCount() || (!key.empty() && Input::GetKeyDown(key));
}

void OnScreenButton::ApplyOffset() { PlaceAt(gameObject(), corner, offset); }

void OnScreenButton::OnPointerDown(const PointerEventData& e) {
    if (!TouchControls::enabled() || finger_ >= 0) return;
    finger_ = e.pointerId;
    downFrame_ = Time::frameCount();
}

void OnScreenButton::OnPointerUp(const PointerEventData& e) {
    // downFrame_ is kept, so a tap that lifts within the same frame still counts in wentDown.
    // Release clears both.
    if (e.pointerId == finger_) finger_ = -1;
}

void OnScreenButton::Release() {
    finger_ = -1;
    downFrame_ = -1;
}

void OnScreenButton::OnLateUpdate() {
    const bool held = isHeld();
    // Acts only on a change of state. Shading on every frame would multiply the colour again and
    // again: 0.7, then 0.49, and so on.
    if (held == shaded_) return;
    if (auto* g = GetComponent<Graphic>()) {
        if (held) {
            unshaded_ = g->color;
            g->color = Color(g->color.r * pressedShade, g->color.g * pressedShade, g->color.b * pressedShade,
                             g->color.a);
        } else {
            g->color = unshaded_;
        }
    }
    shaded_ = held;
}

void OnScreenButton::OnEnable() {
    Add(S().buttons, this);
    ShowSwitched(this);
}

}  // namespace eng
