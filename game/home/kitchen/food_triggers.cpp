/*
 * Decides whether a tapped or dropped food is accepted and brings it to the mouth zone, whose
 * OnPickUp does the eating. Both ways first ask RefusalOf with freshly read needs, then set
 * taken_, which lives in the click handler and is what the drag handler consults too. A tap either
 * starts the base trigger's reaction, with the food as its object, or flies the food over by
 * tween; a drop in the zone eats at once. The remaining touch handlers pass gaze and refusal calls
 * on to the zone.
 */
#include "game/home/kitchen/food_triggers.h"

#include <vector>

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/home/kitchen/product_food.h"

namespace {
// The carousel keeps a copy of each spawned food (engine/core/clone.h):
// the copy's handlers carry the settings; what they take at their first
// frame they take again.
const bool kClickCopier = eng::RegisterCopier<ClickFoodTrigger>(
    [](const ClickFoodTrigger& from, ClickFoodTrigger& to, const eng::CloneMap& map) {
        // taken_ and eaten_ are left out on purpose of the copy's state: a copy starts untaken
        // even if its source has been accepted or eaten.
        to.playreactioncollection = from.playreactioncollection;
        to.ClickIsMove = from.ClickIsMove;
        to.Delay_Time = from.Delay_Time;
        to.move_target = map.Remap(from.move_target.get());
        to.EatFoodValue = from.EatFoodValue;
    });
const bool kDragCopier = eng::RegisterCopier<TouchMoveFoodTrigger>(
    [](const TouchMoveFoodTrigger& from, TouchMoveFoodTrigger& to, const eng::CloneMap&) {
        to.startposition = from.startposition;
        to.startSet = from.startSet;
    });
}  // namespace

MouseZoon* ClickFoodTrigger::MouthZone() const {
    if (MouseZoon::instance) return MouseZoon::instance.get();
    return move_target ? move_target->gameObject()->GetComponent<MouseZoon>() : nullptr;
}

// True for both kinds of refusal, but only Full gets a visible reply, through the zone.
bool ClickFoodTrigger::RefusedOnTap() {
    const Refusal r = RefusalOf(FoodKindOf(gameObject()->name), SavedNeeds::Read());
    if (r == Refusal::Full)
        if (MouseZoon* zone = MouthZone()) zone->MoveEndFull();
    return r != Refusal::None;
}

void ClickFoodTrigger::ClickMethod() {
    if (taken_ || RefusedOnTap()) return;
    // One reach at a time over every slot.
    std::vector<ProductFood*> slots;
    if (eng::Transform* tray = transform()->parent() ? transform()->parent()->parent() : nullptr)
        slots = tray->gameObject()->GetComponentsInChildren<ProductFood>();
    // A closed slot turns the tap away before taken_ is set, so the same food can be tapped again
    // later.
    for (ProductFood* slot : slots)
        if (!slot->Is_Can_Eat_Food) return;
    taken_ = true;
    if (playreactioncollection) playreactioncollection->interactionObj = gameObject();
    ClickTrigger::ClickMethod();
    for (ProductFood* slot : slots) slot->CloseForTaps(2.0f);
}

void ClickFoodTrigger::ClickMoveMethed() {
    if (taken_ || RefusedOnTap()) return;
    MouseZoon* zone = MouthZone();
    if (!zone) return;
    taken_ = true;
    // Two pets eat side by side, so the food goes 0.4 to a random side of the zone; OnPickUp later
    // reads the food's x to choose which pet eats.
    if (IsTwoPet(PlayerPrefsKey::GetPlayerType())) {
        const float side = eng::Random::Range(0, 2) == 0 ? -0.4f : 0.4f;
        StartRoutine(FlyAndEat(zone->transform()->position() + glm::vec3(side, 0, 0), true));
    } else if (zone->FoodMovePos) {
        StartRoutine(FlyAndEat(zone->FoodMovePos->position(), false));
    } else {
        StartRoutine(FlyAndEat(zone->transform()->position(), false));
    }
}

eng::Routine ClickFoodTrigger::FlyAndEat(glm::vec3 to, bool colliderOn) {
    // An older tween still running on the food would pull against the new move.
    eng::tween::Kill(transform());
    eng::tween::Move(transform(), to, 0.5f);
    // With its collider off the food sets off no trigger on its way. The two-pet flight keeps it
    // on, so the zone can notice the food and open the mouths.
    if (!colliderOn)
        if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
    // The move lasts 0.5 s, so the food has rested 0.1 s at its goal when it is eaten. The zone is
    // looked up again because it may have gone during the wait.
    co_await eng::WaitForSeconds(0.6f);
    if (MouseZoon* zone = MouthZone()) zone->OnPickUp(gameObject());
}

namespace {
// The zone set on the trigger wins over the shared instance, the reverse of
// ClickFoodTrigger::MouthZone.
MouseZoon* Zone(const TouchMoveTrigger& t) { return t.MouthSet ? t.MouthSet.get() : MouseZoon::instance.get(); }
}  // namespace

void TouchMoveFoodTrigger::TouchEndMethed() {
    if (MouseZoon* z = Zone(*this)) z->OnPickUp(gameObject());
}
void TouchMoveFoodTrigger::TouchEndMethed2() {
    if (MouseZoon* z = Zone(*this)) z->MoveEnd();
}
void TouchMoveFoodTrigger::TouchEndFull() {
    if (MouseZoon* z = Zone(*this)) z->MoveEndFull();
}
void TouchMoveFoodTrigger::TouchBeginMethed() {
    if (MouseZoon* z = Zone(*this)) z->MoveBegin(transform());
}

void TouchMoveFoodTrigger::DropInZone() {
    const FoodKind kind = FoodKindOf(gameObject()->name);
    switch (RefusalOf(kind, SavedNeeds::Read())) {
        case Refusal::None:
            // Marked before the pick-up, so that no tap or drag can start on it again.
            if (auto* click = GetComponent<ClickFoodTrigger>()) click->Take();
            TouchEndMethed();
            return;
        case Refusal::Full:
            BackToStart();
            TouchEndFull();
            return;
        case Refusal::Silent:
            // Nothing is eaten, so the food returns to its place; only the hunger syrup also sends
            // the gaze back.
            BackToStart();
            // The all-round syrup leaves the gaze on the food.
            if (kind == FoodKind::SyrupHungry) TouchEndMethed2();
            return;
    }
}

bool TouchMoveFoodTrigger::CanDrag() const {
    // A food without a click handler has no taken mark and can be dragged at any time.
    auto* click = GetComponent<ClickFoodTrigger>();
    return !click || !click->Taken();
}
