#include "game/home/kitchen/mouse_zoon.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/product_food.h"

PG_METHODS(MouseZoon) { PG_METHOD(MouseZoon, RefillFood); }

eng::Ptr<MouseZoon> MouseZoon::instance;

namespace {
// The HUD's snack and sleep reward refresh the kitchen's carousel.
const bool kCarouselLinked =
    (HudLinks::SetFoodCarousel([]() -> FoodCarousel* { return MouseZoon::instance.get(); }), true);
}  // namespace

void MouseZoon::OnCreate() { instance = this; }

void MouseZoon::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MouseZoon::OnStart() { StartUp(); }

void MouseZoon::StartUp() {
    CurrentPlayerType = PlayerPrefsKey::GetPlayerType();
    CanEatFood = false;
    Invoke("RefillFood", 1.0f);
}

void MouseZoon::HoldPet(const PetRoomModel& pet) {
    PlayerAnimator = pet.animator;
}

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
    p->DestroyFood();
    p->ProductFoodNow(e.name, e.value, moveTag);
    if (eng::GameObject* badge = panel_foodcountlist[static_cast<size_t>(slot)].get()) {
        badge->SetActive(true);
        if (eng::Transform* count = badge->transform()->Find("CurrentCount"))
            if (auto* text = count->gameObject()->GetComponent<eng::TextMesh>()) text->text = "x" + std::to_string(e.count);
    }
}

void MouseZoon::ChangeFood(int moveTag) {
    const std::vector<FoodEntry> stock = ShownStock();
    const int n = static_cast<int>(stock.size());
    if (n > 3) {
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
    if (buttonleftright) buttonleftright->SetActive(n > 3);
}

void MouseZoon::ButtonLeft() {
    const int n = static_cast<int>(ShownStock().size());
    if (--current_food_tag < 0) current_food_tag = n - 1;
    ChangeFood(1);
}

void MouseZoon::ButtonRight() {
    const int n = static_cast<int>(ShownStock().size());
    if (++current_food_tag > n - 1) current_food_tag = 0;
    ChangeFood(2);
}

void MouseZoon::Fire(const char* trigger, bool both) {
    if (PlayerAnimator) PlayerAnimator->SetTrigger(trigger);
    if (both && PlayerAnimator2) PlayerAnimator2->SetTrigger(trigger);
}

void MouseZoon::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->gameObject()->tag != "Pickup") return;
    CanEatFood = true;
    if (PlayerPrefsKey::GetStateHungerData() < 100 && HasMouthAnimations(CurrentPlayerType)) Fire("Open", true);
}

void MouseZoon::OnTriggerExit(eng::Collider* other) {
    if (!other || other->gameObject()->tag != "Pickup" || !CanEatFood) return;
    // Cleared at any hunger: a full pet's flag left set would eat a later
    // drop anywhere in the room.
    CanEatFood = false;
    if (PlayerPrefsKey::GetStateHungerData() < 100 && HasMouthAnimations(CurrentPlayerType)) Fire("CloseNull", true);
}

void MouseZoon::OnPickUp(eng::GameObject* food) {
    if (!food) return;
    auto* click = food->GetComponent<ClickFoodTrigger>();
    if (click) {
        if (click->Eaten()) return;
        click->MarkEaten();
    }
    CanEatFood = false;
    FoodPos = food->transform()->position().x;
    const std::string name = food->name;
    const float value = click ? click->EatFoodValue : 0.0f;

    // Eating is not undone by a kill: the unit, the needs and the
    // experience are saved together.
    {
        PlayerPrefsKey::SavedSet set;
        PlayerPrefsKey::AddCurrentFood(name, -1, value);
        if (PlayerStateManager* needs = PlayerStateManager::instance.get()) {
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
    food->transform()->SetParent(nullptr);
    food->SetActive(false);
    eng::Destroy(food);
    Invoke("RefillFood", 1.0f);

    if (PlayerAnimator)
        if (auto* sounds = PlayerAnimator->gameObject()->GetComponent<PlayerSoundControl>())
            if (sounds->EatAudio && audiosource) audiosource->PlayOneShot(sounds->EatAudio);
    if (IsTwoPet(CurrentPlayerType)) {
        eng::Animator* first = PlayerAnimator.get();
        eng::Animator* second = PlayerAnimator2.get();
        if (FoodPos >= 1.168f) std::swap(first, second);
        if (first) first->SetTrigger("CloseNull");
        if (second) second->SetTrigger("CloseEat");
    } else if (PlayerAnimator) {
        PlayerAnimator->SetTrigger("CloseEat");
    }
    if (CurrentPlayerType == PlayerType::Cat || CurrentPlayerType == PlayerType::Unicorn) return;
    if (PlayerAnimator) PlayerAnimator->SetFloat("HungryValue", PlayerPrefsKey::GetStateHungerData());
    MoveEnd();
}

void MouseZoon::MoveBegin(eng::Transform* target) { gaze_ = target; }

void MouseZoon::OnUpdate() {
    // The pet turns half-way toward the food it watches.
    if (!gaze_ || !PlayerAnimator) return;
    glm::vec3 to = gaze_->position() - PlayerAnimator->transform()->position();
    to.y = 0;
    if (glm::length(to) < 1e-3f) return;
    const float yaw = glm::degrees(std::atan2(-to.x, -to.z));
    PlayerAnimator->transform()->SetLocalEulerAngles({0, yaw * 0.5f, 0});
}

void MouseZoon::MoveEnd() {
    gaze_ = nullptr;
    if (!PlayerAnimator) return;
    float yaw = 0;
    if (CurrentPlayerType == PlayerType::Parrot) yaw = -30;
    else if (CurrentPlayerType == PlayerType::Unicorn) yaw = 45;
    PlayerAnimator->transform()->SetLocalEulerAngles({0, yaw, 0});
}

void MouseZoon::MoveEndFull() {
    if (CurrentPlayerType != PlayerType::Cat && CurrentPlayerType != PlayerType::Unicorn) Fire("Full", true);
    MoveEnd();
}
