// The kitchen's mouth zone: a trigger volume at the pet's mouth that eats
// the foods dropped or flown into it, and the carousel of three food slots
// that shows the saved food stock. Also the pet's gaze at a dragged food
// (its aim solvers and eyes follow the look target), and the zone's place
// and the look target's rest for each pet kind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

#include <glm/glm.hpp>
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
class AimBoxing;
class ProductFood;
namespace eng {
class AimIK;
}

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
    float FoodPos = 1.168f;                   // x of the last eaten food, in TableFrame
    PlayerType CurrentPlayerType = PlayerType::Puppy;
    eng::Ptr<eng::EyeBlinkRandomizer> eyeRandomiser, eyeRandomiser2;
    eng::Ptr<eng::AimIK> AimIKSet, AimIKSet2;  // taken from the animators' objects at start-up
    eng::Ptr<AimBoxing> AimControl;
    glm::vec3 AimSetPos{0};  // the look target's rest (per kind), in TableFrame
    // The frame the per-kind places are given in (the home's original
    // units); empty: the world.
    eng::Ptr<eng::Transform> TableFrame;

    // Where the zone and the look target go for a kind; a field left unset
    // keeps the scene's placing.
    struct MouthPlace {
        std::optional<float> zoneY;                       // the zone's y
        std::optional<float> sizeX, sizeY;                // of its box collider
        std::optional<glm::vec3> aimSetPos;               // the look target's rest
        std::optional<glm::vec3> foodMovePos;             // FoodMovePos's local position
    };
    static MouthPlace MouthPlaceOf(PlayerType kind);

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
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void ShowEntry(int slot, const FoodEntry& e, int moveTag);
    void ClearSlot(int slot);
    void Fire(const char* trigger, bool both);
    void PlaceForKind();
    void SetEyes(bool follow);
    glm::vec3 ToWorld(const glm::vec3& p) const;
    glm::vec3 FromWorld(const glm::vec3& p) const;
};
