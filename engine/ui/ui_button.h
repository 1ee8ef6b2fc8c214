// Retained-mode interaction: UIButton and UIEventListener.
//
// UIButton: put it on a widget's object (the widget then takes the pointer).
// A click (press and release over it) runs its onClick list with the button
// object as the sender, unless the button is disabled (isEnabled false); its
// target widget is tinted by the state colours (normal, hover, pressed,
// disabled).
// UIEventListener: per-object callbacks for widgets without a button (click,
// press, hover, drags).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Widget;

class UIButton : public Component, public PointerHandler {
    PG_COMPONENT(UIButton, Component)
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    bool isEnabled = true;
    Ptr<GameObject> tweenTarget;  // the widget tinted; the button's own object when empty
    Color defaultColor = Color::white;
    Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
    Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<EventDelegate> onClick;

    State state() const;
    // The button whose onClick list is running, or null.
    static UIButton* current();

    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = false; }

private:
    void ApplyTint();
    bool pressed_ = false;
    bool hovered_ = false;
    // The target's widgets, looked up again only when the target or the
    // structure stamp changed (the tint runs every late update).
    const GameObject* tintedObject_ = nullptr;
    std::uint64_t tintedStamp_ = 0;
    std::vector<Widget*> tinted_;
};

class UIEventListener : public Component, public PointerHandler {
    PG_COMPONENT(UIEventListener, Component)
public:
    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*)> onDoubleClick;  // second click within 0.25 s
    std::function<void(GameObject*, bool)> onPress;  // true on press, false on release
    std::function<void(GameObject*, bool)> onHover;
    std::function<void(GameObject*)> onDragStart;
    std::function<void(GameObject*, glm::vec2)> onDrag;  // delta in pixels
    std::function<void(GameObject*)> onDragEnd;

    // The object's listener, added when missing.
    static UIEventListener* Get(GameObject* go);

    bool HandlesDrag() const override { return onDragStart || onDrag || onDragEnd; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;

private:
    float lastClick_ = -10.0f;
};

}  // namespace eng
