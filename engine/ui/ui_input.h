// UIInput: a text field of the retained-mode toolkit. A click selects it;
// while selected, the window's typed text (any UTF-8) goes into its value,
// Backspace removes a character and Return submits: the onSubmit list
// runs and the field is deselected. Its label shows the value, the default
// text while empty and not selected, and a caret while selected. A press
// anywhere else deselects it. Without typed text from the window (headless
// runs), letter, digit and space keys type (shift for capitals).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class UILabel;

class UIInput : public Component, public PointerHandler {
    PG_COMPONENT(UIInput, Component)
public:
    Ptr<UILabel> label;
    std::string defaultText;
    int characterLimit = 0;  // 0: no limit (counted in characters)
    std::vector<EventDelegate> onSubmit;
    std::vector<EventDelegate> onChange;

    const std::string& value() const { return value_; }
    // Runs onChange when the value changes.
    void SetValue(const std::string& v);
    bool isSelected() const;
    void SetSelected(bool selected);
    void Submit();

    // The field whose onSubmit / onChange list is running, or null.
    static UIInput* current();
    // The selected field, or null.
    static UIInput* selection();

    void OnEnable() override { UpdateLabel(); }
    void OnStart() override { UpdateLabel(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEventData&) override { SetSelected(true); }

private:
    void UpdateLabel();
    std::string value_;
};

}  // namespace eng
