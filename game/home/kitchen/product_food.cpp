/*
 * Fills one carousel slot with a live food object and connects it to what will eat it.
 * ProductFoodNow clones the named template under the slot, passes the tap and drag handlers their
 * settings, and aims the slot's first two reactions at the new food. IsCanMove, settled in
 * OnCreate from the saved player type, decides whether the food also needs a grip and an end point
 * copied from the pet's hand. ProductFoodNow does not remove the food already shown, so the slot
 * has to be emptied with DestroyFood first.
 */
#include "game/home/kitchen/product_food.h"

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/pet/player_ik_reaction.h"
#include "game/core/pet/player_reaction.h"
#include "game/home/kitchen/delay_remove_food.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/food_triggers.h"

PG_METHODS(ProductFood) { PG_METHOD(ProductFood, OpenForTaps); }

void ProductFood::CloseForTaps(float seconds) {
    Is_Can_Eat_Food = false;
    // Dropping the pending call makes a second close restart the wait: closed for 2 s and again
    // for 2 s one second later, the slot reopens at 3 s, not at 2 s.
    CancelInvoke("OpenForTaps");
    Invoke("OpenForTaps", seconds);
}

void StockFirstInstallFood() {
    // Each slot's OnCreate comes through here, but the first one clears the flag, so the starter
    // foods are stocked once however many slots there are.
    if (!PlayerPrefsKey::IsFirstInstall()) return;
    PlayerPrefsKey::SavedSet set;
    PlayerPrefsKey::SetIsFirstInstall(false);
    for (const char* name : {"Cake", "Chocolatecake", "Burrito"}) PlayerPrefsKey::AddCurrentFood(name, 1, 5);
    set.Commit();
}

void ProductFood::OnCreate() {
    IsCanMove = IsMouthFed(PlayerPrefsKey::GetPlayerType());
    StockFirstInstallFood();
}

// Only direct children are searched. The copied hand parts also hang under the slot, so the tap
// handler, not the position among the children, marks the food.
eng::GameObject* ProductFood::Food() const {
    for (int i = 0; i < transform()->childCount(); ++i) {
        eng::GameObject* child = transform()->GetChild(i)->gameObject();
        if (child->GetComponent<ClickFoodTrigger>()) return child;
    }
    return nullptr;
}

void ProductFood::DestroyFood() {
    // Destroy waits for the frame's end: take it off the slot now so the
    // next food is the only one Food() finds.
    while (eng::GameObject* old = Food()) {
        // Detaching also ends the loop: a child still attached would be found again on the next
        // pass.
        old->transform()->SetParent(nullptr);
        old->SetActive(false);
        eng::Destroy(old);
    }
}

eng::GameObject* ProductFood::CopyHandPart(const char* name, eng::Transform* parent) const {
    eng::Transform* part = interactionSystem ? interactionSystem->transform()->Find(name) : nullptr;
    if (!part) {
        eng::Log::Warning(std::string("ProductFood: the pet's hand has no ") + name);
        return nullptr;
    }
    eng::GameObject* copy = eng::CloneObject(part->gameObject(), parent);
    if (copy) copy->name = name;
    return copy;
}

void ProductFood::ProductFoodNow(const std::string& name, float value, int moveTag) {
    const bool left = currentleftorright == LeftOrRight::left;
    // A first instance from the template; the slot keeps a copy of it, and
    // the first goes at once.
    eng::GameObject* first = eng::Instantiate(name);
    if (!first) return;  // logged by the template registry
    // A hand-fed pet takes the food by a grip of its own hand, at the food.
    if (!IsCanMove)
        if (eng::GameObject* pivot = CopyHandPart(left ? "Target PivotLeft" : "Target PivotRight", first->transform()))
            pivot->transform()->SetLocalPosition(glm::vec3(0));
    // Cloned only after the grip was attached to the first instance, so the slot's food carries
    // the grip with it.
    eng::GameObject* food = eng::CloneObject(first, transform());
    first->SetActive(false);
    eng::Destroy(first);
    if (!food) return;
    food->name = name;
    food->transform()->SetLocalPosition(ItemPos);
    // Tag 2 starts 2 units to the left and tag 1 the same distance to the right; with ItemPos.x at
    // 0, tag 2 slides from -2 to 0 in 0.3 s. Other tags leave the food at ItemPos at once.
    if (moveTag == 1 || moveTag == 2) {
        const glm::vec3 from = ItemPos + glm::vec3(moveTag == 2 ? -2.0f : 2.0f, 0, 0);
        food->transform()->SetLocalPosition(from);
        eng::tween::LocalMoveX(food->transform(), ItemPos.x, 0.3f);
    }
    if (auto* click = food->GetComponent<ClickFoodTrigger>()) {
        click->EatFoodValue = value;
        click->playreactioncollection = clickreactioncollection;
        click->move_target = move_target;
        click->ClickIsMove = IsCanMove;
    } else {
        eng::Log::Warning("food template " + name + " has no tap handler");
    }
    if (auto* remove = food->GetComponent<DelayRemoveFood>()) remove->move_target = move_target;
    // The slot's first two reactions: the hand reaches for the food, then
    // brings it to the mouth.
    PLayerIkEnterReaction* reach[2] = {nullptr, nullptr};
    // An entry stays null when the collection is too short or the reaction is of another type, so
    // each one is tested before use.
    if (clickreactioncollection)
        for (size_t i = 0; i < 2 && i < clickreactioncollection->reactions.size(); ++i)
            reach[i] = dynamic_cast<PLayerIkEnterReaction*>(clickreactioncollection->reactions[i].get());
    if (reach[0]) {
        reach[0]->interactionObj = food;
        reach[0]->interactionSystem = interactionSystem;
    }
    if (reach[1]) reach[1]->interactionSystem = interactionSystem;
    if (!IsCanMove && (!reach[0] || !reach[1]))
        eng::Log::Warning("ProductFood " + gameObject()->name + ": its reactions must start with two hand reaches");
    if (!IsCanMove) {
        eng::Ptr<eng::GameObject>& end = left ? _interactionobjleftend : _interactionobjrightend;
        // The previous end point goes first, so repeated refills do not pile up copies under the
        // slot.
        if (eng::GameObject* old = end.get()) eng::Destroy(old);
        end = nullptr;
        const char* part = left ? "LeftInteraction" : "RightInteraction";
        if (eng::GameObject* copy = CopyHandPart(part, transform())) {
            // Where the hand brings the food: the part's own place at the mouth.
            const eng::Transform* at = interactionSystem->transform()->Find(part);
            // The copy hangs under the slot, not the hand, so it needs the part's world place and
            // rotation set explicitly.
            copy->transform()->SetPosition(at->position());
            copy->transform()->SetRotation(at->rotation());
            end = copy;
            if (reach[1]) reach[1]->interactionObj = copy;
        }
    }
    if (auto* drag = food->GetComponent<TouchMoveFoodTrigger>()) {
        // Computed from ItemPos, not from the food's present place, which may still be 2 units
        // aside in its slide. With startSet on, the drag handler's OnStart keeps this value.
        drag->startposition = transform()->TransformPoint(ItemPos);
        drag->startSet = true;
    }
}
