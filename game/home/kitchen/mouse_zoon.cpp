/*
 * Runs the pet's mouth in the kitchen: it eats the foods that reach it, steers the gaze and fills
 * the three-slot food carousel from the saved stock. StartUp places the zone for the pet kind and
 * wires the look target before the first refill. After that a food passes from MoveBegin, through
 * the trigger calls that open the mouth, to OnPickUp, which saves the result, plays the eating and
 * asks for a refill. MoveEnd or MoveEndFull lets the gaze go. The carousel is rebuilt from the
 * stock at each change, with current_food_tag as its only position.
 */
#include "game/home/kitchen/mouse_zoon.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/rig/aim_ik.h"
#include "engine/rig/eye_blink.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/home/kitchen/aim_boxing.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/product_food.h"

// StartUp and OnPickUp ask for RefillFood by this name through Invoke, so a rename must change
// those strings too.
PG_METHODS(MouseZoon) { PG_METHOD(MouseZoon, RefillFood); }

eng::Ptr<MouseZoon> MouseZoon::instance;

namespace {
// The HUD's snack and sleep reward refresh the kitchen's carousel.
const bool kCarouselLinked =
    (HudLinks::SetFoodCarousel([]() -> FoodCarousel* { return MouseZoon::instance.get(); }), true);
}  // namespace

void MouseZoon::OnCreate() { instance = this; }

// Cleared only if it still points here, so a zone that has registered since is not lost when an
// older one goes.
void MouseZoon::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MouseZoon::OnStart() { StartUp(); }

// Each row holds the zone's height, the box's width and height, the look target's rest place and
// the local place of FoodMovePos. An empty entry keeps the value already set: Cat changes the box
// height to 0.4 but not the width, and Pig alone moves FoodMovePos.
MouseZoon::MouthPlace MouseZoon::MouthPlaceOf(PlayerType kind) {
    using P = PlayerType;
    const auto aim = [](float x, float y) { return glm::vec3(x, y, 63); };
    switch (kind) {
        case P::Monkey: return {{}, {}, {}, aim(1.124f, -0.57f), {}};
        case P::Puppy: return {-1.3f, {}, {}, aim(1.132f, -0.9f), {}};
        case P::Chick: return {{}, {}, {}, aim(1.12f, -0.8f), {}};
        case P::Mouse: return {{}, {}, {}, aim(1.124f, -1.45f), {}};
        case P::Snake: return {-1.15f, {}, {}, aim(1.1f, -0.6f), {}};
        case P::Rabbit: return {{}, {}, {}, aim(1.124f, -0.87f), {}};
        case P::Sheep: return {-1.389f, {}, {}, aim(1.124f, -0.85f), {}};
        case P::Pig: return {-1.209f, {}, {}, {}, glm::vec3(0, -0.135f, 0)};
        case P::Tiger: return {-1.28f, {}, {}, aim(1.132f, -0.727f), {}};
        case P::Cat: return {-1.339f, {}, 0.4f, aim(1.124f, -0.98f), {}};
        case P::PuppyAndChick: return {-1.427f, 1.6f, 0.4f, aim(1.124f, -1.28f), {}};
        case P::HuskyDog: return {-1.436f, 1.6f, 0.35f, aim(1.124f, -1.17f), {}};
        case P::Dinosaur: return {{}, {}, {}, aim(1.124f, -0.64f), {}};
        case P::Bird: return {-1.23f, {}, {}, aim(1.124f, -0.9f), {}};
        case P::Parrot: return {-1.3f, {}, {}, aim(1.2f, -1.15f), {}};
        case P::Dog: return {-1.3f, {}, {}, aim(1.132f, -0.92f), {}};
        case P::Basset: return {-1.357f, {}, {}, aim(1.1f, -0.9f), {}};
        case P::Unicorn: return {-1.366f, {}, {}, aim(1.06f, -1.25f), {}};
        default: return {};  // Dragon, Pony and Calf stay as placed
    }
}

// Without a TableFrame the table's coordinates are taken as world coordinates, here and in
// FromWorld, so the two stay inverse to each other.
glm::vec3 MouseZoon::ToWorld(const glm::vec3& p) const { return TableFrame ? TableFrame->TransformPoint(p) : p; }

glm::vec3 MouseZoon::FromWorld(const glm::vec3& p) const {
    return TableFrame ? TableFrame->InverseTransformPoint(p) : p;
}

