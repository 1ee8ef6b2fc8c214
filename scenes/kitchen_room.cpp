#include "scenes/kitchen_room.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/event_trigger.h"
#include "engine/rig/eye_blink.h"
#include "engine/rig/hand_poser.h"
#include "engine/rig/interaction.h"
#include "game/core/pet/player_ik_reaction.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/kitchen/aim_boxing.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/home/kitchen/product_food.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;


// An arrow of the carousel: a tap scrolls the stock.
void Arrow(Transform* parent, MouseZoon* zone, float x, const char* label, bool left) {
    GameObject* go = placeholder::Shape(parent, eng::PrimitiveType::Cube, left ? "ButtonLeft" : "ButtonRight",
                                        {x, 0, 0}, {0.16f, 0.22f, 0.05f}, Color(0.95f, 0.75f, 0.3f));
    go->AddComponent<eng::BoxCollider>();
    KitchenText(go->transform(), "Label", {0, 0, -0.6f}, label, 0.016f / 0.16f, Color(0.2f, 0.15f, 0.1f));
    eng::Ptr<MouseZoon> target(zone);
    go->AddComponent<eng::EventTrigger>()->AddListener(eng::EventTriggerType::PointerClick,
                                                        [target, left](const eng::PointerEventData&) {
                                                            if (!target) return;
                                                            if (left) target->ButtonLeft();
                                                            else target->ButtonRight();
                                                        });
}

// A paw of a hand-fed pet: a ball with three fingers on joints, which its
// poser curls round what the paw holds.
constexpr const char* kFingers[] = {"FingerOuter", "FingerInner", "Thumb"};

glm::vec3 FingerPlace(int i, float side) { return {(0.07f - 0.07f * static_cast<float>(i)) * side, 0.07f, -0.08f}; }

GameObject* Paw(Transform* model, const char* name, float side, Color color) {
    GameObject* paw = GameObject::Create(name, model);
    paw->transform()->SetLocalPosition({0.55f * side, 0.95f, -0.25f});
    placeholder::Shape(paw->transform(), eng::PrimitiveType::Sphere, "Look", glm::vec3(0), glm::vec3(0.22f), color);
    for (int i = 0; i < 3; ++i) {
        GameObject* joint = GameObject::Create(kFingers[i], paw->transform());
        joint->transform()->SetLocalPosition(FingerPlace(i, side));
        placeholder::Shape(joint->transform(), eng::PrimitiveType::Cube, "Look", {0, 0.07f, 0}, {0.05f, 0.15f, 0.05f},
                           color * 0.8f);
    }
    paw->AddComponent<eng::HandPoser>();
    return paw;
}

// How a paw holds a food: the fingers bent in round it. Matched to the paw
// by the finger names.
void Grip(Transform* system, const char* name, eng::FullBodyBipedEffector hand) {
    GameObject* pivot = GameObject::Create(name, system);
    pivot->AddComponent<eng::InteractionTarget>()->effectorType = hand;
    const float side = hand == eng::FullBodyBipedEffector::LeftHand ? -1.0f : 1.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject* joint = GameObject::Create(kFingers[i], pivot->transform());
        joint->transform()->SetLocalPosition(FingerPlace(i, side));
        joint->transform()->SetLocalEulerAngles({i == 2 ? 70.0f : -75.0f, 0, 0});
    }
}

// Where a paw brings its food: just in front of the mouth, on its side.
void HandToMouth(Transform* system, const char* name, float side) {
    GameObject* end = GameObject::Create(name, system);
    end->transform()->SetLocalPosition({0.1f * side, 1.3f, -0.55f});
    auto* target = end->AddComponent<eng::InteractionObject>();
    target->reachTime = 0.5f;
    target->holdTime = 0.6f;
}

// A hand-fed pet's two paws and the parts the slots copy: the grips a food
// gets and the places at the mouth the paws bring it to.
eng::InteractionSystem* PetHands(GameObject* petRoot) {
    auto* animator = petRoot ? petRoot->GetComponentInChildren<eng::Animator>(true) : nullptr;
    if (!animator || IsMouthFed(PlayerPrefsKey::GetPlayerType())) return nullptr;
    Transform* model = animator->transform();
    const Color fur(0.75f, 0.55f, 0.35f);
    auto* system = model->gameObject()->AddComponent<eng::InteractionSystem>();
    system->effectors.push_back({eng::FullBodyBipedEffector::LeftHand, Paw(model, "HandLeft", -1, fur)->transform()});
    system->effectors.push_back({eng::FullBodyBipedEffector::RightHand, Paw(model, "HandRight", 1, fur)->transform()});
    Grip(model, "Target PivotLeft", eng::FullBodyBipedEffector::LeftHand);
    Grip(model, "Target PivotRight", eng::FullBodyBipedEffector::RightHand);
    HandToMouth(model, "LeftInteraction", -1);
    HandToMouth(model, "RightInteraction", 1);
    return system;
}

