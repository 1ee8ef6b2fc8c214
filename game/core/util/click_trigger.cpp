/*
 * Turns pointer events into one of two hooks. The drag listener marks the touch, and the click
 * listener then runs a hook or, after a drag, only clears the mark.
 */
#include "game/core/util/click_trigger.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/state/player_prefs_key.h"

// Invoke refers to StartAfterDelay by its text name, so a rename must change both.
PG_METHODS(ClickTrigger) { PG_METHOD(ClickTrigger, StartAfterDelay); }

void ClickTrigger::OnStart() {
    auto* trigger = GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<eng::EventTrigger>();
    // The listeners hold this checked pointer instead of a raw this, and do nothing when it is
    // empty.
    eng::Ptr<ClickTrigger> self(this);
    trigger->AddListener(eng::EventTriggerType::PointerClick, [self](const eng::PointerEventData&) {
        if (ClickTrigger* t = self.get()) t->OnClick();
    });
    trigger->AddListener(eng::EventTriggerType::Drag, [self](const eng::PointerEventData&) {
        if (ClickTrigger* t = self.get()) t->ismove = true;
    });
    Is_Start_AfterToilet = false;
    Invoke("StartAfterDelay", Delay_Time);
}

void ClickTrigger::OnClick() {
    if (PlayerPrefsKey::IsMouseOverUI() || !Is_Start_AfterToilet || !isActiveAndEnabled()) return;
    if (!ismove) {
        if (ClickIsMove) ClickMoveMethed();
        else ClickMethod();
    }
    // The click that ends a drag is used up here, so the next tap counts again.
    ismove = false;
}

void ClickTrigger::ClickMethod() {
    if (playreactioncollection) playreactioncollection->React();
}