void MouseZoon::PlaceForKind() {
    const MouthPlace place = MouthPlaceOf(CurrentPlayerType);
    if (place.zoneY) {
        // Only the height is replaced, and it is measured in the table's frame, so the position
        // goes there and back, with x and z kept.
        glm::vec3 at = FromWorld(transform()->position());
        at.y = *place.zoneY;
        transform()->SetPosition(ToWorld(at));
    }
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) {
        if (place.sizeX) box->size.x = *place.sizeX;
        if (place.sizeY) box->size.y = *place.sizeY;
    }
    if (place.aimSetPos) AimSetPos = *place.aimSetPos;
    if (place.foodMovePos && FoodMovePos) FoodMovePos->SetLocalPosition(*place.foodMovePos);
}

void MouseZoon::StartUp() {
    CurrentPlayerType = PlayerPrefsKey::GetPlayerType();
    CanEatFood = false;
    // Must run before the look target is placed, because it may rewrite AimSetPos, from which
    // DefaultPos is worked out.
    PlaceForKind();
    if (AimBoxing* look = AimControl.get()) {
        look->DefaultPos = ToWorld(AimSetPos);
        look->transform()->SetPosition(look->DefaultPos);
    }
    AimIKSet = PlayerAnimator ? PlayerAnimator->gameObject()->GetComponent<eng::AimIK>() : nullptr;
    // Without a second animator AimIKSet2 keeps what it had; the first solver is looked up anew
    // and may become null.
    if (PlayerAnimator2) AimIKSet2 = PlayerAnimator2->gameObject()->GetComponent<eng::AimIK>();
    if (AimBoxing* look = AimControl.get()) {
        look->aimIK = AimIKSet;
        look->aimIK2 = AimIKSet2;
    }
    for (eng::EyeBlinkRandomizer* eyes : {eyeRandomiser.get(), eyeRandomiser2.get()})
        if (eyes && AimControl) eyes->lookTarget = AimControl->transform();
    Invoke("RefillFood", 1.0f);
}

// Replaces the first pet's parts only; the second animator, solver and eyes stay. A swap without
// an animator or model leaves null here, which the users of these fields check for. AimBoxing
// fetches its own solver in its own HoldPet.
void MouseZoon::HoldPet(const PetRoomModel& pet) {
    PlayerAnimator = pet.animator;
    eyeRandomiser = pet.model ? pet.model->GetComponentInChildren<eng::EyeBlinkRandomizer>(true) : nullptr;
    AimIKSet = pet.animator ? pet.animator->gameObject()->GetComponent<eng::AimIK>() : nullptr;
    if (eyeRandomiser && AimControl) eyeRandomiser->lookTarget = AimControl->transform();
}

// Keeps the saved order but leaves out entries that cannot be parsed or have no template. Carousel
// positions count in this list, not in the saved one: five saved entries with one unknown name
// give four positions.
std::vector<FoodEntry> MouseZoon::ShownStock() {
    std::vector<FoodEntry> shown;
    const std::vector<std::string> saved = PlayerPrefsKey::GetCurrentFood();
    for (size_t i = 0; i < saved.size(); ++i) {
        auto e = ParseFoodEntry(saved[i]);
        if (!e) continue;  // the stock's reader logs malformed entries
        if (!eng::Templates::Has(e->name)) {
            eng::Log::Warning("food stock entry " + std::to_string(i) + ": no food named " + e->name + "; skipped");
            continue;
        }
        shown.push_back(*e);
    }
    return shown;
}

// The slot is not range checked; callers pass 0 to 2, and both lists need an element for it.
void MouseZoon::ClearSlot(int slot) {
    if (ProductFood* p = productfoods[static_cast<size_t>(slot)].get()) p->DestroyFood();
    if (eng::GameObject* badge = panel_foodcountlist[static_cast<size_t>(slot)].get()) badge->SetActive(false);
}

void MouseZoon::ShowEntry(int slot, const FoodEntry& e, int moveTag) {
    ProductFood* p = productfoods[static_cast<size_t>(slot)].get();
    if (!p) {
        eng::Log::Warning("kitchen carousel: slot " + std::to_string(slot) + " missing");
        return;
    }
    // The old food goes first, so a slot does not hold two.
    p->DestroyFood();
    p->ProductFoodNow(e.name, e.value, moveTag);
    if (eng::GameObject* badge = panel_foodcountlist[static_cast<size_t>(slot)].get()) {
        badge->SetActive(true);
        if (eng::Transform* count = badge->transform()->Find("CurrentCount"))
            if (auto* text = count->gameObject()->GetComponent<eng::TextMesh>()) text->text = "x" + std::to_string(e.count);
    }
}

