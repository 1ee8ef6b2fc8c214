// The kitchen's mouth zone: a trigger volume at the pet's mouth that eats
// the foods dropped or flown into it, and the carousel of three food slots
// that shows the saved food stock. Also the pet's gaze at a dragged food.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/pet_room_links.h"
#include "game/core/pet/player_type.h"
#include "game/core/state/food_entry.h"
#include "game/home/hud/hud_links.h"

namespace eng {
class Animator;
class AudioSource;
class Collider;
class EyeBlinkRandomizer;
class GameObject;
class Transform;
}  // namespace eng
class ProductFood;

class MouseZoon : public eng::Component, public FoodCarousel, public PetModelHolder {
    PG_COMPONENT(MouseZoon, eng::Component)
public:
    static eng::Ptr<MouseZoon> instance;

    std::array<eng::Ptr<ProductFood>, 3> productfoods;  // 0 left, 1 middle, 2 right
    // Count badge per slot; each has a child "CurrentCount" with a text.
    std::array<eng::Ptr<eng::GameObject>, 3> panel_foodcountlist;
    eng::Ptr<eng::GameObject> buttonfoodadd;    // shown while the stock is empty
    eng::Ptr<eng::GameObject> buttonleftright;  // the arrows, shown past 3 entries
    int current_food_tag = 0;                   // stock index of the middle slot
    eng::Ptr<eng::AudioSource> audiosource;     // plays the eat sound
    eng::Ptr<eng::Animator> PlayerAnimator;
    eng::Ptr<eng::Animator> PlayerAnimator2;  // the second pet of a two-pet kind
    eng::Ptr<eng::Transform> FoodMovePos;     // where a tapped food flies
    bool CanEatFood = false;                  // a food is inside the zone
    float FoodPos = 1.168f;                   // world x of the last eaten food
    PlayerType CurrentPlayerType = PlayerType::Puppy;

    // Start-up: runs before the first frame and whenever the HUD or the shop
    // asks (Rebuild); the carousel refills a second later.
    void StartUp();
    void Rebuild() override { StartUp(); }
    void HoldPet(const PetRoomModel& pet) override;

    // Eats the food: one unit off the stock and the needs, in one saved set.
    // A food already eaten is not eaten again.
    void OnPickUp(eng::GameObject* food);
    void MoveBegin(eng::Transform* target);
    void MoveEnd();
    void MoveEndFull();

    void ChangeFood(int moveTag);
    void ButtonLeft();
    void ButtonRight();
    void RefillFood() { ChangeFood(3); }

    // The stock entries the carousel can show: well-formed and of a food
    // the build has (the others are logged and skipped).
    static std::vector<FoodEntry> ShownStock();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void ShowEntry(int slot, const FoodEntry& e, int moveTag);
    void ClearSlot(int slot);
    void Fire(const char* trigger, bool both);
    eng::Ptr<eng::Transform> gaze_;  // the food the pet watches
};
