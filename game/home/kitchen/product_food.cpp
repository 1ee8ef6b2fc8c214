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
    CancelInvoke("OpenForTaps");
    Invoke("OpenForTaps", seconds);
}

void StockFirstInstallFood() {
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
        old->transform()->SetParent(nullptr);
        old->SetActive(false);
        eng::Destroy(old);
    }
}

void ProductFood::ProductFoodNow(const std::string& name, float value, int moveTag) {
    // A first instance from the template; the slot keeps a copy of it, and
    // the first goes at once.
    eng::GameObject* first = eng::Instantiate(name);
    if (!first) return;  // logged by the template registry
    eng::GameObject* food = eng::CloneObject(first, transform());
    first->SetActive(false);
    eng::Destroy(first);
    if (!food) return;
    food->name = name;
    food->transform()->SetLocalPosition(ItemPos);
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
    // The slot's first reaction reaches for the food it shows.
    if (clickreactioncollection && !clickreactioncollection->reactions.empty())
        if (auto* reach = dynamic_cast<PLayerIkEnterReaction*>(clickreactioncollection->reactions.front().get())) {
            reach->interactionObj = food;
            reach->interactionSystem = interactionSystem;
        }
    if (auto* drag = food->GetComponent<TouchMoveFoodTrigger>()) {
        drag->startposition = transform()->TransformPoint(ItemPos);
        drag->startSet = true;
    }
}
