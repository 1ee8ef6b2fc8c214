// The food templates, one per food name: a coloured shape with its name, a
// pick-up collider and the tap and drag handlers (scenes/food_catalogue.cpp
// lists them; the looks are placeholders).
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/rig/interaction.h"
#include "game/home/kitchen/delay_remove_food.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/product_food.h"
#include "scenes/food_catalogue.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;

GameObject* Food(const char* name, const char* label, eng::PrimitiveType shape, glm::vec3 size, Color color) {
    GameObject* food = GameObject::Create(name);
    food->tag = "Pickup";
    placeholder::Shape(food->transform(), shape, "Look", {0, 0, 0}, size, color);
    GameObject* text = GameObject::Create("Name", food->transform());
    text->transform()->SetLocalPosition({0, 0.2f, -0.05f});
    text->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* mesh = text->AddComponent<eng::TextMesh>();
    mesh->text = label;
    mesh->characterSize = 0.018f;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = Color(0.1f, 0.1f, 0.1f);
    food->AddComponent<eng::BoxCollider>()->size = glm::max(size, glm::vec3(0.3f));
    auto* body = food->AddComponent<eng::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    food->AddComponent<ClickFoodTrigger>()->Delay_Time = 0.3f;
    food->AddComponent<TouchMoveFoodTrigger>();
    food->AddComponent<DelayRemoveFood>();
    // What a hand-fed pet's hand reaches for and takes.
    auto* held = food->AddComponent<eng::InteractionObject>();
    held->pickUp = true;
    held->reachTime = 0.5f;
    held->holdTime = 1.4f;
    return food;
}

// One template per food of the catalogue, by its name.
const bool kFoodTemplates = [] {
    for (const FoodLook& f : FoodCatalogue())
        eng::Templates::Register(f.name, [f] { return Food(f.name, f.label, f.shape, f.size, f.color); });
    return true;
}();

}  // namespace
