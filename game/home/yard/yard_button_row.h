// A stand-in for the yard's action-button row and its progress bar: shows
// and hides the five buttons and fills the bar as the play items ask. The
// yard's full button control (with its unlocks) replaces it.
#pragma once

#include <vector>

#include "engine/core/ptr.h"
#include "game/core/props/yard_action_buttons.h"

namespace eng {
class GameObject;
class UISprite;
}  // namespace eng

class YardButtonRow : public YardActionButtons {
    PG_COMPONENT(YardButtonRow, YardActionButtons)
public:
    std::vector<eng::Ptr<eng::GameObject>> Buttons;  // action buttons 1..5
    eng::Ptr<eng::GameObject> ProgressBar;           // shown while a timed item runs
    eng::Ptr<eng::UISprite> ProgressFill;
    eng::Ptr<eng::GameObject> Row;   // the buttons' interface root
    eng::Ptr<eng::GameObject> Room;  // the row shows only while this room is open; unset: always

    void HideButton(const std::string& name) override;
    void ShowButton(const std::string& name) override;
    void ShowProgerss() override;
    void HideProgerss() override;
    void SetProgress(float v) override;

    void OnUpdate() override;
};