// A slot's two reaches: the paw takes the food, and a moment after it has
// it, brings it to the mouth.
void SlotReactions(ProductFood* slot, PLayerReactionCollection* reactions) {
    const auto hand = slot->currentleftorright == ProductFood::LeftOrRight::left ? eng::FullBodyBipedEffector::LeftHand
                                                                                : eng::FullBodyBipedEffector::RightHand;
    for (const float delay : {0.0f, 0.7f}) {
        auto reach = std::make_shared<PLayerIkEnterReaction>();
        reach->delay = delay;
        reach->effect_type = hand;
        reactions->reactions.push_back(reach);
    }
}

}  // namespace

eng::TextMesh* KitchenText(eng::Transform* parent, const char* name, glm::vec3 pos, const std::string& text, float size,
                    Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = color;
    return mesh;
}

MouseZoon* BuildKitchenFeeding(Transform* room, GameObject* petRoot) {
    // The zone sits at the pet's mouth and reaches forward to the tray's
    // depth, where a dragged food stays; a tapped food flies just in front of
    // the mouth.
    GameObject* zoneObj = GameObject::Create("MouseZoon", room);
    zoneObj->transform()->SetLocalPosition({0, 1.3f, -0.55f});
    auto* box = zoneObj->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {1.0f, 1.2f, 1.8f};
    box->center = {0, 0.1f, -0.9f};
    zoneObj->AddComponent<eng::Rigidbody>()->isKinematic = true;
    auto* zone = zoneObj->AddComponent<MouseZoon>();
    auto* source = zoneObj->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    zone->audiosource = source;
    GameObject* flyTo = GameObject::Create("FoodMovePos", zoneObj->transform());
    flyTo->transform()->SetLocalPosition({0, 0, -0.1f});
    zone->FoodMovePos = flyTo->transform();
    if (petRoot) zone->PlayerAnimator = petRoot->GetComponentInChildren<eng::Animator>(true);
    if (petRoot) zone->eyeRandomiser = petRoot->GetComponentInChildren<eng::EyeBlinkRandomizer>(true);
    // The per-kind places are in the home's original units: this frame puts
    // the Puppy's zone at the mouth and its look target in front of the face.
    GameObject* frame = GameObject::Create("MouthTableFrame", room);
    frame->transform()->SetLocalPosition({-1.132f, 2.6f, -64.5f});
    zone->TableFrame = frame->transform();
    GameObject* look = GameObject::Create("AimControl", room);
    auto* aim = look->AddComponent<AimBoxing>();
    aim->SetEnabled(false);
    if (petRoot) aim->pin = petRoot->transform()->Find("PunchPin");
    zone->AimControl = aim;
    eng::InteractionSystem* hand = PetHands(petRoot);

    // The three slots on a low tray in front of the pet, a count under
    // each; the tray keeps left of the HUD's button column.
    GameObject* tray = GameObject::Create("FoodSlots", room);
    tray->transform()->SetLocalPosition({-0.22f, 0.5f, -1.5f});
    placeholder::Shape(tray->transform(), eng::PrimitiveType::Cube, "Tray", {0, -0.16f, 0}, {2.0f, 0.05f, 0.5f},
                       Color(0.55f, 0.38f, 0.25f));
    for (int i = 0; i < 3; ++i) {
        const float x = 0.55f * static_cast<float>(i - 1);  // slot 0 on the player's left
        GameObject* slotObj = GameObject::Create("ProductFood" + std::to_string(i), tray->transform());
        slotObj->transform()->SetLocalPosition({x, 0, 0});
        auto* slot = slotObj->AddComponent<ProductFood>();
        slot->ItemPos = {0, 0, 0};
        slot->move_target = zoneObj->transform();
        // Slot 0 sits by the left paw, the others by the right; spawning
        // points the slot's own reactions at its food.
        slot->currentleftorright = i == 0 ? ProductFood::LeftOrRight::left : ProductFood::LeftOrRight::right;
        slot->clickreactioncollection = slotObj->AddComponent<PLayerReactionCollection>();
        SlotReactions(slot, slot->clickreactioncollection.get());
        slot->interactionSystem = hand;
        zone->productfoods[static_cast<size_t>(i)] = slot;

        GameObject* badge = GameObject::Create("FoodCount" + std::to_string(i), tray->transform());
        badge->transform()->SetLocalPosition({x, 0.3f, -0.05f});
        KitchenText(badge->transform(), "CurrentCount", {0, 0, 0}, "0", 0.018f, Color(0.15f, 0.1f, 0.1f));
        badge->SetActive(false);
        zone->panel_foodcountlist[static_cast<size_t>(i)] = badge;
    }
    GameObject* arrows = GameObject::Create("ButtonLeftRight", tray->transform());
    Arrow(arrows->transform(), zone, -0.86f, "<", true);
    Arrow(arrows->transform(), zone, 0.86f, ">", false);
    arrows->SetActive(false);
    zone->buttonleftright = arrows;

    GameObject* empty = GameObject::Create("ButtonFoodAdd", tray->transform());
    KitchenText(empty->transform(), "Label", {0, 0.1f, -0.3f}, "No food left: press Food to buy some", 0.014f,
         Color(0.3f, 0.1f, 0.1f));
    empty->SetActive(false);
    zone->buttonfoodadd = empty;

    return zone;
}
