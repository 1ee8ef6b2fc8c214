// On-screen touch controls of the canvas interface: sticks and action
// buttons that several fingers use at once, behind one global switch.
//
// Each control takes the first finger that presses it and follows only that
// finger until it lifts, so a stick held by one finger and a button tapped by
// another work together. The mouse is finger 0, so on the desktop each
// control also reads the keyboard: a stick the "Horizontal" / "Vertical"
// axes (arrows, WASD) while no finger holds it, a button its key.
//
// The controls place themselves from a corner of their canvas: `offset` is
// the distance of their rectangle's near corner from that screen corner, in
// canvas units, as an anchored position (a right-corner control takes a
// negative x).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class RectTransform;

// The global switch and the active input device the game reads.
class TouchControls {
public:
    // Off: every stick reads zero and lets its finger go, every button reads
    // released, and none takes a press or is drawn (their objects' canvas
    // groups hide them). On at the start of a run.
    static bool enabled();
    static void SetEnabled(bool on);
    // The left stick's value (-1..1 on each axis), zero when there is none.
    static glm::vec2 LeftStick();
    // Action button `action` (1, 2, 3...) went down this frame.
    static bool ActionDown(int action);
    // Action button `action` is held now.
    static bool Action(int action);
};

enum class ScreenCorner { BottomLeft, BottomRight };

class OnScreenStick : public Component, public PointerHandler {
    PG_COMPONENT(OnScreenStick, Component)
public:
    enum class Axes { Both, Horizontal, Vertical };

    // The knob that follows the finger (a child of the stick's area); optional.
    Ptr<RectTransform> handle;
    // Canvas units the knob may travel; 0 takes half the area's width.
    float radius = 0.0f;
    // Deflections up to this share of the radius read as zero; beyond it the
    // value grows from 0 again, so a small wobble never creeps the pet.
    float deadZone = 0.1f;
    Axes axes = Axes::Both;
    // The stick TouchControls::LeftStick reads.
    bool isLeftStick = true;
    bool readsKeyboard = true;
    ScreenCorner corner = ScreenCorner::BottomLeft;
    glm::vec2 offset{20.0f, 20.0f};

    glm::vec2 value() const;
    bool isHeld() const { return finger_ >= 0; }
    int fingerId() const { return finger_; }
    // The radius in use, in canvas units (never below 1).
    float EffectiveRadius() const;
    // Places the area at `offset` from its corner now.
    void ApplyOffset();

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The stick's value for a knob displacement (canvas units) and radius.
    static glm::vec2 Shape(glm::vec2 displacement, float radius, float deadZone, Axes axes);
    // Lets the finger go: the value reads zero and the knob returns.
    void Release();

private:
    void Follow(glm::vec2 screenPos);

    int finger_ = -1;
    glm::vec2 touchValue_{0.0f};
};

class OnScreenButton : public Component, public PointerHandler {
    PG_COMPONENT(OnScreenButton, Component)
public:
    int action = 1;
    std::string key;  // the keyboard key that stands for it on the desktop
    ScreenCorner corner = ScreenCorner::BottomRight;
    glm::vec2 offset{15.0f, 20.0f};

    bool isHeld() const;
    bool wentDown() const;
    void ApplyOffset();
    // Held, the button's own graphic darkens to this share of its colour.
    float pressedShade = 0.7f;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnLateUpdate() override;
    void Release();

private:
    int finger_ = -1;
    int downFrame_ = -1;
    bool shaded_ = false;
    Color unshaded_;
};

}  // namespace eng
