// The rhythm guitar's five strings as the play reads them: held, and
// pressed in this frame. Input sources change them only through
// OnStringChange: KeyboardControl from each string's key, TouchControl from
// touches on the string buttons. At most two strings are held at once.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "game/minigames/puzzle/guitar/song_data.h"

namespace eng {
class GameObject;
}

namespace Guitar {

// The settings of one string button, on the objects "StringButton1" to "StringButton5".
class StringButton : public eng::Component {
    PG_COMPONENT(StringButton, eng::Component)
public:
    eng::Color Color = eng::Color::white;
    std::string Key;  // key name, as eng::Input reads it
};

class ControlInput : public eng::Component {
    PG_COMPONENT(ControlInput, eng::Component)
public:
    static constexpr int NumStrings = kNumStrings;
    static constexpr float kPressedY = 0.16f;
    static constexpr float kReleasedY = -0.06f;

    std::array<bool, NumStrings> ButtonsPressed{};
    std::array<bool, NumStrings> ButtonsJustPressed{};
    std::array<eng::Ptr<eng::GameObject>, NumStrings> StringButtons;

    bool IsButtonPressed(int index) const;
    bool WasButtonJustPressed(int index) const;
    eng::GameObject* GetStringButton(int index) const;
    int GetNumButtonsPressed() const;
    void OnStringChange(int stringIndex, bool pressed);

    // The name of string i's button object.
    static std::string ButtonName(int index) { return "StringButton" + std::to_string(index + 1); }

    void OnStart() override;
    // Clears the just-pressed flags; runs before the input sources.
    void OnUpdate() override;

private:
    static bool Valid(int index) { return index >= 0 && index < NumStrings; }
};

class KeyboardControl : public eng::Component {
    PG_COMPONENT(KeyboardControl, eng::Component)
public:
    std::array<std::string, kNumStrings> StringKeys;
    void OnStart() override;
    void OnUpdate() override;
};

// A string is held while a touch in its moving or stationary phase lies on
// its button. It releases only the strings its own touches left, so strings
// held by keys stay held.
class TouchControl : public eng::Component {
    PG_COMPONENT(TouchControl, eng::Component)
public:
    std::array<bool, kNumStrings> StringChanges{};
    void OnUpdate() override;

private:
    std::array<bool, kNumStrings> marked_{};  // last frame's marks
};

}  // namespace Guitar