// With more than three kinds the slots are a window on a ring, with the current one in the middle:
// for five kinds and tag 0 they show 4, 0 and 1. With three or fewer, the foods fill the slots
// from the left, the rest are emptied and the tag is not used.
void MouseZoon::ChangeFood(int moveTag) {
    const std::vector<FoodEntry> stock = ShownStock();
    const int n = static_cast<int>(stock.size());
    if (n > 3) {
        // The stock may have shrunk since the tag was set: with tag 4 and four kinds left, the tag
        // goes back to 0. This must come before the tag is used as an index.
        if (current_food_tag < 0) current_food_tag = n - 1;
        if (current_food_tag > n - 1) current_food_tag = 0;
        const int cur = current_food_tag;
        ShowEntry(0, stock[static_cast<size_t>(cur == 0 ? n - 1 : cur - 1)], moveTag);
        ShowEntry(1, stock[static_cast<size_t>(cur)], moveTag);
        ShowEntry(2, stock[static_cast<size_t>(cur == n - 1 ? 0 : cur + 1)], moveTag);
    } else {
        for (int p = 0; p < 3; ++p) {
            if (p < n) ShowEntry(p, stock[static_cast<size_t>(p)], moveTag);
            else ClearSlot(p);
        }
    }
    if (buttonfoodadd) buttonfoodadd->SetActive(n <= 0);
    // Three or fewer foods are all visible at once, so there is nothing to turn.
    if (buttonleftright) buttonleftright->SetActive(n > 3);
}

void MouseZoon::ButtonLeft() {
    const int n = static_cast<int>(ShownStock().size());
    // Steps back round the ring, from 0 to 4 for five kinds. An empty stock leaves -1, which
    // ChangeFood lifts before it indexes by the tag.
    if (--current_food_tag < 0) current_food_tag = n - 1;
    ChangeFood(1);
}

void MouseZoon::ButtonRight() {
    const int n = static_cast<int>(ShownStock().size());
    // Steps forward round the ring, from 4 to 0 for five kinds.
    if (++current_food_tag > n - 1) current_food_tag = 0;
    ChangeFood(2);
}

void MouseZoon::Fire(const char* trigger, bool both) {
    if (PlayerAnimator) PlayerAnimator->SetTrigger(trigger);
    if (both && PlayerAnimator2) PlayerAnimator2->SetTrigger(trigger);
}

void MouseZoon::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->gameObject()->tag != "Pickup") return;
    // Set at any hunger, while the mouth opens only below 100 and only for kinds that have the
    // animation.
    CanEatFood = true;
    if (PlayerPrefsKey::GetStateHungerData() < 100 && HasMouthAnimations(CurrentPlayerType)) Fire("Open", true);
}

void MouseZoon::OnTriggerExit(eng::Collider* other) {
    // OnPickUp clears CanEatFood, so an eaten food that leaves the zone does not play CloseNull
    // over the eating.
    if (!other || other->gameObject()->tag != "Pickup" || !CanEatFood) return;
    // Cleared at any hunger: a full pet's flag left set would eat a later
    // drop anywhere in the room.
    CanEatFood = false;
    if (PlayerPrefsKey::GetStateHungerData() < 100 && HasMouthAnimations(CurrentPlayerType)) Fire("CloseNull", true);
}

