/*
 * Shows and hides the yard's action buttons and progress bar on request from play items, and
 * matches the row's visibility to its room every frame. Unset objects are skipped, and an object
 * already in the wanted state is not switched again.
 */
#include "game/home/yard/yard_button_row.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"

namespace {
void Show(const eng::Ptr<eng::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void YardButtonRow::HideButton(const std::string& name) {
    // This name hides just the fifth button, index 4, and leaves the others as they are.
    if (name == "Item5_1") {
        if (Buttons.size() >= 5) Show(Buttons[4], false);
        return;
    }
    // "Item5" keeps the fifth button for the lightning's further presses.
    const bool keepFifth = name == "Item5";
    for (size_t i = 0; i < Buttons.size(); ++i) Show(Buttons[i], keepFifth && i == 4);
}

void YardButtonRow::ShowButton(const std::string&) {
    for (const auto& b : Buttons) Show(b, true);
}

void YardButtonRow::ShowProgerss() {
    Show(ProgressBar, true);
    // The bar always appears full, whatever value it last held.
    SetProgress(1);
}

void YardButtonRow::HideProgerss() { Show(ProgressBar, false); }

void YardButtonRow::SetProgress(float v) {
    if (ProgressFill) ProgressFill->fillAmount = std::clamp(v, 0.0f, 1.0f);
}

void YardButtonRow::OnUpdate() {
    if (Room) Show(Row, Room->activeInHierarchy());
}
