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

// A hand-fed pet reaches with its right hand: a paw on the model's side
// that the interaction system moves to the food.
eng::InteractionSystem* PetHand(GameObject* petRoot) {
    auto* animator = petRoot ? petRoot->GetComponentInChildren<eng::Animator>(true) : nullptr;
    if (!animator || IsMouthFed(PlayerPrefsKey::GetPlayerType())) return nullptr;
    GameObject* model = animator->gameObject();
    GameObject* paw = placeholder::Shape(model->transform(), eng::PrimitiveType::Sphere, "HandRight",
                                         {0.55f, 0.95f, -0.25f}, glm::vec3(0.22f), Color(0.75f, 0.55f, 0.35f));
    auto* system = model->AddComponent<eng::InteractionSystem>();
    system->effectors.push_back({eng::FullBodyBipedEffector::RightHand, paw->transform()});
    return system;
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
    eng::InteractionSystem* hand = PetHand(petRoot);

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
        slot->clickreactioncollection = slotObj->AddComponent<PLayerReactionCollection>();
        // Each slot's own reach (spawning points it at the slot's food).
        slot->clickreactioncollection->reactions.push_back(std::make_shared<PLayerIkEnterReaction>());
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
