/*
 * Turns keys and touches into the held and just-pressed state of the guitar strings. Both input
 * sources go through OnStringChange, which enforces the limit on held strings and moves the
 * button's paddle and light to match. ControlInput clears the just-pressed flags before the
 * sources set them, so a press can be read for the rest of that frame.
 */
#include "game/minigames/puzzle/guitar/control_input.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace Guitar {

namespace {
void SetPaddleY(eng::GameObject* button, float y) {
    if (!button) return;
    if (eng::Transform* paddle = button->transform()->Find("Paddle")) {
        glm::vec3 p = paddle->position();
        // Only the height changes, and it is a world position, not one relative to the button.
        p.y = y;
        paddle->SetPosition(p);
    }
}
void SetLight(eng::GameObject* button, bool on) {
    if (!button) return;
    if (eng::Transform* light = button->transform()->Find("Light"))
        if (auto* l = light->gameObject()->GetComponent<eng::Light>()) l->SetEnabled(on);
}
}  // namespace

bool ControlInput::IsButtonPressed(int index) const { return Valid(index) && ButtonsPressed[index]; }
bool ControlInput::WasButtonJustPressed(int index) const { return Valid(index) && ButtonsJustPressed[index]; }
eng::GameObject* ControlInput::GetStringButton(int index) const {
    return Valid(index) ? StringButtons[index].get() : nullptr;
}

int ControlInput::GetNumButtonsPressed() const {
    int n = 0;
    for (bool held : ButtonsPressed) n += held ? 1 : 0;
    return n;
}

void ControlInput::OnStringChange(int i, bool pressed) {
    // Repeating the current state does nothing, so a source may report a held string again without
    // marking it as just pressed.
    if (!Valid(i) || ButtonsPressed[i] == pressed) return;
    // A refused press leaves no trace: flags, light and paddle stay as they were. The sources try
    // again while the key or touch is held, so the string goes down once one of the other two is
    // released.
    if (pressed && GetNumButtonsPressed() >= 2) return;  // two strings at most
    ButtonsPressed[i] = pressed;
    if (pressed) ButtonsJustPressed[i] = true;
    SetLight(StringButtons[i].get(), pressed);
    SetPaddleY(StringButtons[i].get(), pressed ? kPressedY : kReleasedY);
}

void ControlInput::OnStart() {
    for (int i = 0; i < NumStrings; ++i) StringButtons[i] = eng::GameObject::Find(ButtonName(i));
    ButtonsPressed.fill(false);
    ButtonsJustPressed.fill(false);
}

void ControlInput::OnUpdate() { ButtonsJustPressed.fill(false); }

void KeyboardControl::OnStart() {
    for (int i = 0; i < kNumStrings; ++i) {
        eng::GameObject* go = eng::GameObject::Find(ControlInput::ButtonName(i));
        const auto* button = go ? go->GetComponent<StringButton>() : nullptr;
        // A string without a button object or settings gets an empty key, which OnUpdate skips.
        StringKeys[i] = button ? button->Key : "";
    }
}

void KeyboardControl::OnUpdate() {
    auto* input = GetComponent<ControlInput>();
    if (!input) return;
    for (int i = 0; i < kNumStrings; ++i) {
        const std::string& key = StringKeys[i];
        if (key.empty()) continue;
        if (eng::Input::GetKeyDown(key)) input->OnStringChange(i, true);
        else if (eng::Input::GetKeyUp(key)) input->OnStringChange(i, false);
        else if (eng::Input::GetKey(key) && !input->IsButtonPressed(i)) input->OnStringChange(i, true);
    }
}

void TouchControl::OnUpdate() {
    auto* input = GetComponent<ControlInput>();
    eng::Camera* camera = eng::Camera::main();
    if (!input) return;
    // The marks are rebuilt each frame. Without a main camera no string is marked, so those marked
    // in the last frame are released below.
    StringChanges.fill(false);
    for (int t = 0; camera && t < eng::Input::touchCount(); ++t) {
        const eng::Touch touch = eng::Input::GetTouch(t);
        if (touch.phase != eng::TouchPhase::Moved && touch.phase != eng::TouchPhase::Stationary) continue;
        const eng::Ray ray = camera->ScreenPointToRay(touch.position);
        // All hits along the ray are checked, so an object in front of a button does not block it,
        // and one touch can mark several strings.
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(ray)) {
            for (int i = 0; i < kNumStrings; ++i)
                if (hit.gameObject && hit.gameObject == input->GetStringButton(i)) StringChanges[i] = true;
        }
    }
    // A press is sent only while the string is not held, and a release only when a touch marked it
    // in the last frame. A finger sliding from one button to another therefore releases the first
    // string and presses the second.
    for (int i = 0; i < kNumStrings; ++i) {
        if (StringChanges[i] && !input->IsButtonPressed(i)) input->OnStringChange(i, true);
        else if (!StringChanges[i] && marked_[i]) input->OnStringChange(i, false);
        marked_[i] = StringChanges[i];
    }
}

}  // namespace Guitar
