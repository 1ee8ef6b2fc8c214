/*
 * Turns pointer events into press, held and release callbacks around one flag, held_. Pointer up
 * and disabling both end in Release, and the flag decides which of them really lets go.
 */
#include "game/walk/machines/drive_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"

void DriveButton::OnStart() {
    auto* relay = GetComponent<eng::EventTrigger>();
    if (!relay) relay = gameObject()->AddComponent<eng::EventTrigger>();
    relay->AddListener(eng::EventTriggerType::PointerDown, [this](const eng::PointerEventData&) { Press(); });
    relay->AddListener(eng::EventTriggerType::PointerUp, [this](const eng::PointerEventData&) { Release(); });
}

void DriveButton::Press() {
    held_ = true;
    if (onPress) onPress();
}

void DriveButton::Release() {
    // A pointer up that arrives after disabling has already let go stops here, so onRelease runs
    // once per press.
    if (!held_) return;
    held_ = false;
    if (onRelease) onRelease();
}

void DriveButton::OnUpdate() {
    if (held_ && onHeld) onHeld();
}

// A panel hidden under a held finger lets go of the button.
void DriveButton::OnDisable() { Release(); }