// Tap flights, drops and the hand's delayed pick-up all end here. The eaten mark makes a second
// call for the same food do nothing, so one unit is not charged twice. A food without a click
// handler has no such mark and counts with value 0.
void MouseZoon::OnPickUp(eng::GameObject* food) {
    if (!food) return;
    auto* click = food->GetComponent<ClickFoodTrigger>();
    if (click) {
        if (click->Eaten()) return;
        click->MarkEaten();
    }
    // Cleared before the food is detached and hidden below, so a trigger exit that this causes is
    // ignored.
    CanEatFood = false;
    // The two pets' sides part at x 1.168 of the table's frame.
    FoodPos = FromWorld(food->transform()->position()).x;
    const std::string name = food->name;
    const float value = click ? click->EatFoodValue : 0.0f;

    // Eating is not undone by a kill: the unit, the needs and the
    // experience are saved together.
    {
        // Opened before the first write and committed after the last, so the stock and the needs
        // belong to one save.
        PlayerPrefsKey::SavedSet set;
        PlayerPrefsKey::AddCurrentFood(name, -1, value);
        if (PlayerStateManager* needs = PlayerStateManager::instance.get()) {
            // Steps of 100 span the whole scale that RefusalOf works with. SyrupEnergy raises
            // sleep alone, although it is hunger that decides whether it is refused.
            switch (FoodKindOf(name)) {
                case FoodKind::SyrupRecoverAll:
                    needs->ChangeValueHunger(100, true);
                    needs->ChangeValueClean(100, true);
                    needs->ChangeValueHappy(100, true);
                    needs->ChangeValueIntelligence(100, true);
                    needs->ChangeValueSleep(100, true);
                    break;
                case FoodKind::SyrupEnergy: needs->ChangeValueSleep(100, true); break;
                case FoodKind::SyrupHungry: needs->ChangeValueHunger(-100, true); break;
                case FoodKind::Ordinary: needs->ChangeValueHunger(value, true); break;
            }
        }
        set.Commit();
    }
    // Detached and hidden ahead of Destroy, so the slot and the view no longer have it.
    food->transform()->SetParent(nullptr);
    food->SetActive(false);
    eng::Destroy(food);
    Invoke("RefillFood", 1.0f);

    if (PlayerAnimator)
        if (auto* sounds = PlayerAnimator->gameObject()->GetComponent<PlayerSoundControl>())
            if (sounds->EatAudio && audiosource) audiosource->PlayOneShot(sounds->EatAudio);
    // One pet eats while the other closes an empty mouth. Unswapped, the second animator eats; at
    // 1.168 or more the first does. A food at x 1.3 thus feeds PlayerAnimator, one at 0.9
    // PlayerAnimator2.
    if (IsTwoPet(CurrentPlayerType)) {
        eng::Animator* first = PlayerAnimator.get();
        eng::Animator* second = PlayerAnimator2.get();
        if (FoodPos >= 1.168f) std::swap(first, second);
        if (first) first->SetTrigger("CloseNull");
        if (second) second->SetTrigger("CloseEat");
    } else if (PlayerAnimator) {
        PlayerAnimator->SetTrigger("CloseEat");
    }
    // These two kinds have no HungryValue to set, so they leave here.
    if (CurrentPlayerType == PlayerType::Cat || CurrentPlayerType == PlayerType::Unicorn) return;
    // Read after the needs have changed, so the animator gets the hunger that follows the meal.
    if (PlayerAnimator) PlayerAnimator->SetFloat("HungryValue", PlayerPrefsKey::GetStateHungerData());
    MoveEnd();
}

void MouseZoon::SetEyes(bool follow) {
    for (eng::EyeBlinkRandomizer* eyes : {eyeRandomiser.get(), eyeRandomiser2.get()}) {
        if (!eyes) continue;
        eyes->trackBehind = follow;
        eyes->targetAffinity = follow;
        eyes->rangeOfMotion = follow ? 100.0f : 50.0f;
    }
}

// Undoes what AimBoxing::Hide switched off: the look target and both solvers must be on again for
// the gaze to follow. IsBack has to be cleared, since AimBoxing tests it before TargetPos and
// would go on easing to its rest place.
void MouseZoon::MoveBegin(eng::Transform* target) {
    if (AimBoxing* look = AimControl.get()) {
        look->IsBack = false;
        look->SetEnabled(true);
        look->TargetPos = target;
    }
    for (eng::AimIK* ik : {AimIKSet.get(), AimIKSet2.get()})
        if (ik) ik->SetEnabled(true);
    SetEyes(true);
}

// Only starts the way back. The solvers stay on until AimBoxing is within 0.01 of DefaultPos and
// hides itself, so the head turns back smoothly; from a distance of 1 that takes about 0.9 s.
// TargetPos may stay set, as it is not read while IsBack holds.
void MouseZoon::MoveEnd() {
    if (AimBoxing* look = AimControl.get()) look->IsBack = true;
    SetEyes(false);
    if (!PlayerAnimator) return;
    // Puts the first pet's model back to its resting turn, which is not 0 for Parrot and Unicorn.
    float yaw = 0;
    if (CurrentPlayerType == PlayerType::Parrot) yaw = -30;
    else if (CurrentPlayerType == PlayerType::Unicorn) yaw = 45;
    PlayerAnimator->transform()->SetLocalEulerAngles({0, yaw, 0});
}

// The reply to a food refused as Full, from a tap or a drop: both pets show it where the kind has
// the animation, and the gaze is let go for every kind.
void MouseZoon::MoveEndFull() {
    if (CurrentPlayerType != PlayerType::Cat && CurrentPlayerType != PlayerType::Unicorn) Fire("Full", true);
    MoveEnd();
}
