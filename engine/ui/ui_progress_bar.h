// UIProgressBar and UISlider of the retained-mode toolkit: a value 0..1
// shown by a foreground widget (a Filled sprite's fill, otherwise the
// widget's width or height). UISlider also follows the pointer: a press or a
// drag on it sets the value from the pointer's place along the bar.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class UIWidget;

class UIProgressBar : public Component {
    PG_COMPONENT(UIProgressBar, Component)
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ptr<UIWidget> foregroundWidget;
    Ptr<UIWidget> backgroundWidget;  // the bar's full extent; the foreground's when empty
    Ptr<Transform> thumb;            // placed at the value, when set
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;  // above 1: the value snaps to that many steps
    std::vector<EventDelegate> onChange;

    float value() const { return value_; }
    // Clamped to 0..1 (and snapped); runs onChange when it changes.
    void SetValue(float v);
    // Shows the value on the foreground and the thumb.
    void ForceUpdate();
    // The bar whose onChange list is running, or null.
    static UIProgressBar* current();

    void OnStart() override { ForceUpdate(); }

protected:
    float value_ = 1.0f;
    float fullSize_ = -1.0f;  // the foreground's size at full value (non-sprite foregrounds)
};

class UISlider : public UIProgressBar, public PointerHandler {
    PG_COMPONENT(UISlider, UIProgressBar)
public:
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { SetFromScreen(e.position); }
    void OnDrag(const PointerEventData& e) override { SetFromScreen(e.position); }

private:
    void SetFromScreen(glm::vec2 screenPos);
};

}  // namespace eng
