/*
 * Edits one line of text for whichever input holds the shared selection, so at most one field
 * takes typing. OnUpdate gathers the frame's characters and keys into a copy of the value and
 * passes it to SetValue, which applies the length limit, refreshes the label and runs onChange.
 * Return then runs Submit and gives up the selection.
 */
#include "engine/ui/ui_input.h"

#include "engine/core/game_object.h"
#include "engine/data/utf8_text.h"
#include "engine/input/input.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/ui_label.h"

namespace eng {

namespace {
Ptr<UIInput> g_current;

void PopChar(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes of UTF-8 look like 10xxxxxx, so removal goes on until a lead byte is
        // gone. For the bytes C3 A9 both are removed, for plain ASCII just one.
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

UIInput* UIInput::current() { return g_current.get(); }
UIInput* UIInput::selection() { return ui_internal::State().selection.get(); }

bool UIInput::isSelected() const { return ui_internal::State().selection.get() == this; }

void UIInput::SetSelected(bool selected) {
    auto& sel = ui_internal::State().selection;
    if (selected) {
        // The old field is refreshed only after the selection has moved, because UpdateLabel asks
        // isSelected; this is what removes its cursor.
        UIInput* previous = sel.get();
        sel = this;
        if (previous && previous != this) previous->UpdateLabel();
    } else if (sel.get() == this) {
        sel.reset();
    }
    UpdateLabel();
}

void UIInput::SetValue(const std::string& v) {
    // Cut in one pass: a saved value may be megabytes long.
    std::string next = characterLimit > 0 ? v.substr(0, Utf8PrefixBytes(v, static_cast<std::size_t>(characterLimit))) : v;
    // OnUpdate calls this every frame while selected, so an unchanged value must not run onChange.
    // Text cut back to the same value by the limit also stops here.
    if (next == value_) return;
    value_ = std::move(next);
    UpdateLabel();
    // Saved and restored so that a handler which sets another input's value still finds its own in
    // current() afterwards.
    Ptr<UIInput> previous = g_current;
    g_current = this;
    EventDelegate::Execute(onChange, gameObject());
    g_current = previous;
}

void UIInput::Submit() {
    Ptr<UIInput> previous = g_current;
    g_current = this;
    EventDelegate::Execute(onSubmit, gameObject());
    g_current = previous;
}

void UIInput::OnDisable() {
    // Another field's selection is left alone.
    if (isSelected()) ui_internal::State().selection.reset();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    // The cursor bar exists only in the label, never in value_. A selected empty field shows the
    // bar instead of the default text.
    if (isSelected()) l->text = value_ + "|";
    else l->text = value_.empty() ? defaultText : value_;
}

void UIInput::OnUpdate() {
    if (!isSelected()) return;
    const auto& down = InputSystem::Current().keysDown;
    const bool shift = Input::GetKey("left shift") || Input::GetKey("right shift") || Input::GetKey("shift");
    // Working on a copy means several keys in one frame cause a single onChange.
    std::string next = value_;
    // Typed text, control characters left out (backspace and return come as keys).
    for (unsigned char c : InputSystem::Current().inputString)
        if (c >= 0x20 && c != 0x7F) next.push_back(static_cast<char>(c));
    // Letters, digits and space are taken from key presses only when no text input has been seen;
    // otherwise each would be typed twice.
    const bool keysTypeLetters = !InputSystem::Current().textInputSeen;
    bool submit = false;
    for (const auto& [key, pressed] : down) {
        if (!pressed) continue;
        if (key.size() == 1 && keysTypeLetters) {
            char c = key[0];
            if (c >= 'a' && c <= 'z') next.push_back(shift ? static_cast<char>(c - 'a' + 'A') : c);
            else if (c >= '0' && c <= '9') next.push_back(c);
        } else if (key == "space" && keysTypeLetters) {
            next.push_back(' ');
        } else if (key == "backspace") {
            PopChar(next);
        } else if (key == "return" || key == "enter") {
            submit = true;
        }
    }
    SetValue(next);
    if (submit) {
        // An onSubmit handler may destroy this input, so it is touched again only if it still
        // exists. Submit comes after SetValue, so handlers read the final text.
        Ptr<UIInput> self(this);
        Submit();
        if (self) SetSelected(false);
    }
}

}  // namespace eng
