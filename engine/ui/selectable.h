// Interactive controls of the canvas interface: Button, Toggle and Slider,
// on the common base Selectable (interactable flag, colour tint of a target
// graphic by state). A control whose canvas groups are not interactable
// still takes the pointer but does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class CanvasGroup;
class Graphic;
class RectTransform;

class Selectable : public Component, public PointerHandler {
    PG_COMPONENT(Selectable, Component)
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
        Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f};
        Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
        float colorMultiplier = 1.0f;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ptr<Graphic> targetGraphic;  // the graphic on the same object when empty

    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnDisable() override;
    void OnLateUpdate() override { ApplyTint(); }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = false; }

protected:
    void ApplyTint();
    Graphic* target() const;
    bool pressed_ = false;
    bool hovered_ = false;

private:
    // The own Graphic and the first canvas group of each object up the
    // parents, looked up again only when the structure stamp moved (the
    // tint runs every late update).
    struct Lookups {
        std::uint64_t stamp = 0;
        Graphic* own = nullptr;
        std::vector<CanvasGroup*> groups;
    };
    const Lookups& lookups() const;
    mutable Lookups lookups_;
};

class Button : public Selectable {
    PG_COMPONENT(Button, Selectable)
public:
    ListenerList<> onClick;
    void OnPointerClick(const PointerEventData&) override;
};

class Toggle : public Selectable {
    PG_COMPONENT(Toggle, Selectable)
public:
    Ptr<Graphic> graphic;  // the check mark, shown while on
    ListenerList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void OnEnable() override;
    void OnPointerClick(const PointerEventData&) override;

private:
    bool isOn_ = true;
};

class Slider : public Selectable {
    PG_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ptr<RectTransform> fillRect;    // stretched from the start to the value
    Ptr<RectTransform> handleRect;  // placed at the value
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    ListenerList<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    bool HandlesDrag() const override { return true; }
    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screenPos);
    float value_ = 0.0f;
};

}  // namespace eng
